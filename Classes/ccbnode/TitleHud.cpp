/*
 * Connects the bar to its layout by name, then draws it from the numbers DataHandle holds. Once
 * the layout is loaded, onNodeLoaded builds the refill ring and fills in the time, lives and gems.
 * After that nothing here watches the data: whoever changes it has to call the matching show
 * method again. The buy buttons change no data themselves; they hand over to the level map.
 */
#include "ccbnode/TitleHud.h"

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "ccbnode/TimeText.h"
#include "data/DataHandle.h"
#include "layer/GameLevelLayer.h"

using namespace engine;

namespace {
const char* const kSource = "Classes/ccbnode/TitleHud";
// Room for the gem count between the gem and the plus button.
constexpr float kGemsSlotWidth = 96;
}  // namespace

// Shared by all bars. At 0 a buy button plays its click and does nothing more.
int TitleHud::refType = 0;

MenuCallback TitleHud::resolveMenuSelector(Ref* target, const std::string& name) {
  // Built on the first call and shared by later bars, so it holds member pointers and gets the
  // object through `this`.
  static const ButtonTable<TitleHud> buttons = {{"buyLife", &TitleHud::buyLife}, {"buyGems", &TitleHud::buyGems}};
  return buttons.resolve(this, target, name);
}

bool TitleHud::assignMember(Ref* target, const std::string& name, Node* node) {
  static const MemberTable<TitleHud> members(kSource, {
                                                          member("redHeart", &TitleHud::redHeart),
                                                          member("blackHeart", &TitleHud::blackHeart),
                                                          member("lifeNum", &TitleHud::lifeNum),
                                                          member("leftTime", &TitleHud::leftTime),
                                                          member("gemsNum", &TitleHud::gemsNum),
                                                      });
  return members.assign(this, target, name, node);
}

void TitleHud::onNodeLoaded(Node*, LayoutReader*) {
  RefPtr<Sprite> black = Sprite::create("ui/images/levelPage/blackheart.png");
  lifeRing = black ? ProgressTimer::create(black) : nullptr;
  // Stays null if the picture does not load; the bar then works without a ring.
  if (lifeRing) {
    lifeRing->setType(ProgressTimer::Type::RADIAL);
    lifeRing->setAnchorPoint(Vec2(0, 0));
    lifeRing->setReverseDirection(true);
    lifeRing->setPercentage(100);
    lifeRing->setVisible(false);
    if (redHeart) {
      // The dark heart is drawn smaller than the red one; stretched over it,
      // the sweep reads as the red heart filling up again.
      const Size& cover = redHeart->getContentSize();
      const Size& ring = lifeRing->getContentSize();
      // Stretches each axis on its own: a heart 60 wide over a ring 48 wide gives 1.25. An empty
      // size would divide by zero.
      if (ring.width > 0 && ring.height > 0) lifeRing->setScale(cover.width / ring.width, cover.height / ring.height);
      redHeart->addChild(lifeRing);
    }
  }
  // Read before the first showGemsCount, which may shrink the label and needs the layout's scale
  // to start from.
  if (gemsNum) gemsNumScale = gemsNum->getScaleX();
  int minutes = 0, seconds = 0;
  DataHandle::getInstance()->getLifeCountDownTime(minutes, seconds);
  showlifeLeftTime(minutes, seconds);
  showLifeRedCount();
  showGemsCount();
}

void TitleHud::showlifeLeftTime(int minutes, int seconds) { showText(leftTime, timeText(minutes, seconds)); }

void TitleHud::showLifeRedCount() {
  int64_t lives = DataHandle::getInstance()->storeInfo[STORE_LIFE];
  if (lifeNum) lifeNum->setString(std::to_string(lives));
  bool empty = lives <= 0;
  if (lifeNum) lifeNum->setVisible(!empty);
  if (!lifeRing) return;
  lifeRing->setVisible(empty);
  float left = float(DataHandle::getInstance()->storeInfo[STORE_LIFE_COUNTDOWN]);
  // The dark ring covers the share of the wait still left: 300 seconds give 100, 75 give 25.
  // `left` is a float, so the division keeps its fraction.
  lifeRing->setPercentage(empty ? left / DataHandle::kLifeInterval * 100 : 100);
}

// A big spender's count shrinks rather than running under the plus button.
void TitleHud::showGemsCount() {
  showTextWithin(gemsNum.get(), std::to_string(DataHandle::getInstance()->storeInfo[STORE_GEMS]), kGemsSlotWidth,
                 gemsNumScale);
}

void TitleHud::buyLife(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  GameLevelLayer* map = GameLevelLayer::getInstance();
  // The map can be null even when refType is 1, so both are tested.
  if (refType == 1 && map) map->addBuyLifeNode();
}

void TitleHud::buyGems(Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  GameLevelLayer* map = GameLevelLayer::getInstance();
  if (refType == 1 && map) map->addBuyGemsNode();
}
