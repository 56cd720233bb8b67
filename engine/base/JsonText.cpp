#include "engine/base/JsonText.h"

#include <algorithm>

namespace engine {
namespace {

// The deepest nesting of arrays and objects in `text`, stopping once past
// `limit`. Exact for valid JSON; on invalid text it follows the parser up to
// the parser's first fault, which is as far as the parser builds a tree.
int nestingDepth(const std::string& text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string withoutJsonExceptionTag(const char* what) {
  std::string text = what;
  if (!text.empty() && text[0] == '[') {
    size_t end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}

nlohmann::json parseJsonText(const std::string& text) {
  if (nestingDepth(text, kDeepestJson) > kDeepestJson)
    throw JsonTextFault("JSON nests deeper than " + std::to_string(kDeepestJson) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // parse_error for the syntax, out_of_range for a number such as 1e400.
    throw JsonTextFault("malformed JSON: " + withoutJsonExceptionTag(e.what()));
  }
}

}  // namespace engine
