#pragma once
// Where a fault sits in an XML text, for error lines that point at it:
// "line L, column C", counted from 1, from a byte offset that pugixml reports.
#include <cstddef>
#include <string>

namespace engine {

std::string describeXmlOffset(const std::string& text, std::ptrdiff_t offset);

}  // namespace engine
