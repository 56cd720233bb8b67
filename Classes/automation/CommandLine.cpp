/*
 * Walks the arguments once, looking each up first among the flags and then among the options with
 * a value, and stops at the first error.
 */
#include "automation/CommandLine.h"

#include <cerrno>
#include <cstdlib>

bool parseInteger(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // Cleared first because strtoll sets errno on overflow but does not reset it on success.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE) return false;
  out = v;
  return true;
}

bool parseCommandLine(const std::vector<std::string>& args, const CommandLineOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto f = options.flags.find(arg); f != options.flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = options.valued.find(arg);
    if (v == options.valued.end()) {
      error = "unknown option '" + arg + "' (see --help)";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return false;
    }
    // Taking the value advances i, so even "--mute" after "--data" is read as the directory.
    const std::string& value = args[++i];
    if (!v->second(value)) {
      error = "bad value '" + value + "' for " + arg;
      return false;
    }
  }
  return true;
}
