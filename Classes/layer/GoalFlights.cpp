/*
 * Keeps a pool of candies that fly to the goal slots. prepare fills it, launch takes a flight from
 * waiting_ and adds it to airborne_, and land, called by the flight's own course, moves it back
 * and reports its slot. flights_ owns the flights, while the other two lists hold plain pointers
 * to them.
 */
#include "layer/GoalFlights.h"

#include <algorithm>

engine::RefPtr<GoalFlights> GoalFlights::create(Arrival arrival) {
  auto flights = engine::RefPtr<GoalFlights>::adopt(new GoalFlights());
  return flights->init(std::move(arrival)) ? flights : nullptr;
}

bool GoalFlights::init(Arrival arrival) {
  if (!Node::init()) return false;
  arrival_ = std::move(arrival);
  pictures_ = CandyPictures::create();
  return true;
}

void GoalFlights::prepare(size_t count, CandyType likeliest) {
  for (int type = CANDY_NONE; type <= CANDY_BRICK_HOLD; ++type) pictures_->find(CandyPictures::PLAIN, type, COMBO_NONE);
  flights_.reserve(count);
  waiting_.reserve(count);
  airborne_.reserve(count);
  // flights_ counts the flying candies too: with three flights made and a count of 5, two more are
  // made.
  while (flights_.size() < count)
    if (!make(Candy::createBlank(), likeliest)) return;
}

GoalFlights::Flight* GoalFlights::make(engine::RefPtr<Candy> candy, CandyType shown) {
  if (!candy) return nullptr;
  candy->usePictures(pictures_.get());
  candy->changeCandyType(shown);
  auto flight = std::make_unique<Flight>();
  Flight* made = flight.get();
  flight->candy = candy;
  // The callback keeps a plain pointer, which stays valid as flights_ grows because each Flight is
  // allocated on its own.
  flight->course = engine::BezierFlight::create([this, made](engine::Node*) { land(made); });
  candy->setVisible(false);
  addChild(candy);
  flights_.push_back(std::move(flight));
  waiting_.push_back(made);
  return made;
}

void GoalFlights::launch(CandyType type, const engine::Vec2& start, float scale, const engine::BezierConfig& curve,
                         float duration, float endScale, float degrees, int slot) {
  if (waiting_.empty() && !make(Candy::createBlank(), type)) return;
  Flight* flight = waiting_.back();
  waiting_.pop_back();
  flight->slot = slot;
  Candy* candy = flight->candy.get();
  candy->changeCandyType(type);
  candy->setScale(scale);
  candy->setRotation(0);
  candy->setPosition(start);
  candy->setVisible(true);
  flight->course->aim(duration, curve, endScale, degrees);
  candy->runAction(flight->course.get());
  airborne_.push_back(flight);
}

void GoalFlights::land(Flight* flight) {
  // Durations can differ between launches, so the landing flight need not be the oldest. Erasing
  // it in place keeps the others in take-off order.
  auto it = std::find(airborne_.begin(), airborne_.end(), flight);
  if (it != airborne_.end()) airborne_.erase(it);
  waiting_.push_back(flight);
  arrival_(flight->slot);
  flight->candy->setVisible(false);
}

void GoalFlights::visit(engine::DisplayList& list, const engine::VisitState& parent) {
  if (!isVisible()) return;
  engine::VisitState state;
  state.transform = parent.transform.concat(getNodeToParentTransform());
  // A parent opacity of 0.5 and an own opacity of 51 give 0.5 * 0.2 = 0.1.
  state.opacity = parent.opacity * (getOpacity() / 255.0f);
  // The waiting candies are hidden: visiting them only marks them undrawn.
  for (Flight* flight : waiting_) flight->candy->visit(list, state);
  for (Flight* flight : airborne_) flight->candy->visit(list, state);
}
