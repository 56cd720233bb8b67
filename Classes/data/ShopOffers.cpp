/*
 * Holds the two price tables and looks an offer up by pack id or by prop type. The returned
 * pointers lead into constant tables, so they stay valid for the whole run and must not be freed.
 */
#include "data/ShopOffers.h"

#include "node/BoardTypes.h"

namespace {

// The texts are only for display; gemsCredited is a separate number and must be changed along with
// them: "500" and "+150" go with 650.
constexpr GemPack kGemPacks[] = {
    {1, "100", "0.99", "+10", "ui/images/buyJewel/gems1.png", 110},
    {2, "300", "2.99", "+60", "ui/images/buyJewel/gems2.png", 360},
    {3, "500", "4.99", "+150", "ui/images/buyJewel/gems3.png", 650},
    {4, "1500", "14.99", "+750", "ui/images/buyJewel/gems4.png", 2250},
};

// Each prop may appear once, since the lookup returns the first match.
constexpr PropOffer kPropOffers[] = {
    {TOOL_HAMMER, 60, "ui/images/play/remove_only_one.png", "Clamp", "Removes only one candy"},
    {TOOL_COLUMN, 120, "ui/images/play/remove_one_column.png", "ToolName", "Removes all candy on one column"},
    {TOOL_ROW, 120, "ui/images/play/remove_one_row.png", "ToolName", "Removes all candy on one row"},
    {TOOL_BOMB, 150, "ui/images/play/remove3x3.png", "Bomb", "Removes 9 candy nearby"},
    {TOOL_COLOR, 160, "ui/images/play/remove_same_color.png", "Magic Candy", "Removes all candy of one type"},
};

}  // namespace

const GemPack* findGemPack(int id) {
  for (const GemPack& pack : kGemPacks)
    if (pack.id == id) return &pack;
  return nullptr;
}

const PropOffer* findPropOffer(int tool) {
  for (const PropOffer& offer : kPropOffers)
    if (offer.tool == tool) return &offer;
  return nullptr;
}
