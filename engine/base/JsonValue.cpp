/*
 * Copies a JSON tree into engine values by recursion, one call per node, so the depth of the stack
 * follows the nesting of the input. Signed and unsigned integers both end up as int64_t, while
 * floats stay doubles.
 */
#include "engine/base/JsonValue.h"

#include <nlohmann/json.hpp>

namespace engine {

Value valueFromJson(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::boolean: return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return json.get<int64_t>();
    case nlohmann::json::value_t::number_float: return json.get<double>();
    case nlohmann::json::value_t::string: return json.get<std::string>();
    case nlohmann::json::value_t::array: {
      ValueVector items;
      for (const auto& item : json) items.push_back(valueFromJson(item));
      return items;
    }
    case nlohmann::json::value_t::object: {
      // Named containers keep the kind even when empty: {} becomes an empty dict, not null.
      ValueMap fields;
      for (const auto& [key, item] : json.items()) fields[key] = valueFromJson(item);
      return fields;
    }
    // JSON null lands here, as do the library's binary and discarded kinds.
    default: return Value();
  }
}

}  // namespace engine
