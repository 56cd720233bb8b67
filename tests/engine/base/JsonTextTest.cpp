// Outside JSON is parsed whole or refused with one fault, whatever the
// parser raised, and never nests deeper than the walks after it can follow.
#include "engine/base/JsonText.h"

#include <gtest/gtest.h>

using engine::JsonTextFault;
using engine::kDeepestJson;
using engine::parseJsonText;

namespace {

std::string nested(int levels, const std::string& inside = "1") {
  return std::string(size_t(levels), '[') + inside + std::string(size_t(levels), ']');
}

// The fault's text, or "" when the text parses.
std::string faultOf(const std::string& text) {
  try {
    parseJsonText(text);
    return "";
  } catch (const JsonTextFault& e) {
    return e.what();
  }
}

TEST(JsonText, RefusesTextPastTheDeepestNestingAndEveryParserFault) {
  const std::string objects = R"({"a":)" + nested(kDeepestJson - 2) + "}";
  // Brackets in strings, escaped quotes among them, nest nothing.
  const std::string quoted = nested(kDeepestJson, R"("[[{\"[[")");
  const struct {
    std::string text, fault;
  } cases[] = {
      {nested(kDeepestJson), ""},
      {objects, ""},
      {quoted, ""},
      {nested(kDeepestJson + 1), "JSON nests deeper than 256 levels"},
      {nested(100000), "JSON nests deeper than 256 levels"},
      {R"({"a": [1e400]})", "malformed JSON: number overflow parsing '1e400'"},
      {"[-1e400]", "malformed JSON: number overflow"},
      {R"({"a": 1,})", "malformed JSON: parse error at line 1, column 9"},
      {"", "malformed JSON: parse error"},
      {"\"\xff\"", "malformed JSON: parse error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const std::string fault = faultOf(c.text);
    if (c.fault.empty())
      EXPECT_EQ(fault, "");
    else
      EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
  }
}

}  // namespace
