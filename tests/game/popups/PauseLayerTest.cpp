/*
 * Drives the pause popup by touch and checks its two switches, its click sound and the way it
 * closes. Each switch is a pair of menus of which one shows, and shownSwitch turns the pair into a
 * word. A tap has to agree in several places: the DataHandle flag, the value in UserDefault, the
 * visible menu and, for music, the track playing.
 */
#include "game/popups/PopupFixture.h"

namespace {

class PauseLayerTest : public PopupFixture {
 protected:
  PauseLayer* openPause() { return open<PauseLayer>("ui/PauseLayer.ccbi"); }
  // Which of each switch's two menus shows: "on", "off", or "both"/"none" when broken.
  std::string shownSwitch(PauseLayer* pause, const char* onMenu, const char* offMenu) {
    // isShown is false for a null node, so a menu missing from the layout counts as hidden.
    bool on = isShown(named(pause, onMenu)), off = isShown(named(pause, offMenu));
    return on && off ? "both" : on ? "on" : off ? "off" : "none";
  }
  std::string music(PauseLayer* p) { return shownSwitch(p, "pOpenBgMusicBtn", "pCloseBgMusicBtn"); }
  std::string sound(PauseLayer* p) { return shownSwitch(p, "pOpenSoundBtn", "pCloseSoundBtn"); }
};

}  // namespace

TEST_F(PauseLayerTest, OpensShowingEachSwitchAsSaved) {
  // Must come before the popup opens, since the test is about the state it finds on opening.
  data()->switchBgmOn();  // music off, sound stays on
  PauseLayer* pause = openPause();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(music(pause), "off");
  EXPECT_EQ(sound(pause), "on");
}

TEST_F(PauseLayerTest, MusicTwiceRestoresSwitchMenusAndTrack) {
  PauseLayer* pause = openPause();
  ASSERT_NE(pause, nullptr);
  auto* audio = engine::AudioEngine::getInstance();

  tap(pause, "touchBgMusicBtn");
  EXPECT_FALSE(data()->getBgmOn());
  // The fallback is true, so false can only come from a value that was really stored.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("BgmOn", true));
  EXPECT_EQ(music(pause), "off");
  EXPECT_EQ(audio->getCurrentMusic(), "");

  tap(pause, "touchBgMusicBtn");
  EXPECT_TRUE(data()->getBgmOn());
  EXPECT_EQ(music(pause), "on");
  EXPECT_EQ(audio->getCurrentMusic(), "music/game_background_snd_3.mp3");
  EXPECT_TRUE(audio->isCurrentMusicLooping());
  // Sound stays on throughout, so both taps click.
  EXPECT_EQ(effectCount("music/btn.mp3"), 2);
  EXPECT_EQ(sound(pause), "on");
}

TEST_F(PauseLayerTest, SoundSwitchIsSavedAndItsClickHonoursTheSwitchAsItWas) {
  PauseLayer* pause = openPause();
  ASSERT_NE(pause, nullptr);
  tap(pause, "touchSoundBtn");  // clicks, then turns sound off
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("SoundOn", true));
  EXPECT_EQ(sound(pause), "off");
  tap(pause, "touchSoundBtn");  // silent: sound was off when pressed
  EXPECT_TRUE(data()->getSoundOn());
  EXPECT_EQ(sound(pause), "on");
  // Two taps but one click: the second press came while sound was still off.
  EXPECT_EQ(effects(), std::vector<std::string>{"music/btn.mp3"});
}

TEST_F(PauseLayerTest, ResumeClosesThroughTheOwnerAndQuitIsTheOwners) {
  PauseLayer* pause = openPause();
  ASSERT_NE(pause, nullptr);
  tap(pause, "touchQuitBtn");
  // The owner records the quit without closing anything, so resume can still be tapped.
  EXPECT_EQ(owner->pressed, std::vector<std::string>{"touchQuitBtn"});
  tap(pause, "touchResumeBtn");
  EXPECT_EQ(effects(), std::vector<std::string>{"music/btn.mp3"});
  // Gives "disappear" time to reach actionFinishCallback, where the owner records the popup and
  // removes it.
  frames(30);
  EXPECT_EQ(owner->finished, std::vector<engine::Node*>{pause});
}
