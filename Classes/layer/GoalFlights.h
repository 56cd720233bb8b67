#pragma once
// The candies that fly from the board to their goal slots. They are made
// with the level and stay on the play layer, hidden between flights: a
// flight takes off by setting a few fields of a waiting candy (its picture,
// place and course) and lands by hiding it again. When more fly at once
// than were made, one more is made. Flying candies are drawn
// in the order they took off, a later one over an earlier one, as a candy
// added to the layer for each flight would be.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/BezierFlight.h"
#include "node/Candy.h"
#include "node/CandyPictures.h"

class GoalFlights : public engine::Node {
 public:
  // Told the goal slot of each flight as it lands.
  using Arrival = std::function<void(int slot)>;
  static engine::RefPtr<GoalFlights> create(Arrival arrival);

  // Makes candies until `count` wait, showing `likeliest`, and looks up
  // the plain pictures: a flight of the type a candy shows changes no picture.
  void prepare(size_t count, CandyType likeliest);
  // A candy of `type` takes off at `start` (this node's space) with scale
  // `scale`, flies the curve scaling to `endScale` and turning by `degrees`
  // over `duration`, and lands at the curve's end.
  void launch(CandyType type, const engine::Vec2& start, float scale, const engine::BezierConfig& curve, float duration,
              float endScale, float degrees, int slot);
  size_t waiting() const { return waiting_.size(); }
  size_t flying() const { return airborne_.size(); }

  void visit(engine::DisplayList& list, const engine::VisitState& parent) override;

 private:
  struct Flight {
    engine::RefPtr<Candy> candy;
    engine::RefPtr<engine::BezierFlight> course;
    int slot = 0;
  };
  bool init(Arrival arrival);
  // Null when `blank` is.
  Flight* make(engine::RefPtr<Candy> blank, CandyType shown);
  void land(Flight* flight);

  Arrival arrival_;
  engine::RefPtr<CandyPictures> pictures_;
  std::vector<std::unique_ptr<Flight>> flights_;
  std::vector<Flight*> waiting_;
  std::vector<Flight*> airborne_;  // in take-off order
};
