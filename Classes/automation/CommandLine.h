#pragma once
// The option grammar the game's command-line tools share: flags, and
// options that take the next argument as their value. Parsing never exits;
// it returns an error text for the caller to print (exit code 2).
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

struct CommandLineOptions {
  // Stores the value; false when the value is bad.
  using Setter = std::function<bool(const std::string&)>;
  std::map<std::string, Setter> valued;
  std::map<std::string, bool*> flags;
};

// False with `error` set on an unknown option, a missing or a bad value.
bool parseCommandLine(const std::vector<std::string>& args, const CommandLineOptions& options, std::string& error);

// A whole decimal integer, nothing before or after it.
bool parseInteger(const std::string& text, int64_t& out);

// A setter that takes a whole number in first .. last into `out` and, when
// given, sets `*given`.
template <class T>
CommandLineOptions::Setter integerOption(T& out, int64_t first = std::numeric_limits<int64_t>::min(),
                                         int64_t last = std::numeric_limits<int64_t>::max(), bool* given = nullptr) {
  return [&out, first, last, given](const std::string& text) {
    int64_t n = 0;
    if (!parseInteger(text, n) || n < first || n > last) return false;
    out = T(n);
    if (given) *given = true;
    return true;
  };
}
