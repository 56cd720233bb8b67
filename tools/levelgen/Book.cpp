#include "Book.h"

#include <stdexcept>

#include "Chapters.h"

namespace levelgen {

Recipe& Book::level(int number, std::string name) {
  const int expected = int(recipes_.size()) + 1;
  if (number != expected)
    throw std::invalid_argument("level " + std::to_string(number) + " written where level " + std::to_string(expected) +
                                " belongs");
  return recipes_.emplace_back(number, std::move(name));
}

Book allLevels() {
  Book book;
  orchardGate(book);
  berryLanes(book);
  bakersYard(book);
  sweetWorkshop(book);
  summitGarden(book);
  if (book.recipes().size() != size_t(kLevelCount))
    throw std::invalid_argument("the book holds " + std::to_string(book.recipes().size()) + " levels, not " +
                                std::to_string(kLevelCount));
  return book;
}

}  // namespace levelgen
