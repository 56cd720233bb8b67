#pragma once
// Standard Base64 ("A-Z a-z 0-9 + /", "=" padding) for the coded save records.
// Decoding is lenient on purpose: it stops at the first "=" or foreign
// character and keeps what it decoded so far, so a damaged value still
// reaches the record's integrity test instead of failing outright.
#include <string>

class Encryption {
 public:
  static std::string Encode(const std::string& text);
  static std::string Decode(const std::string& text);

  static std::string base64Encode(const unsigned char* bytes, unsigned int length);
  static std::string base64Decode(const std::string& text);
};
