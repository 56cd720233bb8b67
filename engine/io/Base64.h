#pragma once
// Decodes standard base64 ("A-Za-z0-9+/", "=" padding); whitespace between
// characters is skipped. False for any other character or a broken length.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool decodeBase64(const std::string& text, std::vector<uint8_t>& bytes);

}  // namespace engine
