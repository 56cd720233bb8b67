/*
 * Collects the recipes of all five chapters and checks the numbering as it goes: level refuses a
 * number out of sequence, and allLevels compares the running total with the chapter table after
 * each chapter and with kLevelCount at the end.
 */
#include "Book.h"

#include <iterator>
#include <stdexcept>

#include "ChapterRanges.h"
#include "Chapters.h"

namespace levelgen {

// With 53 recipes stored, only 54 is accepted.
Recipe& Book::level(int number, std::string name) {
  const int expected = int(recipes_.size()) + 1;
  if (number != expected)
    throw std::invalid_argument("level " + std::to_string(number) + " written where level " + std::to_string(expected) +
                                " belongs");
  return recipes_.emplace_back(number, std::move(name));
}

Book allLevels() {
  Book book;
  void (*const chapters[])(Book&) = {orchardGate, berryLanes, bakersYard, sweetWorkshop, summitGarden};
  // Stops the build when a chapter is added to one list but not the other.
  static_assert(std::size(chapters) == std::size(kChapters));
  for (size_t k = 0; k < std::size(chapters); ++k) {
    chapters[k](book);
    if (book.recipes().size() != size_t(kChapters[k].last))
      throw std::invalid_argument(std::string(kChapters[k].name) + " ends at level " +
                                  std::to_string(book.recipes().size()) + ", not at " +
                                  std::to_string(kChapters[k].last));
  }
  if (book.recipes().size() != size_t(kLevelCount))
    throw std::invalid_argument("the book holds " + std::to_string(book.recipes().size()) + " levels, not " +
                                std::to_string(kLevelCount));
  return book;
}

}  // namespace levelgen
