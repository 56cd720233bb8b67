#pragma once
// Numbered layout members ("goal1" ... "goal4") are kept in tables keyed by
// their number. This reads the number off a member name.
#include <map>
#include <string>

#include "engine/base/Ref.h"

// n when `name` is `prefix` followed by the digits of n, 1 <= n <= last;
// otherwise 0 ("goalNum1" is no "goal" member).
int numberedMember(const std::string& name, const std::string& prefix, int last);

// Member n of such a table; null when the layout had none.
template <class T>
T* numberedEntry(const std::map<int, engine::RefPtr<T>>& table, int n) {
  auto it = table.find(n);
  return it == table.end() ? nullptr : it->second.get();
}
