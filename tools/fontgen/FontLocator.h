#pragma once
// Finds DejaVu Sans Bold on this machine.
#include <string>

namespace fontgen {

// `preferred` when given (empty if it is missing); otherwise the first copy in
// the usual Debian font directories, or empty.
std::string locateBoldFont(const std::string& preferred);

}  // namespace fontgen
