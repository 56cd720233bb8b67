/*
 * Turns a byte offset into a line and column by counting the newlines before it; an offset past
 * the end counts as the end.
 */
#include "engine/io/XmlSource.h"

#include <algorithm>

namespace engine {

std::string describeXmlOffset(const std::string& text, std::ptrdiff_t offset) {
  if (offset < 0) return "unknown position";
  size_t end = std::min(static_cast<size_t>(offset), text.size());
  size_t line = 1 + std::count(text.begin(), text.begin() + end, '\n');
  // Starting at end - 1 leaves a newline at the offset on the line it ends: in "ab\ncd", offset 2
  // is column 3.
  size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
  size_t column = lineStart == std::string::npos || end == 0 ? end + 1 : end - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace engine
