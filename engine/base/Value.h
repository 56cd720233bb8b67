#pragma once
// A dynamically typed value: null, bool, integer, real, string, array or
// dict. Property lists read into it and host messages carry it. Reading a
// value as another kind converts where a sensible conversion exists
// ("12" -> 12, 3.7 -> 3, true -> 1) and otherwise gives the zero value.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Array, Dict };

  Value() = default;
  Value(bool v) : data_(v) {}
  Value(int v) : data_(static_cast<int64_t>(v)) {}
  Value(int64_t v) : data_(v) {}
  Value(double v) : data_(v) {}
  Value(const char* v) : data_(std::string(v)) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(ValueVector v) : data_(std::move(v)) {}
  Value(ValueMap v) : data_(std::move(v)) {}

  Type getType() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return getType() == Type::Null; }
  bool isDict() const { return getType() == Type::Dict; }
  bool isArray() const { return getType() == Type::Array; }
  bool isString() const { return getType() == Type::String; }
  bool isNumber() const { return getType() == Type::Integer || getType() == Type::Real; }

  bool asBool() const;
  int asInt() const;
  int64_t asInt64() const;
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  std::string asString() const;

  // Empty containers for values of another kind.
  const ValueVector& asArray() const;
  const ValueMap& asDict() const;
  ValueVector& asArray();
  ValueMap& asDict();

  // Dict lookup; a null Value when absent or not a dict.
  const Value& operator[](const std::string& key) const;
  bool has(const std::string& key) const;

  bool operator==(const Value& o) const { return data_ == o.data_; }
  bool operator!=(const Value& o) const { return !(*this == o); }

  // Compact JSON, for logs and host messages.
  std::string toJson() const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
