#pragma once
// Effects of buttons, payments and swaps.
#include "Signal.h"

namespace soundgen {

Mono buttonClick();
Mono coinChime();   // two bright notes: a gem payment went through
Mono swapWhoosh();  // a swap that counts
Mono swapBack();    // a swap that makes no match and returns

}  // namespace soundgen
