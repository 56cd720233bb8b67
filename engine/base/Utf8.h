#pragma once
// UTF-8 text to code points. Malformed bytes become U+FFFD each, so a bad
// string still shows something instead of vanishing.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine
