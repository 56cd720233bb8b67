/*
 * Checks particle emission, motion, drawing and the loading of emitter settings. Tests start from
 * a config without spread, add a system to the scene, run frames and compare particle counts,
 * offsets or drawn quads with values worked out from rates and times at 60 frames a second. Where
 * spread is wanted, the shared random source is seeded first so that runs can be compared.
 * Settings read from files are tested for one clear error when bad and for a fresh read each time.
 */
#include "engine/nodes/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/io/FileUtils.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Drops the shared instance along with any search path added to it, so files visible to one
    // test are not found by the next.
    FileUtils::destroyInstance();
    ParticleSystem::seedRandom(1);
  }
  void TearDown() override {
    FileUtils::destroyInstance();
    EngineFixture::TearDown();
  }

  // A calm emitter: no spread anywhere unless a test asks for it.
  static ParticleConfig calm() {
    ParticleConfig c;
    c.texture = "ui/particle/shine.png";
    c.maxParticles = 100;
    c.emissionRate = 30;
    // Pairs hold a value and its spread. Ten seconds is 600 frames, longer than these tests run,
    // so no particle dies unless a test shortens its life.
    c.life = {10, 0};
    c.angle = {0, 0};
    c.speed = {0, 0};
    return c;
  }

  RefPtr<ParticleSystem> start(const ParticleConfig& c) {
    auto system = ParticleSystem::createWithConfig(c);
    // Sets a plain white pixel in place of the texture named in the config, so a drawn quad shows
    // just the particle's own colour.
    system->setTexture(white);
    scene->addChild(system);
    return system;
  }

  RefPtr<Texture> white = Texture::createWithPixels(1, 1, {255, 255, 255, 255}, "white");
};

// The centre of each particle quad in the last frame, in design space.
std::vector<Vec2> drawnCentres(const Node* source) {
  std::vector<Vec2> centres;
  const DisplayList& list = Director::getInstance()->getDisplayList();
  for (const auto& cmd : list.commands()) {
    if (cmd.kind != DrawCommand::Kind::Triangles || cmd.source != source) continue;
    // The first and sixth vertices of a quad are opposite corners, so their midpoint is the
    // centre.
    for (uint32_t v = cmd.first; v < cmd.first + cmd.count; v += 6)
      centres.push_back((list.vertices()[v].position + list.vertices()[v + 5].position) / 2);
  }
  return centres;
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilTheCapIsReached) {
  struct Case {
    float rate;
    int max, frames;
    size_t expected;
  };
  // At 30 a second a particle is due every second frame, hence none after one frame and one after
  // two. At 600 a second ten are due per frame, so the cap of 25 is met in the third frame and the
  // count stays there.
  const Case cases[] = {{30, 100, 1, 0},   {30, 100, 2, 1},   {30, 100, 30, 15},
                        {30, 100, 60, 30}, {600, 25, 60, 25}, {0, 100, 60, 0}};
  for (const Case& c : cases) {
    ParticleConfig config = calm();
    config.emissionRate = c.rate;
    config.maxParticles = c.max;
    auto system = start(config);
    frames(c.frames);
    EXPECT_EQ(system->getParticleCount(), c.expected) << c.rate << "/s for " << c.frames << " frames";
    system->removeFromParent();
  }
}

// Half a second is 30 frames, and 20 a second is one particle every 3 frames, so ten are born,
// each living 15 frames. Those from frames 3 to 15 are gone by frame 30. The last, born at 30,
// dies around frame 45: the node is still there at 40 and gone at 46. Without auto-removal the
// other system finishes too but keeps its place in the scene.
TEST_F(ParticleSystemTest, FinishedEmissionRemovesTheNodeOnceTheLastParticleDies) {
  ParticleConfig config = calm();
  config.duration = 0.5f;
  config.emissionRate = 20;
  config.life = {0.25f, 0};
  auto kept = start(config);
  auto removed = start(config);
  removed->setAutoRemoveOnFinish(true);

  frames(30);
  EXPECT_FALSE(removed->isActive());
  EXPECT_EQ(removed->getParticleCount(), 5u);  // the first five already died
  frames(10);
  EXPECT_EQ(removed->getParent(), scene.get());
  frames(6);
  EXPECT_EQ(removed->getParent(), nullptr);
  EXPECT_TRUE(kept->isFinished());
  EXPECT_EQ(kept->getParent(), scene.get());
}

