#pragma once
// A reward handed to the player by the daily reward and the lucky spin:
// gems, or a number of one prop.
#include <string>

#include "node/BoardTypes.h"

struct Prize {
  ToolType tool = TOOL_NONE;  // TOOL_NONE: the amount is gems
  int amount = 0;
  const char* icon = "";

  bool isGems() const { return tool == TOOL_NONE; }
  // What the reward screens write beside the icon: "x5".
  std::string amountText() const { return "x" + std::to_string(amount); }
};

// Adds the prize to the player's gems or props (saved at once). An empty
// prize adds nothing.
void grantPrize(const Prize& prize);
