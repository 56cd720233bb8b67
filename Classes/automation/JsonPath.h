#pragma once
// Looks up "a.b[2].c" (or "a.b.2.c", with an optional leading "$.") in a
// JSON document. Null when the path leads nowhere.
#include <string>

#include <nlohmann/json.hpp>

const nlohmann::json* findJsonPath(const nlohmann::json& root, const std::string& path);
