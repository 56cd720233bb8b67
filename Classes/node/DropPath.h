#pragma once
// The cells a candy's next fall passes through, in order, kept inside the
// candy: a refill writes a path for most pieces on the board and allocates
// none. A fall never takes more legs than the board has rows (every leg
// goes down at least one row), so the room is ample; a point beyond it
// takes the place of the last one, so that the fall still ends in its cell.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "node/BoardGeometry.h"

class DropPath {
 public:
  static constexpr size_t kRoom = 11;

  DropPath() = default;
  DropPath(std::initializer_list<BoardPos> points) {
    for (const BoardPos& p : points) add(p);
  }
  DropPath(const std::vector<BoardPos>& points) {  // NOLINT: a path is a list of cells
    for (const BoardPos& p : points) add(p);
  }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = BoardPos;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = BoardPos;

    BoardPos operator*() const { return path_->at(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return index_ == o.index_; }
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    friend class DropPath;
    Iterator(const DropPath* path, size_t index) : path_(path), index_(index) {}
    const DropPath* path_;
    size_t index_;
  };

  Iterator begin() const { return Iterator(this, head_); }
  Iterator end() const { return Iterator(this, head_ + size_); }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  BoardPos front() const { return at(head_); }

  void add(const BoardPos& p) {
    if (head_ + size_ == kRoom && head_ > 0) compact();
    if (head_ + size_ == kRoom) --size_;
    cells_[head_ + size_] = Cell{int8_t(p.first), int8_t(p.second)};
    ++size_;
  }
  void popFront() {
    if (size_ == 0) return;
    ++head_;
    if (--size_ == 0) head_ = 0;
  }
  void clear() { head_ = size_ = 0; }

  operator std::vector<BoardPos>() const {  // NOLINT: reads as the list it is
    return std::vector<BoardPos>(begin(), end());
  }

 private:
  struct Cell {
    int8_t row, col;
  };
  BoardPos at(size_t index) const { return BoardPos(cells_[index].row, cells_[index].col); }
  void compact() {
    for (size_t i = 0; i < size_; ++i) cells_[i] = cells_[head_ + i];
    head_ = 0;
  }

  std::array<Cell, kRoom> cells_{};
  uint8_t head_ = 0;
  uint8_t size_ = 0;
};
