/*
 * Turns text into Base64 and back, with no key involved. Encoding is done here, three bytes at a
 * time, while decoding trims the input to its usable characters and leaves the rest to the
 * engine's decoder. No state is kept between calls.
 */
#include "data/Encryption.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/io/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// strchr also matches the terminating zero of kAlphabet, so a zero byte has to be ruled out first.
bool isAlphabet(char c) { return c != '\0' && std::strchr(kAlphabet, c) != nullptr; }

}  // namespace

std::string Encryption::Encode(const std::string& text) {
  return base64Encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

std::string Encryption::Decode(const std::string& text) { return base64Decode(text); }

std::string Encryption::base64Encode(const unsigned char* bytes, unsigned int length) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((length + 2) / 3 * 4);
  for (unsigned int i = 0; i < length; i += 3) {
    unsigned int remaining = length - i;
    uint32_t group = uint32_t(bytes[i]) << 16;
    if (remaining > 1) group |= uint32_t(bytes[i + 1]) << 8;
    if (remaining > 2) group |= uint32_t(bytes[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    // Missing bytes count as zero bits and their places become '='. The single byte "A" (65) gives
    // 16, 16 and two pads: "QQ==".
    out += remaining > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += remaining > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

// Reading stops at the first character outside the alphabet, padding included, and ignores what
// follows: "QQ==" is decoded from "QQ".
std::string Encryption::base64Decode(const std::string& text) {
  size_t usable = 0;
  while (usable < text.size() && isAlphabet(text[usable])) ++usable;
  if (usable % 4 == 1) --usable;  // a lone last character carries no byte
  std::vector<uint8_t> bytes;
  engine::decodeBase64(text.substr(0, usable), bytes);
  return std::string(bytes.begin(), bytes.end());
}
