#pragma once
// The whole level design: every recipe in play order, written chapter by
// chapter (one file per chapter, see Chapters.h).
#include <deque>
#include <string>

#include "Recipe.h"

namespace levelgen {

constexpr int kLevelCount = 158;

class Book {
 public:
  // Levels are written in order; the reference stays valid while the book lives.
  Recipe& level(int number, std::string name);
  const std::deque<Recipe>& recipes() const { return recipes_; }

 private:
  std::deque<Recipe> recipes_;
};

// Levels 1 to 158; throws std::invalid_argument if a chapter skips or repeats one.
Book allLevels();

}  // namespace levelgen
