/*
 * Pairs the game's sound names with plain function pointers in a table built on first use. Small
 * helpers fill the recipes, so the choice between mono effect and stereo music is made together
 * with the loop flag. cookSound later calls whichever pointer is set, and takes its output file
 * from cookedPath.
 */
#include "SoundTable.h"

#include "BoardSounds.h"
#include "InterfaceSounds.h"
#include "Jingles.h"
#include "MusicLoops.h"
#include "RewardSounds.h"

namespace soundgen {
namespace {

// Leaving music null matters, because main sorts on that pointer while cookSound branches on
// effect.
SoundRecipe effect(const char* name, Mono (*make)()) { return {name, make, nullptr, false}; }
// With loops false, cookSound levels the piece to the jingle target of -17 dB RMS instead of -20.
SoundRecipe jingle(const char* name, Stereo (*make)()) { return {name, nullptr, make, false}; }
SoundRecipe loop(const char* name, Stereo (*make)()) { return {name, nullptr, make, true}; }

}  // namespace

const std::vector<SoundRecipe>& soundTable() {
  // Initialised once and kept until exit, so main can hold pointers to its entries. The lambdas
  // convert to function pointers only because they capture nothing.
  static const std::vector<SoundRecipe> table = {
      effect("music/btn.mp3", buttonClick),
      effect("music/coin.mp3", coinChime),
      effect("music/move_do.mp3", swapWhoosh),
      effect("music/move_undo.mp3", swapBack),
      effect("music/candy.mp3", [] { return cascadePop(0); }),
      effect("music/lianxiao1.mp3", [] { return cascadePop(1); }),
      effect("music/lianxiao2.mp3", [] { return cascadePop(2); }),
      effect("music/lianxiao3.mp3", [] { return cascadePop(3); }),
      effect("music/lianxiao4.mp3", [] { return cascadePop(4); }),
      effect("music/candy1.mp3", specialCreated),
      effect("music/candy_baozhao.mp3", bombBlast),
      effect("music/candy_baozhao2.mp3", lineBlast),
      effect("music/daoju_tongse.mp3", colourBlast),
      effect("music/heti.mp3", mergeBloop),
      effect("music/b_crush.mp3", floorCrush),
      effect("music/beijingkuai_sui.mp3", brickCrumble),
      effect("music/t_crush.mp3", iceCrack),
      effect("music/tiantianquan.mp3", dessertBite),
      effect("music/bubble.mp3", bubblePop),
      effect("music/zhuzi.mp3", barKnock),
      effect("music/jam_spread_muc.mp3", jamSquelch),
      effect("music/star.mp3", starSparkle),
      effect("music/candyAttack.mp3", goalArrival),
      effect("music/Combo_1nice.mp3", [] { return praise(1); }),
      effect("music/Combo_2wonderful.mp3", [] { return praise(2); }),
      effect("music/Combo_3excellent.mp3", [] { return praise(3); }),
      effect("music/Combo_4fatastic.mp3", [] { return praise(4); }),
      effect("music/shengli_star.mp3", resultStar),
      effect("music/shengli_fire.mp3", firework),
      effect("music/cat_win.mp3", happyCat),
      effect("music/cat_cry.mp3", sadCat),
      jingle("music/bgm_level_win.mp3", winJingle),
      jingle("music/bgm_level_lose.m4a", loseJingle),
      loop("music/game_background_snd_1.mp3", orchardLoop),
      loop("music/game_background_snd_3.mp3", playLoop),
      loop("music/bg_choujiang.mp3", spinLoop),
  };
  return table;
}

// A dot counts as an extension only after the last slash: "music/btn.mp3" becomes "music/btn.ogg",
// while "a.b/c" becomes "a.b/c.ogg". Names that differ only in extension map to the same file, so
// the table must not hold two such names.
std::string cookedPath(const std::string& gameName) {
  const size_t slash = gameName.rfind('/');
  const size_t dot = gameName.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? gameName.substr(0, dot) : gameName) + ".ogg";
}

}  // namespace soundgen
