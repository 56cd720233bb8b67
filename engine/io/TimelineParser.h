#pragma once
// Reads the "timelines" array of a layout document. A malformed timeline,
// track, key or callback is skipped after one error line; the rest stays.
// Tracks name their node by id and are linked to nodes by the reader.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/io/Timeline.h"

namespace engine {

TimelineList parseTimelines(const nlohmann::json& document, const std::string& file);

}  // namespace engine
