#pragma once
// A JSON document as a host value, for answers typed in by automation
// (`host purchaseCallback {"productId":1,"result":1}`).
#include <nlohmann/json.hpp>

#include "engine/base/JsonValue.h"

using engine::valueFromJson;
