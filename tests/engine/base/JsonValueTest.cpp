/*
 * Converts a parsed JSON document to an engine value and checks that integers keep their type,
 * nested members stay reachable and keys are written sorted.
 */
#include "engine/base/JsonValue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

TEST(JsonValue, TypedInAnswersBecomeEngineValues) {
  auto json = nlohmann::json::parse(R"({"productId":1,"result":1,"who":{"n":"x"},"l":[true,2.5,null]})");
  auto value = engine::valueFromJson(json);
  EXPECT_EQ(value["productId"].getType(), engine::Value::Type::Integer);
  EXPECT_EQ(value["who"]["n"].asString(), "x");
  EXPECT_EQ(value.toJson(), R"({"l":[true,2.5,null],"productId":1,"result":1,"who":{"n":"x"}})");
}
