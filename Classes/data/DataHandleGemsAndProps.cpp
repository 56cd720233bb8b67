// Gems, the currency, and the props they buy.
#include "data/DataHandle.h"

void DataHandle::purchaseGems(int n) {
  storeInfo[STORE_GEMS] += n;
  saveStringByKey(SAVE_STORE);
}

bool DataHandle::costGems(int n) {
  if (storeInfo[STORE_GEMS] < n) return false;
  storeInfo[STORE_GEMS] -= n;
  saveStringByKey(SAVE_STORE);
  return true;
}

bool DataHandle::isUnlockProps(ToolType tool) { return toolUnlockInfo[tool]; }

void DataHandle::unlockProps(ToolType tool, int n) {
  SaveGroup saving(*this);
  toolUnlockInfo[tool] = true;
  toolCountInfo[tool] += n;
  saveStringByKey(SAVE_TOOL_COUNT);
  saveStringByKey(SAVE_TOOL_UNLOCK);
}

void DataHandle::purchaseToolCount(ToolType tool, int n) {
  toolCountInfo[tool] += n;
  saveStringByKey(SAVE_TOOL_COUNT);
}

// The callers check the count first; a count below zero is still saved as is.
void DataHandle::spendToolCount(ToolType tool, int n) {
  toolCountInfo[tool] -= n;
  saveStringByKey(SAVE_TOOL_COUNT);
}
