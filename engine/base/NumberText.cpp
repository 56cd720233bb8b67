#include "engine/base/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

int leadingInt(const char* text) {
  // strtoll already saturates on overflow; only the step down to int is left.
  return saturatedInt(std::strtoll(text, nullptr, 10));
}

int64_t saturatedInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; anything at or past it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int saturatedInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace engine