// Twenty frames give ten particles, and the twenty after the stop neither add nor lose one. Reset
// clears them at once and begins the emission count from zero, so the first new particle again
// needs two frames.
TEST_F(ParticleSystemTest, StopLetsParticlesPlayOutAndResetStartsOver) {
  auto system = start(calm());
  frames(20);
  system->stopSystem();
  frames(20);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 10u);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0u);
  frames(2);
  EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithTheirSpeedAndFallWithGravity) {
  ParticleConfig config = calm();
  config.emissionRate = 60;
  config.maxParticles = 1;
  config.speed = {120, 0};
  config.gravity = Vec2(0, -60);
  auto system = start(config);
  frames(31);  // born on the first frame, then 30 frames = 0.5 s of flight
  ASSERT_EQ(system->getParticleCount(), 1u);
  Vec2 at = system->getParticles()[0].offset;
  EXPECT_NEAR(at.x, 60, 1e-3);
  // Fall is 0.5 * 60 * 0.5 * 0.5 = 7.5. Adding up speed frame by frame gives 7.25 or 7.75,
  // depending on whether position or speed is updated first, and the tolerance admits both.
  EXPECT_NEAR(at.y, -7.5f, 0.5f);  // half g t^2, give or take the integration step
}

// Both systems emit at x 100 and then move to 300. The free particle is drawn where it was born,
// the relative one where its system is now.
TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterRelativeOnesFollowIt) {
  ParticleConfig config = calm();
  config.maxParticles = 1;
  config.emissionRate = 60;
  auto free = start(config);
  config.positionType = ParticlePositionType::Relative;
  auto relative = start(config);
  free->setPosition(100, 100);
  relative->setPosition(100, 100);
  frames(1);
  free->setPosition(300, 100);
  relative->setPosition(300, 100);
  frames(1);
  ASSERT_EQ(drawnCentres(free).size(), 1u);
  ASSERT_EQ(drawnCentres(relative).size(), 1u);
  EXPECT_NEAR(drawnCentres(free)[0].x, 100, 1e-3);
  EXPECT_NEAR(drawnCentres(relative)[0].x, 300, 1e-3);
}

TEST_F(ParticleSystemTest, DrawsOneTintedQuadPerParticleWithItsBlendMode) {
  ParticleConfig config = calm();
  config.life = {1, 0};
  config.startSize = {20, 0};
  config.endSize = {10, 0};
  config.endColor = Color4F(1, 1, 1, 0);
  config.additive = true;
  auto system = start(config);
  system->setOpacity(128);
  frames(2);
  // At 30 a second the first particle is born on the second frame, so 30 frames later it has lived
  // 0.5 of its 1 second.
  frames(30);  // the first particle is half-way through its life
  const DisplayList& list = Director::getInstance()->getDisplayList();
  ASSERT_EQ(list.commands().size(), 1u);
  const DrawCommand& cmd = list.commands()[0];
  EXPECT_EQ(cmd.texture.get(), white.get());
  EXPECT_EQ(cmd.blend, BlendMode::Additive);
  EXPECT_EQ(cmd.count, 6 * system->getParticleCount());
  // The quad at the start of the command belongs to the oldest particle. Its alpha has faded to
  // half and is halved again by the opacity: 0.5 * 128 = 64.
  const Vertex& bl = list.vertices()[cmd.first];
  const Vertex& tr = list.vertices()[cmd.first + 5];
  EXPECT_NEAR(tr.position.x - bl.position.x, 15, 0.1f);  // size halfway from 20 to 10
  EXPECT_NEAR(bl.color.a, 64, 1);                        // half faded, under half opacity
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheSameParticles) {
  ParticleConfig config = calm();
  config.angle = {90, 180};
  config.speed = {100, 50};
  config.positionVar = Vec2(20, 20);
  auto run = [&] {
    // The seed is shared by all systems, so each run sets it again; otherwise the second run would
    // carry on where the first stopped drawing numbers.
    ParticleSystem::seedRandom(42);
    auto system = start(config);
    frames(20);
    std::vector<float> xs;
    for (const auto& p : system->getParticles()) xs.push_back(p.offset.x);
    system->removeFromParent();
    return xs;
  };
  std::vector<float> first = run();
  // Ten particles must exist, or two empty runs would pass as equal.
  EXPECT_EQ(first.size(), 10u);
  EXPECT_EQ(run(), first);
}

