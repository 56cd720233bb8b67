#include "node/Candy.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/io/BindMember.h"
#include "engine/io/LayoutReader.h"
#include "node/EffectLayout.h"
#include "node/MapTileConversion.h"
#include "node/PieceGoals.h"

namespace {

constexpr const char* kSource = "Classes/node/Candy";
constexpr int kBubbleTag = 101;
constexpr int kFuseTag = 101;

std::string format(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

std::string pictureOfType(int type) {
  switch (type) {
    case CANDY_NONE:
    case CANDY_BRICK_HOLD: return "grid/blank.png";
    case CANDY_CAKE: return "game/cake.png";
    case CANDY_DESSERT_1:
    case CANDY_DESSERT_2:
    case CANDY_DESSERT_3: return format("game/dessert_%d.png", type - CANDY_DESSERT_1 + 1);
    case CANDY_BARFIX_1:
    case CANDY_BARFIX_2:
    case CANDY_BARFIX_3: return format("game/barfix%d.png", type - CANDY_BARFIX_1 + 1);
    default: return ::isCandy(type) ? format("game/candy%d.png", type) : std::string();
  }
}

}  // namespace

engine::RefPtr<Candy> Candy::createCandy(int row, int col, CandyType type) {
  return createCandy(createBlank(), row, col, type);
}

engine::RefPtr<Candy> Candy::createCandy(int row, int col, MapType tile, CandyType drawn) {
  engine::RefPtr<Candy> candy = createBlank();
  if (!candy) return nullptr;
  MapTileCandy piece = convertMapType(tile, drawn);
  candy->isBubbleCandy = piece.bubble;
  candy->comboMode = piece.comboMode;
  candy->dessertLayerCount = piece.dessertLayers;
  candy->initPiece(row, col, piece.type);
  return candy;
}

engine::RefPtr<Candy> Candy::createBlank() {
  auto candy = engine::RefPtr<Candy>::adopt(new Candy());
  return candy->initBody() ? candy : nullptr;
}

engine::RefPtr<Candy> Candy::createCandy(engine::RefPtr<Candy> blank, int row, int col, CandyType type) {
  if (blank) blank->initPiece(row, col, type);
  return blank;
}

CandyType Candy::convertType(MapType tile) { return ::convertType(tile); }

bool Candy::initCandy(int row, int col, CandyType type) {
  if (!initBody()) return false;
  initPiece(row, col, type);
  return true;
}

bool Candy::initBody() {
  if (!initWithFile("grid/blank.png")) return false;
  engine::LayoutReader reader;
  engine::RefPtr<engine::Node> body = reader.readNodeGraphFromFile("game/candy.ccbi", this);
  animationManager = reader.getAnimationManager();
  if (!mCandySprite) engine::logError("%s: \"game/candy.ccbi\" bound no \"mCandySprite\"", kSource);
  if (!mCandyParent) engine::logError("%s: \"game/candy.ccbi\" bound no \"mCandyParent\"", kSource);
  if (!mBlinkSprite) engine::logError("%s: \"game/candy.ccbi\" bound no \"mBlinkSprite\"", kSource);
  if (body) {
    body->setPosition(getContentSize().width / 2, 0);
    addChild(body);
  }
  return true;
}

void Candy::initPiece(int row, int col, CandyType type) {
  candyType = type;
  this->row = row;
  this->col = col;
  initCandySprite();
  if (isBubbleCandy) {
    isBubbleCandy = false;
    setIsBubbleCandy(true);
  }
  if (comboMode != COMBO_NONE) showSpecialPicture();
  const engine::Size& size = getContentSize();
  candyPosition = engine::Vec2(float(col) * size.width + size.width / 2, float(row) * size.height + size.height / 2);
}

bool Candy::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "mCandySprite") return engine::bindMember(node, name, mCandySprite, kSource);
  if (name == "mCandyParent") return engine::bindMember(node, name, mCandyParent, kSource);
  if (name == "mBlinkSprite") return engine::bindMember(node, name, mBlinkSprite, kSource);
  return false;
}

GoalType Candy::getGoalType() const { return goalOfCandyType(candyType); }

void Candy::setRowAndCol(int r, int c) {
  row = r;
  col = c;
  candyPosition = cellCentre(r, c);
}

void Candy::setRow(int r) {
  row = r;
  candyPosition.y = cellCentre(r, col).y;
}

void Candy::setCol(int c) {
  col = c;
  candyPosition.x = cellCentre(row, c).x;
}

void Candy::changeCandyType(CandyType type) {
  if (type == candyType) return;
  candyType = type;
  initCandySprite();
}

void Candy::initCandySprite() {
  if (!mCandySprite) return;
  std::string picture = pictureOfType(candyType);
  if (!picture.empty()) mCandySprite->setTexture(picture);
}

