/*
 * Converts a Value to the kind a caller asks for and writes it as JSON. Each read switches on the
 * kind the variant holds, and a kind with no conversion gives zero, false or empty text. Const
 * lookups return references, so a miss refers to one of the shared constants below, and chained
 * lookups need no check in between. The non-const asArray and asDict change the value itself
 * instead.
 */
#include "engine/base/Value.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/base/NumberText.h"

namespace engine {
namespace {

const Value kNull;
const ValueVector kEmptyArray;
const ValueMap kEmptyDict;

// Recurses through arrays and dicts, so the whole tree is copied before toJson prints it.
nlohmann::json toJsonValue(const Value& v) {
  switch (v.getType()) {
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Integer: return v.asInt64();
    case Value::Type::Real: return v.asDouble();
    case Value::Type::String: return v.asString();
    case Value::Type::Array: {
      nlohmann::json a = nlohmann::json::array();
      for (auto& e : v.asArray()) a.push_back(toJsonValue(e));
      return a;
    }
    case Value::Type::Dict: {
      nlohmann::json o = nlohmann::json::object();
      for (auto& [k, e] : v.asDict()) o[k] = toJsonValue(e);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

bool Value::asBool() const {
  switch (getType()) {
    case Type::Bool: return std::get<bool>(data_);
    case Type::Integer: return std::get<int64_t>(data_) != 0;
    case Type::Real: return std::get<double>(data_) != 0;
    case Type::String: {
      const auto& s = std::get<std::string>(data_);
      // The words match exactly; other text counts by its leading number, so "2" is true while
      // "0.0" and "True" are false.
      return s == "true" || s == "YES" || s == "yes" || std::atof(s.c_str()) != 0;
    }
    default: return false;
  }
}

int64_t Value::asInt64() const {
  switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer: return std::get<int64_t>(data_);
    case Type::Real: return saturatedInt64(std::get<double>(data_));
    // Stops at the first character that is no digit: "1e3" gives 1 here but 1000 from asDouble.
    case Type::String: return std::strtoll(std::get<std::string>(data_).c_str(), nullptr, 10);
    default: return 0;
  }
}

int Value::asInt() const { return saturatedInt(asInt64()); }

double Value::asDouble() const {
  switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer: return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real: return std::get<double>(data_);
    case Type::String: return std::atof(std::get<std::string>(data_).c_str());
    default: return 0;
  }
}

std::string Value::asString() const {
  switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer: return std::to_string(std::get<int64_t>(data_));
    case Type::Real: {
      char buf[64];
      // %g keeps six significant digits, so 1234567.0 becomes "1.23457e+06" and does not read back
      // the same.
      snprintf(buf, sizeof buf, "%g", std::get<double>(data_));
      return buf;
    }
    case Type::String: return std::get<std::string>(data_);
    default: return "";
  }
}

const ValueVector& Value::asArray() const {
  return getType() == Type::Array ? std::get<ValueVector>(data_) : kEmptyArray;
}
const ValueMap& Value::asDict() const { return getType() == Type::Dict ? std::get<ValueMap>(data_) : kEmptyDict; }
ValueVector& Value::asArray() {
  // A value of another kind loses its contents here and becomes an empty array, which lets a null
  // Value be filled directly.
  if (getType() != Type::Array) data_ = ValueVector{};
  return std::get<ValueVector>(data_);
}
ValueMap& Value::asDict() {
  if (getType() != Type::Dict) data_ = ValueMap{};
  return std::get<ValueMap>(data_);
}

const Value& Value::operator[](const std::string& key) const {
  if (getType() != Type::Dict) return kNull;
  const auto& m = std::get<ValueMap>(data_);
  // find, unlike the map's own operator[], adds no entry for an absent key.
  auto it = m.find(key);
  return it == m.end() ? kNull : it->second;
}

bool Value::has(const std::string& key) const {
  // A key that holds null counts as present, which operator[] alone cannot tell from an absent
  // one.
  return getType() == Type::Dict && std::get<ValueMap>(data_).count(key) != 0;
}

std::string Value::toJson() const { return toJsonValue(*this).dump(); }

}  // namespace engine
