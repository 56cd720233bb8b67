/*
 * Resolves the Linux link to the running binary and drops the file name.
 */
#include "automation/ExecutableDirectory.h"

#include <unistd.h>

#include <vector>

std::string executableDirectory() {
  std::vector<char> buffer(4096);
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return ".";
  // readlink writes no terminator, so the length sets the end.
  std::string path(buffer.data(), size_t(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}
