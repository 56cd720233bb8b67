/*
 * Decodes byte by byte: the lead byte sets the length, and continuation bytes add six bits each.
 * E2 82 AC gives 0x2, then 0x82, then 0x20AC.
 */
#include "engine/base/Utf8.h"

namespace engine {

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0, n = text.size();
  while (i < n) {
    uint8_t lead = uint8_t(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Rejects a sequence cut off by the end of the text before its bytes are read.
    bool valid = extra >= 0 && i + size_t(extra) < n;
    uint32_t c = extra <= 0 ? lead : uint32_t(lead & (0x3F >> extra));
    for (int k = 1; valid && k <= extra; ++k) {
      uint8_t next = uint8_t(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead is still decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += size_t(extra) + 1;
  }
  return out;
}

}  // namespace engine
