// The window draws each frame only where it changed, over the frame before.
// Over level 1's tutorial move and the cascades of the moves after it, that
// must leave exactly the pixels of frames drawn whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "automation/GameAutomation.h"
#include "automation/ScriptRunner.h"
#include "automation/ShiftedClock.h"
#include "engine/render/RegionRasterizer.h"
#include "game/app/HeadlessGameFixture.h"

namespace {

class RegionDrawing : public HeadlessGameFixture {
 protected:
  void TearDown() override {
    HeadlessGameFixture::TearDown();
    setStartScreen(StartScreen::Menu, 1);
    clearFixedRandomSeed();
  }
};

TEST_F(RegionDrawing, CascadesDrawnByChangedRegionsMatchFramesDrawnWhole) {
  auto view = engine::View::create("regions");
  view->setFrameSize(720, 1280);
  engine::Director::getInstance()->setView(view);
  setStartScreen(StartScreen::Play, 1);
  // Some seeds meet the goals within the three moves, and a board that ends
  // the level never comes to rest for the script.
  setFixedRandomSeed(1);
  ShiftedClock clock(-1);
  GameAutomation automation(loop, host, clock);
  ScriptRunner script(automation, "cascade",
                      {"wait 1.5", "touch 240 400", "frames 10", "swipe 1 2 up", "until-idle", "swipe hint",
                       "until-idle", "swipe hint", "until-idle"});
  engine::SoftwareRasterizer whole;
  engine::RegionRasterizer regions;
  int frames = 0, partial = 0;
  bool same = true;
  ScriptRunner::Status status = ScriptRunner::Status::Running;
  loop.setFrameHook([&] {
    engine::TextureCache::getInstance()->waitForPendingLoads();
    auto* director = engine::Director::getInstance();
    const engine::DisplayList& list = director->getDisplayList();
    whole.draw(list, *view);
    const auto& changed = regions.draw(list, *view);
    ++frames;
    long area = 0;
    for (const engine::PixelRect& r : changed) area += long(r.x1 - r.x0) * (r.y1 - r.y0);
    partial += area < 720 * 1280 / 2;
    const size_t n = size_t(whole.width()) * size_t(whole.height());
    const engine::SoftwareRasterizer& kept = regions.frame();
    same = kept.width() == whole.width() && kept.height() == whole.height() &&
           std::equal(whole.pixels(), whole.pixels() + n, kept.pixels());
    EXPECT_TRUE(same) << "frame " << frames;
    if (same) status = script.step();
    return same && status == ScriptRunner::Status::Running;
  });
  ASSERT_EQ(loop.run(app), 0);
  EXPECT_EQ(status, ScriptRunner::Status::Finished) << script.error();
  EXPECT_GT(frames, 200);
  EXPECT_GT(partial, frames / 2) << "most frames changed only in part";
}

}  // namespace
