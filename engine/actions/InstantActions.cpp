/*
 * Carries out the one-moment actions. A create() hands its new object straight to a RefPtr, and
 * update() does the whole effect at once, ignoring the time it is given, so a second update() acts
 * a second time.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return RefPtr<CallFunc>::adopt(new CallFunc(std::move(fn)));
}
void CallFunc::update(float) {
  if (fn_) fn_();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
  return RefPtr<CallFuncN>::adopt(new CallFuncN(std::move(fn)));
}
void CallFuncN::update(float) {
  // target_ goes to the callback as it is, null included, while the node actions below skip a null
  // target.
  if (fn_) fn_(target_);
}

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) { return RefPtr<RemoveSelf>::adopt(new RemoveSelf(cleanup)); }
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RefPtr<Show> Show::create() { return RefPtr<Show>::adopt(new Show()); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

RefPtr<Hide> Hide::create() { return RefPtr<Hide>::adopt(new Hide()); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

RefPtr<Place> Place::create(const Vec2& p) { return RefPtr<Place>::adopt(new Place(p)); }
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

}  // namespace engine
