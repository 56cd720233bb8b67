/*
 * Adds a prize to the gem or the prop count, depending on its tool.
 */
#include "data/Prize.h"

#include "data/DataHandle.h"

void grantPrize(const Prize& prize) {
  // Stops negative amounts too, so a grant never lowers a count.
  if (prize.amount <= 0) return;
  DataHandle* data = DataHandle::getInstance();
  if (prize.isGems())
    data->purchaseGems(prize.amount);
  else
    data->purchaseToolCount(prize.tool, prize.amount);
}
