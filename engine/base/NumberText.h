#pragma once
// Numbers read from files people can edit: values beyond the target type
// saturate at its limits instead of wrapping or being undefined.
#include <cstdint>
#include <string>

namespace engine {

// The leading decimal integer of text like atoi (0 when there is none).
int leadingInt(const char* text);
inline int leadingInt(const std::string& text) { return leadingInt(text.c_str()); }

// A real number toward zero, held to the int64 range; NaN gives 0.
int64_t saturatedInt64(double value);

// An int64 held to the int range.
int saturatedInt(int64_t value);

}  // namespace engine
