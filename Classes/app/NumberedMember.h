#pragma once
// Numbered layout members ("goal1" ... "goal4") are kept in tables keyed by
// their number. This reads the number off a member name.
#include <string>

// n when `name` is `prefix` followed by the digits of n, 1 <= n <= last;
// otherwise 0 ("goalNum1" is no "goal" member).
int numberedMember(const std::string& name, const std::string& prefix, int last);
