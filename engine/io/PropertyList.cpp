/*
 * Turns the XML of a property list into a tree of Values. The file version fetches the text and
 * hands it to the string version, which parses it, checks for a <plist> root and converts the
 * first element inside it recursively. The first fault stops the conversion and is kept with its
 * node, whose offset then gives the place named in the log line. A failure yields a null Value,
 * not the part converted so far.
 */
#include "engine/io/PropertyList.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/XmlSource.h"

namespace engine {
namespace {

// Deeper nesting than any content needs; the bound keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 200;

// Why a conversion stopped and the node to blame, whose offset in the text locates the error.
struct Fault {
  std::string what;
  pugi::xml_node where;
};

class PlistConverter {
 public:
  // The element name picks the conversion. The top value has depth 0 and each dict or array passes
  // depth + 1 to its contents, so a value at depth 200 is still converted and one at 201 is
  // refused.
  bool convert(pugi::xml_node node, Value& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth), node);
    std::string name = node.name();
    if (name == "dict") return convertDict(node, out, depth);
    if (name == "array") return convertArray(node, out, depth);
    if (name == "string" || name == "date") {
      out = Value(std::string(node.text().get()));
      return true;
    }
    if (name == "data") {
      std::string text;
      // Line breaks and indentation inside the element are dropped; the base64 characters are kept
      // as they are, not decoded.
      for (const char* c = node.text().get(); *c; ++c) {
        if (!std::strchr(" \t\r\n", *c)) text += *c;
      }
      out = Value(text);
      return true;
    }
    if (name == "integer") return convertInteger(node, out);
    if (name == "real") return convertReal(node, out);
    if (name == "true" || name == "false") {
      out = Value(name == "true");
      return true;
    }
    return fail("unexpected element <" + name + ">", node);
  }

  const Fault& fault() const { return fault_; }

 private:
  bool fail(std::string what, pugi::xml_node where) {
    fault_ = {std::move(what), where};
    return false;
  }

  bool convertDict(pugi::xml_node node, Value& out, int depth) {
    ValueMap map;
    // Each round consumes a key and its value: `key` is moved onto the value at the end, and the
    // loop's own step then goes past it.
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
      if (key.type() != pugi::node_element) continue;
      if (std::strcmp(key.name(), "key") != 0) {
        return fail("expected <key> in <dict>, found <" + std::string(key.name()) + ">", key);
      }
      // Whitespace between elements is kept as text nodes by the parse flags, so the next sibling
      // of a key is often indentation and not its value.
      pugi::xml_node value = key.next_sibling();
      while (value && value.type() != pugi::node_element) value = value.next_sibling();
      if (!value) return fail("key '" + std::string(key.text().get()) + "' has no value", key);
      // Converts straight into the map's slot, so a repeated key overwrites the earlier value.
      if (!convert(value, map[key.text().get()], depth + 1)) return false;
      key = value;
    }
    out = Value(std::move(map));
    return true;
  }

  bool convertArray(pugi::xml_node node, Value& out, int depth) {
    ValueVector items;
    for (pugi::xml_node item : node.children()) {
      if (item.type() != pugi::node_element) continue;
      // The slot is added first and filled in place; nested arrays build their own vectors, so the
      // reference to it stays valid.
      items.emplace_back();
      if (!convert(item, items.back(), depth + 1)) return false;
    }
    out = Value(std::move(items));
    return true;
  }

  bool convertInteger(pugi::xml_node node, Value& out) {
    const char* text = node.text().get();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would otherwise
    // refuse a good number. "12 " gives 12, while "", "12px" and "9223372036854775808" (one over
    // the largest) fail.
    errno = 0;
    long long number = std::strtoll(text, &end, 10);
    if (end == text || !onlySpaceFrom(end) || errno == ERANGE) {
      return fail("'" + std::string(text) + "' is not an integer", node);
    }
    out = Value(static_cast<int64_t>(number));
    return true;
  }

  bool convertReal(pugi::xml_node node, Value& out) {
    const char* text = node.text().get();
    char* end = nullptr;
    double number = std::strtod(text, &end);
    // The whole text must be used up, trailing blanks aside: "2e3" gives 2000, "2e3x" fails.
    if (end == text || !onlySpaceFrom(end)) return fail("'" + std::string(text) + "' is not a number", node);
    out = Value(number);
    return true;
  }

  // The test for the end comes first because strchr also finds the terminating zero, and the loop
  // would run past the text.
  static bool onlySpaceFrom(const char* c) {
    while (*c && std::strchr(" \t\r\n", *c)) ++c;
    return *c == '\0';
  }

  Fault fault_;
};

}  // namespace

Value readPropertyList(const std::string& path) {
  auto text = FileUtils::getInstance()->readFile(path);
  if (!text) {
    logError("PropertyList: cannot read '%s': file not found", path.c_str());
    return Value();
  }
  return readPropertyListFromString(*text, path);
}

Value readPropertyListFromString(const std::string& xml, const std::string& sourceName) {
  pugi::xml_document doc;
  // Keeps whitespace-only text, so <string> </string> reads as a space.
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    logError("PropertyList: '%s' is malformed: %s at %s", sourceName.c_str(), parsed.description(),
             describeXmlOffset(xml, parsed.offset).c_str());
    return Value();
  }
  pugi::xml_node root = doc.document_element();
  // Skips the whitespace text that usually comes before the value.
  pugi::xml_node top = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  if (std::strcmp(root.name(), "plist") != 0 || !top) {
    logError("PropertyList: '%s' is malformed: expected <plist> holding one value", sourceName.c_str());
    return Value();
  }
  PlistConverter converter;
  Value result;
  if (!converter.convert(top, result, 0)) {
    const Fault& fault = converter.fault();
    logError("PropertyList: '%s' is malformed: %s at %s", sourceName.c_str(), fault.what.c_str(),
             describeXmlOffset(xml, fault.where.offset_debug()).c_str());
    return Value();
  }
  return result;
}

}  // namespace engine
