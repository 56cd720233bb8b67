/*
 * Checks that the music switch flips a saved flag on each call, stopping the music or starting the
 * given looping track, and that the flag survives a restart.
 */
#include "app/MusicDefine.h"
#include "engine/audio/AudioEngine.h"
#include "game/data/DataHandleFixture.h"

using MusicSwitch = DataHandleFixture;

TEST_F(MusicSwitch, StartsAndStopsTheGivenTrackAndIsSaved) {
  engine::AudioEngine::setInstance(nullptr);
  auto* audio = engine::AudioEngine::getInstance();
  audio->playBackgroundMusic("music/menu.mp3", true);
  auto* d = data();
  MusicDefine::switchBgmOn("music/level.mp3");
  EXPECT_FALSE(d->getBgmOn());
  EXPECT_EQ(audio->getCurrentMusic(), "");
  MusicDefine::switchBgmOn("music/level.mp3");
  EXPECT_TRUE(d->getBgmOn());
  EXPECT_EQ(audio->getCurrentMusic(), "music/level.mp3");
  EXPECT_TRUE(audio->isCurrentMusicLooping());
  // No track is needed to switch off, so null serves for this call.
  MusicDefine::switchBgmOn(nullptr);
  EXPECT_FALSE(restart()->getBgmOn());
  engine::AudioEngine::setInstance(nullptr);
}
