/*
 * Builds a candy in two stages: a body read once from the layout file, then a piece (cell, type,
 * special mode, bubble) painted onto it. Parking wipes the piece and brings the nodes back to
 * their recorded looks, so the same body can serve the next piece. What parking must undo depends
 * on partsTouched, which each method here that plays a timeline or hangs an effect on a part has
 * to set. The type and mode in the state choose the pictures, so they are written before anything
 * is painted.
 */
#include "node/Candy.h"

#include "app/BindingTables.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutReader.h"
#include "node/CandyDrop.h"
#include "node/EffectLayout.h"
#include "node/MapTileConversion.h"
#include "node/PieceGoals.h"

namespace {

constexpr const char* kSource = "Classes/node/Candy";
constexpr int kBubbleTag = 101;
// May equal the bubble's tag: the fuse hangs on mCandyParent and the bubble on the candy itself,
// so neither removal meets the other's node.
constexpr int kFuseTag = 101;
constexpr const char* kFuseFile = "game/boomfire.ccbi";

}  // namespace

engine::RefPtr<Candy> Candy::createCandy(int row, int col, CandyType type) {
  return createCandy(createBlank(), row, col, type);
}

engine::RefPtr<Candy> Candy::createCandy(int row, int col, MapType tile, CandyType drawn) {
  return createCandy(createBlank(), row, col, tile, drawn);
}

engine::RefPtr<Candy> Candy::createBlank() {
  auto candy = engine::RefPtr<Candy>::adopt(new Candy());
  return candy->initBody() ? candy : nullptr;
}

engine::RefPtr<Candy> Candy::createCandy(engine::RefPtr<Candy> blank, int row, int col, CandyType type) {
  if (blank) blank->initPiece(row, col, type);
  return blank;
}

engine::RefPtr<Candy> Candy::createCandy(engine::RefPtr<Candy> blank, int row, int col, MapType tile, CandyType drawn) {
  if (!blank) return nullptr;
  MapTileCandy piece = convertMapType(tile, drawn);
  // These go in before initPiece, which reads them to add the bubble and the special picture.
  blank->state.isBubbleCandy = piece.bubble;
  blank->state.comboMode = piece.comboMode;
  blank->dessertLayerCount = piece.dessertLayers;
  blank->initPiece(row, col, piece.type);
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
  // While reading, the file's named nodes come back through assignMember, so the three parts are
  // bound only after this call. One that is missing is logged and stays null, and the candy is
  // still made.
  engine::RefPtr<engine::Node> body = reader.readNodeGraphFromFile("game/candy.ccbi", this);
  animationManager = reader.getAnimationManager();
  if (!mCandySprite) engine::logError("%s: \"game/candy.ccbi\" bound no \"mCandySprite\"", kSource);
  if (!mCandyParent) engine::logError("%s: \"game/candy.ccbi\" bound no \"mCandyParent\"", kSource);
  if (!mBlinkSprite) engine::logError("%s: \"game/candy.ccbi\" bound no \"mBlinkSprite\"", kSource);
  if (body) {
    body->setPosition(getContentSize().width / 2, 0);
    addChild(body);
  }
  // Taken before any piece is painted: this is the look that park() returns to.
  fileLooks.take(this);
  // A timeline the file plays by itself moves the parts unasked.
  partsTouched = animationManager && !animationManager->getAutoplayTimelineName().empty();
  // Made with the candy, so that a move's refill allocates none, and the
  // move that first makes it a bomb reads no fuse.
  dropAction = CandyDrop::create();
  leaveAction = CandyLeave::create();
  spareFuse = readEffectLayout(kFuseFile, this);
  return true;
}

void Candy::park() {
  if (partsTouched) {
    // What leaving the scene would stop, without leaving it.
    cleanup();
    // After the actions' stop: the timeline then has none left to look for.
    if (animationManager) animationManager->stopTimeline();
    // The next piece paints the candy sprite anyway (initCandySprite).
    fileLooks.restore(mCandySprite.get());
    partsTouched = false;
  } else {
    // No part ran anything: only the candy's own actions and timers can be left.
    stopAllActions();
    unscheduleAllCallbacks();
    fileLooks.restoreRoot();
  }
  // The candy sprite still shows the old piece. The flag tells the next initCandySprite to bring
  // back the file's picture if the new type has none.
  pictureStale = true;
  setVisible(false);
  parked = true;
  state = State();
  dropPath.clear();
  brickLayerCount = iceLayerCount = dessertLayerCount = 0;
}

void Candy::unpark() {
  parked = false;
  setVisible(true);
}

