#pragma once
// nlohmann's JSON tree as an engine Value: layout custom properties, host
// answers typed in by automation. It recurses: the trees it is given come
// from parseJsonText (JsonText.h), which bounds how deep they nest.
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Value.h"

namespace engine {

Value valueFromJson(const nlohmann::json& json);

}  // namespace engine
