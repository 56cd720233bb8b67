#pragma once
// Short names of the goal kinds for the review views and the rule checks.

namespace levelgen {

// "ice", "red", "stripe+bomb", ...; "?" for a number that names no goal.
const char* goalName(int type);

}  // namespace levelgen
