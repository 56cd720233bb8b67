#pragma once
// Reads the "timelines" array of a layout document. A malformed timeline,
// track, key or callback is skipped after one error line; the rest stays.
// Tracks name their node by id and are linked to nodes by the reader.
#include "engine/io/Timeline.h"

namespace engine {

class LayoutFields;

// `document` is the whole layout document.
TimelineList parseTimelines(const LayoutFields& document);

}  // namespace engine
