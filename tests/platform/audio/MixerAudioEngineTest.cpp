/*
 * Exercises the mixer-backed audio engine on files that the tests write into a temporary
 * directory. The fixture points the FileUtils singleton at that directory before creating the
 * engine, so names given to the play calls resolve there, and clears the singleton afterwards.
 * Results are judged by playing state, effect ids and logged errors.
 */
#include "engine/audio/sdl/MixerAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A short mono 16-bit WAV tone: SDL_mixer reads it as music and as a chunk.
std::string toneWav(float seconds) {
  const int rate = 22050, samples = int(rate * seconds);
  std::string wav;
  // Shifting puts the lowest byte first, as RIFF requires, whatever the byte order of the host.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += char(v >> (8 * i));
  };
  auto put16 = [&](uint16_t v) {
    wav += char(v);
    wav += char(v >> 8);
  };
  wav += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus two per sample. At 0.2 seconds that is 4410 samples, so
  // 8856.
  put32(36 + samples * 2);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(samples * 2);
  for (int i = 0; i < samples; ++i) put16(uint16_t(int16_t(8000 * std::sin(i * 0.05))));
  return wav;
}

class MixerAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio starts up, so it must be set before create().
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card on CI
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    audio = MixerAudioEngine::create();
    ASSERT_NE(audio, nullptr);
  }
  void TearDown() override {
    audio.reset();
    FileUtils::destroyInstance();
  }
  TempDir dir;
  std::unique_ptr<MixerAudioEngine> audio;
};

TEST_F(MixerAudioEngineTest, MusicFoundThroughTheSearchPathsPlaysUntilStopped) {
  // Cooked sounds are .ogg where the game names .mp3; SDL_mixer goes by content.
  dir.write("music/theme.ogg", toneWav(2));
  audio->playBackgroundMusic("music/theme.mp3", true);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  audio->resumeBackgroundMusic();
  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(MixerAudioEngineTest, EffectsPlayWithIdsAndStopByIdOrAll) {
  dir.write("music/btn.wav", toneWav(0.2f));
  unsigned looped = audio->playEffect("music/btn.wav", true, 1, 0.5f, 0.5f);
  unsigned once = audio->playEffect("music/btn.wav");
  EXPECT_NE(looped, 0u);
  EXPECT_NE(once, 0u);
  EXPECT_NE(looped, once);
  audio->stopEffect(looped);
  audio->stopEffect(looped);  // stale ids are ignored
  audio->stopAllEffects();
  // Stopping does not shorten this list: both requests remain after the effects were stopped.
  EXPECT_EQ(audio->getEffectRequests().size(), 2u);
}

TEST_F(MixerAudioEngineTest, MissingOrBrokenFilesLogOnceAndPlayNothing) {
  LogCapture logs;
  dir.write("music/broken.ogg", "not a sound");
  audio->playBackgroundMusic("music/none.mp3", true);
  audio->playBackgroundMusic("music/none.mp3", true);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->getCurrentMusic(), "music/none.mp3");  // still what the game asked for
  EXPECT_EQ(audio->playEffect("music/gone.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("music/gone.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("music/broken.ogg"), 0u);
  audio->playBackgroundMusic("music/broken.ogg", false);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // Six failing calls leave four lines: the repeats for none.mp3 and gone.mp3 are silent, while
  // broken.ogg is reported once as an effect and once as music. The ASSERT guards the indexing
  // below.
  ASSERT_EQ(logs.errors.size(), 4u);
  EXPECT_NE(logs.errors[0].find("music/none.mp3"), std::string::npos);
  EXPECT_NE(logs.errors[1].find("music/gone.mp3"), std::string::npos);
  EXPECT_NE(logs.errors[2].find("music/broken.ogg"), std::string::npos);
  EXPECT_NE(logs.errors[3].find("music/broken.ogg"), std::string::npos);
}

}  // namespace
