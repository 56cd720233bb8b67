#pragma once
// Two ready-made animations shared by many screens: the squash-and-stretch
// press of a button and the pulse of a goal picture.
#include <functional>

#include "engine/actions/Action.h"

class AnimalAction {
 public:
  static engine::RefPtr<engine::FiniteTimeAction> getButtonAction(std::function<void()> callback);
  static engine::RefPtr<engine::FiniteTimeAction> getShakeAction();
};
