#include "node/StarBarFill.h"

#include <algorithm>

namespace {

// `base` plus `span` percent for the way from `from` towards `to`; a band
// without width (equal thresholds in the catalogue) counts as passed.
float bandFill(int score, int from, int to, float base, float span) {
  if (to <= from) return base + (score > from ? span : 0.0f);
  return base + float(score - from) * span / float(to - from);
}

}  // namespace

StarBarFill starBarFill(int score, int threshold1, int threshold2, int threshold3) {
  if (score < threshold1) return {bandFill(score, 0, threshold1, 0, 45), 0};
  if (score < threshold2) return {bandFill(score, threshold1, threshold2, 45, 15), 1};
  if (score < threshold3) return {bandFill(score, threshold2, threshold3, 60, 15), 2};
  // Beyond the last star the bar keeps the pace of the band before it.
  const float past = threshold3 > threshold2 ? bandFill(score, threshold3, 2 * threshold3 - threshold2, 75, 15)
                                             : bandFill(score, threshold3, threshold3, 75, 25);
  return {std::min(past, 100.0f), 3};
}
