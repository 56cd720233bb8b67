#pragma once
// The chapters of the orchard by name and levels, for the tools that report
// on the levels; the book checks that its chapters write exactly these.
namespace levelgen {

struct ChapterRange {
  const char* name;
  int first, last;
};

inline constexpr ChapterRange kChapters[] = {
    {"Orchard Gate", 1, 23},     {"Berry Lanes", 24, 53},     {"Baker's Yard", 54, 84},
    {"Sweet Workshop", 85, 114}, {"Summit Garden", 115, 158},
};

}  // namespace levelgen
