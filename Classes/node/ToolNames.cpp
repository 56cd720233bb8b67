/*
 * Picks a fixed string literal for each prop type, so callers never free the result.
 */
#include "node/ToolNames.h"

const char* toolAnalyticsName(int toolType) {
  switch (toolType) {
    case TOOL_HAMMER: return "ChuiZi";
    case TOOL_COLUMN: return "OneColumn";
    case TOOL_ROW: return "OneRow";
    case TOOL_BOMB: return "Bomb";
    case TOOL_COLOR: return "ColorCandy";
    default: return "";
  }
}
