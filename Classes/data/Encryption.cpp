#include "data/Encryption.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, -1 for anything else ("=" included).
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Encryption::Encode(const std::string& text) {
  return base64Encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

std::string Encryption::Decode(const std::string& text) { return base64Decode(text); }

std::string Encryption::base64Encode(const unsigned char* bytes, unsigned int length) {
  std::string out;
  out.reserve((length + 2) / 3 * 4);
  for (unsigned int i = 0; i < length; i += 3) {
    unsigned int remaining = length - i;
    uint32_t group = uint32_t(bytes[i]) << 16;
    if (remaining > 1) group |= uint32_t(bytes[i + 1]) << 8;
    if (remaining > 2) group |= uint32_t(bytes[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += remaining > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += remaining > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

std::string Encryption::base64Decode(const std::string& text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  uint32_t group = 0;
  int count = 0;
  for (char c : text) {
    int value = sextet(c);
    if (value < 0) break;
    group = (group << 6) | uint32_t(value);
    if (++count == 4) {
      out += char((group >> 16) & 0xff);
      out += char((group >> 8) & 0xff);
      out += char(group & 0xff);
      group = 0;
      count = 0;
    }
  }
  // A trailing group of two or three characters carries one or two bytes; a lone one carries none.
  if (count == 2) {
    out += char((group >> 4) & 0xff);
  } else if (count == 3) {
    out += char((group >> 10) & 0xff);
    out += char((group >> 2) & 0xff);
  }
  return out;
}
