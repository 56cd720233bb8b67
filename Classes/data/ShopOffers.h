#pragma once
// The shop's price list: the four gem packs sold through the host store and
// the props sold for gems. Unknown ids have no offer (null).

struct GemPack {
  int id;               // the store's "productId", 1 - 4
  const char* gemsNum;  // gems on the label
  const char* costNum;  // price text
  const char* offer;    // bonus text
  const char* icon;
  int gemsCredited;  // what a bought pack adds: the shown gems plus the bonus
};

struct PropOffer {
  int tool;   // ToolType
  int price;  // in gems
  const char* icon;
  const char* name;
  const char* description;
};

constexpr int kPropsPerPurchase = 3;

const GemPack* findGemPack(int id);
const PropOffer* findPropOffer(int tool);
