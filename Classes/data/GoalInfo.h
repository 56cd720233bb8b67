#pragma once
// One goal slot (1 - 4) of a goal display: what it counts and the nodes that show it.
namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct GoalInfo {
  // Not owned: the screen that keeps this slot also owns the nodes, so they
  // live exactly as long as the slot is used.
  engine::Sprite* goalSprite = nullptr;
  engine::Label* countLabel = nullptr;
  engine::Sprite* doneMark = nullptr;

  int goalType = 0;  // GoalType; 0 for an empty slot
  int goalCount = 0;
  int finishCount = 0;
  int flyCount = 0;  // collected pieces whose flight has reached the slot
};