// Bursts into one system stand for fresh systems placed at their points:
// the same particles (one run of random draws, in start order), the same
// frames, the same cap per burst, under a moved parent, whether a burst
// starts between frames or inside one while others play.
TEST_F(ParticleSystemTest, BurstsPlayAsFreshSystemsPlacedAtTheirPointsWould) {
  // At 300 a second five particles are due per frame, so the cap of 4 is full after the first.
  // Lives range from 0.2 to 0.4 seconds, 12 to 24 frames, so even the burst begun in the fifth
  // frame is over well before frame 40.
  ParticleConfig config = calm();
  config.maxParticles = 4;
  config.emissionRate = 300;
  config.duration = 0.05f;
  config.life = {0.3f, 0.1f};
  config.angle = {90, 180};
  config.speed = {100, 50};
  config.positionVar = Vec2(10, 10);
  const Vec2 first(20, 30), second(-15, 5);
  auto board = Node::create();
  board->setPosition(40, 60);
  board->setScale(1.5f);
  scene->addChild(board);
  // The second starts from an action, in the fifth frame's update.
  auto record = [&](const std::function<void(const Vec2&)>& begin) {
    // Seeding inside the recorder gives both runs the same random numbers, whatever was drawn
    // before.
    ParticleSystem::seedRandom(9);
    begin(first);
    // The action holds references to `begin` and the points; that works because the delay runs out
    // within the 40 frames below, before this call returns.
    board->runAction(Sequence::create(DelayTime::create(4 / 60.0f), CallFunc::create([&] { begin(second); })));
    std::vector<std::vector<Vec2>> shown;
    for (int frame = 0; frame < 40; ++frame) {
      frames(1);
      shown.emplace_back();
      // Gathers the centres of all children in order, so two systems with one burst each and one
      // system with two bursts yield lists that can be compared entry by entry.
      for (const auto& child : board->getChildren())
        for (const Vec2& at : drawnCentres(child.get())) shown.back().push_back(at);
    }
    return shown;
  };
  const auto fresh = record([&](const Vec2& at) {
    auto system = ParticleSystem::createWithConfig(config);
    system->setTexture(white);
    system->setPosition(at);
    board->addChild(system);
  });
  // Finished systems stay on the board, as nothing asked for their removal, so they are cleared
  // before the second run.
  board->removeAllChildren();
  RefPtr<ParticleSystem> bursts = ParticleSystem::createForBursts(config, white.get());
  board->addChild(bursts);
  frames(1);
  const Scheduler& scheduler = *Director::getInstance()->getScheduler();
  EXPECT_FALSE(scheduler.hasEntries(bursts.get())) << "idle: no update";
  const auto played = record([&](const Vec2& at) { bursts->burstAt(at); });
  EXPECT_FALSE(scheduler.hasEntries(bursts.get())) << "played out: no update again";

  ASSERT_EQ(played.size(), fresh.size());
  EXPECT_EQ(fresh[0].size(), 4u) << "the cap, from the first frame on";
  // Index 6 is the seventh frame, with both bursts alive: the cap of 4 holds for each burst, not
  // for the system as a whole.
  EXPECT_EQ(fresh[6].size(), 8u);
  for (size_t frame = 0; frame < fresh.size(); ++frame) {
    ASSERT_EQ(played[frame].size(), fresh[frame].size()) << "frame " << frame;
    for (size_t i = 0; i < fresh[frame].size(); ++i) {
      EXPECT_NEAR(played[frame][i].x, fresh[frame][i].x, 1e-3) << "frame " << frame;
      EXPECT_NEAR(played[frame][i].y, fresh[frame][i].y, 1e-3) << "frame " << frame;
    }
  }
  EXPECT_TRUE(fresh.back().empty()) << "all gone by the end";
  EXPECT_EQ(bursts->getActiveBursts(), 0u);
}