void Candy::showSpecialPicture() {
  if (mCandySprite) mCandySprite->setTexture(format("game/candy%d_%d.png", candyType, comboMode));
  playTimeline("s1");
  if (comboMode == COMBO_BOMB) showBombFire();
}

void Candy::setComboMode(ComboMode mode) {
  // A special that a match turns into a new one while it is being removed
  // still fires its old blast with the removal.
  if (isNeedRemove && comboMode != COMBO_NONE) comboAction = comboMode;
  if (comboMode == COMBO_BOMB) stopBombFire();
  comboMode = mode;
  if (mode == COMBO_NONE || mode == COMBO_COLOR) return;
  showSpecialPicture();
}

void Candy::markNeedRemove(RemoveMode mode) {
  isNeedRemove = true;
  isRemoveItem = true;
  removeMode = mode;
}

void Candy::clearNeedRemove() {
  isNeedRemove = false;
  removeMode = REMOVE_NONE;
}

void Candy::heti() {
  candyType = barfixAfterMerge(candyType);
  initCandySprite();
}

void Candy::removeDessert(bool quiet) {
  if (!quiet) playRemoveEffect();
  candyType = dessertAfterHit(candyType);
  if (!::isDessert(candyType)) candyType = CANDY_NONE;
  initCandySprite();
}

void Candy::removeDessert(int layers, bool quiet) {
  if (!quiet) playRemoveEffect();
  CandyType after = CANDY_NONE;
  if (candyType == CANDY_DESSERT_2 && layers == 1) after = CANDY_DESSERT_1;
  if (candyType == CANDY_DESSERT_3 && layers == 1) after = CANDY_DESSERT_2;
  if (candyType == CANDY_DESSERT_3 && layers == 2) after = CANDY_DESSERT_1;
  candyType = after;
  initCandySprite();
}

void Candy::setIsBubbleCandy(bool bubble) {
  if (bubble == isBubbleCandy) return;
  isBubbleCandy = bubble;
  if (!bubble) {
    removeChildByTag(kBubbleTag);
    return;
  }
  auto picture = engine::Sprite::create("game/bubble.png");
  const engine::Size& size = getContentSize();
  picture->setPosition(size.width / 2, size.height / 2);
  addChild(picture, 1, kBubbleTag);
}

void Candy::drop() {
  if (dropPoints.empty()) return;
  isNewAddDrop = false;
  runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] { dropOp(0); })));
}

void Candy::dropOp(float) {
  if (dropPoints.empty()) {
    playFallMove();
    return;
  }
  BoardPos next = dropPoints.front();
  dropPoints.erase(dropPoints.begin());
  engine::Vec2 target = cellCentre(next.first, next.second);
  // Timed like a free fall, leg by leg: a sideways leg takes no time.
  float dy = std::fabs(getPositionY() - target.y);
  float duration = 0.1f * std::sqrt(2.0f * dy / 30.0f);
  runAction(engine::Sequence::create(engine::EaseIn::create(engine::MoveTo::create(duration, target), 2.0f),
                                     engine::CallFunc::create([this] { dropOp(0); })));
}

void Candy::playTimeline(const char* name) {
  if (animationManager && animationManager->hasTimeline(name)) animationManager->runTimeline(name);
}

void Candy::playFallMove() { playTimeline("fall"); }

void Candy::doTipAction() { playTimeline("wait"); }

void Candy::playHetiAction(std::function<void(engine::Node*)> callback) {
  auto move = engine::EaseIn::create(engine::MoveTo::create(0.4f, cellCentre(hetiPoints.first, hetiPoints.second)), 2.0f);
  runAction(engine::Sequence::create(move, engine::CallFuncN::create(std::move(callback))));
}

void Candy::showBombFire() {
  addBombFuse(mCandyParent.get(), engine::Vec2(-27, 79), 0, kFuseTag);
}

void Candy::stopBombFire() {
  if (mCandyParent) mCandyParent->removeChildByTag(kFuseTag);
}

void Candy::playBombBlink() {
  if (!mCandySprite) return;
  const engine::Size& size = mCandySprite->getContentSize();
  addEffectLayout("game/bomb.ccbi", this, mCandySprite.get(), engine::Vec2(size.width / 2, size.height / 2), 0);
  if (mBlinkSprite) mBlinkSprite->setTexture(format("game/candy%d_%d_2.png", candyType, comboMode));
}

void Candy::playRemoveEffect() {
  const char* file = candyType == CANDY_DESSERT_2   ? "game/break_chocolate2_2.ccbi"
                     : candyType == CANDY_DESSERT_3 ? "game/break_chocolate2_3.ccbi"
                                                    : "game/break_chocolate2_1.ccbi";
  addEffectLayout(file, this, getParent(), getPosition(), 7);
}
