#pragma once
// JSON text from outside the program (content files, host answers, script
// values) into nlohmann's tree. The parser keeps its own stack, but whatever
// walks the tree after it (our conversions, copies, comparisons, the Values
// it becomes) recurses, so text nesting deeper than kDeepestJson is refused
// before it is parsed. Every fault of the text, whichever exception the
// parser raised for it, comes out as one JsonTextFault.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Far deeper than any of our files or answers nest.
constexpr int kDeepestJson = 256;

// what(): "malformed JSON: ..." or "JSON nests deeper than ... levels",
// ready to follow the name of the source in its error line.
class JsonTextFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

nlohmann::json parseJsonText(const std::string& text);

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
std::string withoutJsonExceptionTag(const char* what);

}  // namespace engine