// Every case must log a single line that names the source and the fault, and give no config. The
// deep case never closes its 1000 brackets, so the depth limit has to stop the reading before the
// missing ends are noticed.
TEST_F(ParticleSystemTest, BadEmitterFilesLogOneLineAndGiveNothing) {
  struct Case {
    const char* what;
    std::string json;
    const char* fault;
  };
  const Case cases[] = {
      {"malformed", R"({"texture": "a.png",)", "malformed JSON"},
      {"not an object", R"([1, 2])", "must be a JSON object"},
      {"no texture", R"({"maxParticles": 4})", "missing \"texture\""},
      {"wrong kind", R"({"texture": "a.png", "maxParticles": "many"})", "\"maxParticles\""},
      {"typo", R"({"texture": "a.png", "emisionRate": 3})", "unknown key \"emisionRate\""},
      {"bad range", R"({"texture": "a.png", "life": [1, 2, 3]})", "\"life\""},
      {"bad colour", R"({"texture": "a.png", "startColor": [300, 0, 0, 255]})", "\"startColor\""},
      {"bad blend", R"({"texture": "a.png", "blend": "screen"})", "\"blend\""},
      {"no life", R"({"texture": "a.png", "life": 0})", "\"life\""},
      {"room for too many", R"({"texture": "a.png", "maxParticles": 2147483647})", "at most 10000"},
      {"past any number", R"({"texture": "a.png", "speed": -1e400})", "malformed JSON: number overflow"},
      {"past a float", R"({"texture": "a.png", "emissionRate": 1e39})", "\"emissionRate\" is out of range"},
      {"too deep", R"({"texture": "a.png", "gravity": )" + std::string(1000, '[') + "}", "nests deeper than 256"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(parseParticleConfig(c.json, "particles/bad.json")) << c.what;
    ASSERT_EQ(log.errors.size(), 1u) << c.what;
    EXPECT_NE(log.errors[0].find("particles/bad.json"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
  }

  // A missing file takes the same course through create: null and one error with the path.
  LogCapture log;
  EXPECT_EQ(ParticleSystem::create("particles/missing.json"), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("particles/missing.json"), std::string::npos);
}

// Loading the same name again must return what the file holds now: 17 after the rewrite, not the 5
// read before. Once the file is deleted the load fails with an error instead of handing back the
// last good settings.
TEST_F(ParticleSystemTest, AnEmitterFileThatChangesOrGoesIsReadAsItIsNow) {
  TempDir dir;
  FileUtils::getInstance()->addSearchPath(dir.path());
  dir.write("particles/cached.json", R"({"texture": "a.png", "maxParticles": 5})");
  ASSERT_TRUE(loadParticleConfig("particles/cached.json"));
  EXPECT_EQ(loadParticleConfig("particles/cached.json")->maxParticles, 5);
  dir.write("particles/cached.json", R"({"texture": "a.png", "maxParticles": 17})");
  EXPECT_EQ(loadParticleConfig("particles/cached.json")->maxParticles, 17);

  std::filesystem::remove(dir.file("particles/cached.json"));
  LogCapture log;
  EXPECT_FALSE(loadParticleConfig("particles/cached.json"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("particles/cached.json"), std::string::npos);
}

// Every entry in the particles folder is taken for an emitter, so a stray file of another kind
// would fail here.
TEST_F(ParticleSystemTest, EveryShippedEmitterLoads) {
  FileUtils::getInstance()->addSearchPath(DRUPELLE_SOURCE_DIR "/content");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DRUPELLE_SOURCE_DIR "/content/particles")) {
    LogCapture log;
    std::string name = "particles/" + entry.path().filename().string();
    EXPECT_TRUE(loadParticleConfig(name)) << name;
    EXPECT_TRUE(log.errors.empty()) << name << ": " << (log.errors.empty() ? "" : log.errors[0]);
    ++files;
  }
  // Guards against passing with nothing tested, as an empty folder would run no checks in the
  // loop.
  EXPECT_GE(files, 4);
}

}  // namespace
