/*
 * Parses the number behind a prefix, refusing leading zeros and anything but digits.
 */
#include "app/NumberedMember.h"

#include <cctype>

int numberedMember(const std::string& name, const std::string& prefix, int last) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  if (name[prefix.size()] == '0') return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    n = n * 10 + (name[i] - '0');
    // For goal12 with last 4, n goes 1, then 12, and the result is 0; stopping here also keeps a
    // long run of digits from growing n further.
    if (n > last) return 0;
  }
  return n;
}
