#pragma once
// EngineFixture plus what drawing tests need: the test data folder on the
// search path, a view and a headless backend that keeps the last frame,
// and empty picture and font caches on both ends of the test.
#include "engine/io/FileUtils.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "support/EngineFixture.h"

class RenderFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->addSearchPath(DRUPELLE_TEST_DATA);
    clearCaches();
    view = engine::View::create("test");
    view->setFrameSize(800, 1280);
    view->setDesignResolutionSize(800, 1280, engine::ResolutionPolicy::SHOW_ALL);
    auto* director = engine::Director::getInstance();
    director->setView(view);
    director->setRenderBackend(&backend);
  }
  void TearDown() override {
    // Completions still in flight would land in the next test otherwise.
    engine::TextureCache::getInstance()->waitForPendingLoads();
    EngineFixture::TearDown();
    clearCaches();
    engine::FileUtils::destroyInstance();
  }
  static void clearCaches() {
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::BitmapFont::purgeCache();
  }

  engine::RefPtr<engine::View> view;
  engine::HeadlessBackend backend;
};