void Candy::initPiece(int row, int col, CandyType type) {
  state.candyType = type;
  state.row = row;
  state.col = col;
  initCandySprite();
  if (state.isBubbleCandy) {
    // Cleared first because setIsBubbleCandy returns early when the value does not change, and the
    // bubble would then never be added.
    state.isBubbleCandy = false;
    setIsBubbleCandy(true);
  }
  if (state.comboMode != COMBO_NONE) showSpecialPicture();
  const engine::Size& size = getContentSize();
  // Only records the centre of the cell, 2.5 widths for col 2. The node itself is not moved here.
  state.candyPosition =
      engine::Vec2(float(col) * size.width + size.width / 2, float(row) * size.height + size.height / 2);
}

bool Candy::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  // Static, so one table serves all candies and is built on the first call.
  static const MemberTable<Candy> members(kSource, {
                                                       member("mCandySprite", &Candy::mCandySprite),
                                                       member("mCandyParent", &Candy::mCandyParent),
                                                       member("mBlinkSprite", &Candy::mBlinkSprite),
                                                   });
  return members.assign(this, target, name, node);
}

GoalType Candy::getGoalType() const { return goalOfCandyType(state.candyType); }

void Candy::setRowAndCol(int r, int c) {
  state.row = r;
  state.col = c;
  state.candyPosition = cellCentre(r, c);
}

// Leaves x alone, so an x given through setCandyPosition survives.
void Candy::setRow(int r) {
  state.row = r;
  state.candyPosition.y = cellCentre(r, state.col).y;
}

void Candy::setCol(int c) {
  state.col = c;
  state.candyPosition.x = cellCentre(state.row, c).x;
}

// Repaints at once, where setCandyType only stores the type.
void Candy::changeCandyType(CandyType type) {
  if (type == state.candyType) return;
  state.candyType = type;
  initCandySprite();
}

bool Candy::setPicture(engine::Sprite* sprite, CandyPictures::Kind kind, int mode) {
  if (!sprite) return false;
  // An entry in the table settles the matter even when it is not named: the piece then has no
  // picture and no path is tried. Only a missing table or entry falls through to the path.
  if (const CandyPictures::Picture* picture = pictures ? pictures->find(kind, state.candyType, mode) : nullptr) {
    if (picture->named) sprite->setTexture(picture->texture.get());
    return picture->named;
  }
  const std::string path = CandyPictures::path(kind, state.candyType, mode);
  if (!path.empty()) sprite->setTexture(path);
  return !path.empty();
}

void Candy::initCandySprite() {
  // Outside a recycle, a type without a picture leaves the last one standing.
  const bool painted = setPicture(mCandySprite.get(), CandyPictures::PLAIN, COMBO_NONE);
  // A piece without a picture of its own shows the file's, as a fresh candy does.
  if (!painted && pictureStale) fileLooks.restorePicture(mCandySprite.get());
  pictureStale = false;
}

void Candy::showSpecialPicture() {
  // Paints the same sprite as initCandySprite, so it has to run after it. Without a special
  // picture the plain one stays.
  setPicture(mCandySprite.get(), CandyPictures::SPECIAL, state.comboMode);
  playTimeline("s1");
  if (state.comboMode == COMBO_BOMB) showBombFire();
}

void Candy::setComboMode(ComboMode mode) {
  // A special that a match turns into a new one while it is being removed
  // still fires its old blast with the removal.
  if (state.isNeedRemove && state.comboMode != COMBO_NONE) state.comboAction = state.comboMode;
  // Goes by the old mode, so it must come before the assignment. A bomb set to bomb again loses
  // its fuse here and gets a new one below, never two.
  if (state.comboMode == COMBO_BOMB) stopBombFire();
  state.comboMode = mode;
  // Neither mode paints here, so the sprite keeps the picture it has.
  if (mode == COMBO_NONE || mode == COMBO_COLOR) return;
  showSpecialPicture();
}

void Candy::markNeedRemove(RemoveMode mode) {
  state.isNeedRemove = true;
  state.isRemoveItem = true;
  state.removeMode = mode;
}

// Leaves isRemoveItem as it is; that one goes back through its own setter or a park.
void Candy::clearNeedRemove() {
  state.isNeedRemove = false;
  state.removeMode = REMOVE_NONE;
}

void Candy::heti() {
  state.candyType = barfixAfterMerge(state.candyType);
  initCandySprite();
}

void Candy::removeDessert(bool quiet) {
  // Played before the type changes, since the effect file is chosen by the type being broken.
  if (!quiet) playRemoveEffect();
  state.candyType = dessertAfterHit(state.candyType);
  if (!::isDessert(state.candyType)) state.candyType = CANDY_NONE;
  initCandySprite();
}

