/*
 * Checks the null audio engine as a recorder: which music is current, which effects were asked for
 * and with what arguments. It also checks how AudioEngine hands out and replaces its single
 * instance. The fixture installs a fresh engine for each test and resets it afterwards, so no
 * record carries over.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioEngine.h"

using namespace engine;

namespace {

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto null = std::make_unique<NullAudioEngine>();
    // Taken before the move, which empties the unique_ptr. AudioEngine owns the object from then
    // on, and this pointer just observes it until TearDown().
    audio = null.get();
    AudioEngine::setInstance(std::move(null));
  }
  void TearDown() override { AudioEngine::setInstance(nullptr); }
  NullAudioEngine* audio = nullptr;
};

TEST_F(AudioEngineTest, MusicPlaysFromPlayUntilStopAndTheCurrentTrackIsKnown) {
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("music/game_background_snd_1.mp3", false);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // even a track asked to play once
  EXPECT_EQ(audio->getCurrentMusic(), "music/game_background_snd_1.mp3");
  EXPECT_FALSE(audio->isCurrentMusicLooping());

  // Started without a stop in between: the new track and its loop flag replace the old ones.
  audio->playBackgroundMusic("music/game_background_snd_3.mp3", true);
  EXPECT_EQ(audio->getCurrentMusic(), "music/game_background_snd_3.mp3");
  EXPECT_TRUE(audio->isCurrentMusicLooping());

  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->getCurrentMusic(), "");
}

TEST_F(AudioEngineTest, EveryEffectRequestIsKeptInOrderWithItsArguments) {
  unsigned first = audio->playEffect("music/btn.mp3");
  unsigned second = audio->playEffect("music/coin.mp3", true, 1.5f, -0.5f, 0.25f);
  audio->playEffect("music/btn.mp3");
  // Handles are nonzero and differ between requests, so stopEffect() can tell one sound from
  // another.
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);

  const auto& effects = audio->getEffectRequests();
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0].path, "music/btn.mp3");
  EXPECT_FALSE(effects[0].loop);
  EXPECT_EQ(effects[1].path, "music/coin.mp3");
  EXPECT_TRUE(effects[1].loop);
  EXPECT_FLOAT_EQ(effects[1].pitch, 1.5f);
  EXPECT_FLOAT_EQ(effects[1].pan, -0.5f);
  EXPECT_FLOAT_EQ(effects[1].gain, 0.25f);
  EXPECT_EQ(effects[2].path, "music/btn.mp3");

  // Just the coin effect was asked to loop; the two plain ones do not count.
  EXPECT_EQ(audio->getLoopingEffectCount(), 1u);
  audio->stopEffect(second);
  EXPECT_EQ(audio->getLoopingEffectCount(), 0u);
  EXPECT_EQ(audio->getEffectRequests().size(), 3u);  // stopping is not a request
  audio->clearRequests();
  EXPECT_TRUE(audio->getEffectRequests().empty());
}

// A session's record only grows: a request that moved what came before
// would copy every sound played so far, in the middle of a frame.
TEST_F(AudioEngineTest, ARequestLeavesTheEarlierRecordWhereItIs) {
  audio->playEffect("music/btn.mp3");
  const EffectRequest* oldest = &audio->getEffectRequests().front();
  // Enough requests to make a std::vector reallocate many times, which would move the first
  // element and leave the pointer dangling.
  for (int i = 0; i < 10000; ++i) audio->playEffect("music/coin.mp3");
  EXPECT_EQ(&audio->getEffectRequests().front(), oldest);
  EXPECT_EQ(oldest->path, "music/btn.mp3");
}

// Uses no fixture, since it has to see the instance that getInstance() gives when none is
// installed. The effect played before the second reset must be missing afterwards, which shows
// that the reset brings a new engine and not the old one with its record.
TEST(AudioEngineInstance, IsANullEngineUntilOneIsInstalledAndAfterReset) {
  AudioEngine::setInstance(nullptr);
  AudioEngine* engine = AudioEngine::getInstance();
  ASSERT_NE(dynamic_cast<NullAudioEngine*>(engine), nullptr);
  engine->playEffect("music/btn.mp3");
  AudioEngine::setInstance(nullptr);
  EXPECT_TRUE(AudioEngine::getInstance()->getEffectRequests().empty());
}

}  // namespace
