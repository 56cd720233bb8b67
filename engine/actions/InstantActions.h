/*
 * Gives callbacks and simple node changes the form of actions. What an action needs is stored when
 * it is created, and nothing touches the node until update() runs. That lets them be prepared well
 * before their moment comes.
 */
#pragma once
// Actions that happen at one moment: callbacks, removal, visibility.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static RefPtr<CallFunc> create(std::function<void()> fn);
  void update(float t) override;

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  // May be empty, and update() then does nothing. Whatever the function captures lives at least as
  // long as this action.
  std::function<void()> fn_;
};

// A callback that receives the action's target.
class CallFuncN : public ActionInstant {
 public:
  static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);
  void update(float t) override;

 private:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  std::function<void(Node*)> fn_;
};

class RemoveSelf : public ActionInstant {
 public:
  static RefPtr<RemoveSelf> create(bool cleanup = true);
  void update(float t) override;

 private:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  bool cleanup_;
};

class Show : public ActionInstant {
 public:
  static RefPtr<Show> create();
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static RefPtr<Hide> create();
  void update(float t) override;
};

class Place : public ActionInstant {
 public:
  static RefPtr<Place> create(const Vec2& p);
  void update(float t) override;

 private:
  explicit Place(const Vec2& p) : position_(p) {}
  // An absolute position: update() hands it to setPosition() without adding the node's current
  // one.
  Vec2 position_;
};

}  // namespace engine