void Candy::removeDessert(int layers, bool quiet) {
  if (!quiet) playRemoveEffect();
  // Only the three pairs below leave a dessert: CANDY_DESSERT_3 hit for 2 layers becomes
  // CANDY_DESSERT_1. Any other pair, 0 layers included, ends as CANDY_NONE.
  CandyType after = CANDY_NONE;
  if (state.candyType == CANDY_DESSERT_2 && layers == 1) after = CANDY_DESSERT_1;
  if (state.candyType == CANDY_DESSERT_3 && layers == 1) after = CANDY_DESSERT_2;
  if (state.candyType == CANDY_DESSERT_3 && layers == 2) after = CANDY_DESSERT_1;
  state.candyType = after;
  initCandySprite();
}

void Candy::setIsBubbleCandy(bool bubble) {
  if (bubble == state.isBubbleCandy) return;
  state.isBubbleCandy = bubble;
  if (!bubble) {
    removeChildByTag(kBubbleTag);
    return;
  }
  auto picture = engine::Sprite::create("game/bubble.png");
  const engine::Size& size = getContentSize();
  picture->setPosition(size.width / 2, size.height / 2);
  addChild(picture, 1, kBubbleTag);
}

// Needs the drop points set beforehand. With none, nothing runs and isNewAddDrop keeps its value.
void Candy::drop() {
  if (dropPath.empty()) return;
  state.isNewAddDrop = false;
  // The last drop is reused unless it is still under way.
  if (!dropAction || dropAction->getTarget()) dropAction = CandyDrop::create();
  runAction(dropAction.get());
}

void Candy::leave(bool shrink, float duration, CandyLeave::End end, int tag) {
  // The last leave is reused unless it is still under way.
  if (!leaveAction || leaveAction->getTarget()) leaveAction = CandyLeave::create();
  leaveAction->prepare(shrink, duration, std::move(end));
  // Set on every run, -1 included, because a reused action would still carry the last run's tag.
  leaveAction->setTag(tag);
  runAction(leaveAction.get());
}

void Candy::playTimeline(const char* name) {
  // Marked even when the file lacks the timeline; that costs no more than a fuller restore at the
  // next park.
  partsTouched = true;
  if (animationManager && animationManager->hasTimeline(name)) animationManager->runTimeline(name);
}

void Candy::playFallMove() { playTimeline("fall"); }

void Candy::doTipAction() { playTimeline("wait"); }

// The target cell is read now, so setHetiPoints must come first and a later change does not bend
// the move. It starts slowly: at rate 2, half of the 0.4 seconds covers a quarter of the way. The
// callback runs after arrival.
void Candy::playHetiAction(std::function<void(engine::Node*)> callback) {
  auto move = engine::EaseIn::create(
      engine::MoveTo::create(0.4f, cellCentre(state.hetiPoints.first, state.hetiPoints.second)), 2.0f);
  runAction(engine::Sequence::create(move, engine::CallFuncN::create(std::move(callback))));
}

void Candy::showBombFire() {
  // The fuse hangs below the candy on one of its parts, so the next park has to restore them.
  partsTouched = true;
  // A fuse goes with its bomb: a later bomb of this candy reads its own.
  addEffect(spareFuse ? std::move(spareFuse) : readEffectLayout(kFuseFile, this), mCandyParent.get(),
            engine::Vec2(-27, 79), 0, kFuseTag);
}

void Candy::stopBombFire() {
  if (mCandyParent) mCandyParent->removeChildByTag(kFuseTag);
}

void Candy::playBombBlink() {
  if (!mCandySprite) return;
  partsTouched = true;
  const engine::Size& size = mCandySprite->getContentSize();
  addEffectLayout("game/bomb.ccbi", this, mCandySprite.get(), engine::Vec2(size.width / 2, size.height / 2), 0);
  // Chosen by the current type and mode, so the special mode must still be set when the blink
  // starts.
  setPicture(mBlinkSprite.get(), CandyPictures::BLINK, state.comboMode);
}

void Candy::playRemoveEffect() {
  // Any type other than the two named here takes the one-layer file.
  const char* file = state.candyType == CANDY_DESSERT_2   ? "game/break_chocolate2_2.ccbi"
                     : state.candyType == CANDY_DESSERT_3 ? "game/break_chocolate2_3.ccbi"
                                                          : "game/break_chocolate2_1.ccbi";
  // Added beside the candy, to its parent and at its position, so it is not hidden or shrunk along
  // with the candy. The candy must therefore already be on the board.
  addEffectLayout(file, this, getParent(), getPosition(), 7);
}
