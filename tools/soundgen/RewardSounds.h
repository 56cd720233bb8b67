#pragma once
// Effects of goals, stars, praise and the result screen.
#include "Signal.h"

namespace soundgen {

Mono starSparkle();
Mono goalArrival();      // a collected piece lands on its goal
Mono praise(int grade);  // cascade praise, grade 1..4, each grander
Mono resultStar();       // a star lands on the result panel
Mono firework();
Mono happyCat();
Mono sadCat();

}  // namespace soundgen
