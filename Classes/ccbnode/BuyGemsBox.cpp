/*
 * Fills one gem pack's box from its offer record and turns a press of its button into a purchase
 * request to the host. setBuyBoxId copies the pack's texts and picture and keeps its id, which
 * buyGems later sends as the product id. An id of 0 stands for no pack, and the button then only
 * makes its click sound.
 */
#include "ccbnode/BuyGemsBox.h"

#include "app/BindingTables.h"
#include "app/HostBridge.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"

namespace {
constexpr const char* kSource = "Classes/ccbnode/BuyGemsBox";
}  // namespace

engine::MenuCallback BuyGemsBox::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<BuyGemsBox> buttons = {{"buyGems", &BuyGemsBox::buyGems}};
  return buttons.resolve(this, target, name);
}

bool BuyGemsBox::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<BuyGemsBox> members(kSource, {
                                                            member("gemsNum", &BuyGemsBox::gemsNum),
                                                            member("costNum", &BuyGemsBox::costNum),
                                                            member("mOfferSp", &BuyGemsBox::mOfferSp),
                                                            member("mGemsSp", &BuyGemsBox::mGemsSp),
                                                        });
  return members.assign(this, target, name, node);
}

void BuyGemsBox::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  // The sparkle follows the box while the shop's panel scales in.
  engine::Node* sparkle = findDescendant([](engine::Node* n) { return n->getTag() == kParticleTag; });
  // The cast gives null both for a missing node and for one of another type, so a layout without
  // the sparkle still loads.
  if (auto* particles = dynamic_cast<engine::ParticleSystem*>(sparkle))
    particles->setPositionType(engine::ParticlePositionType::Relative);
}

void BuyGemsBox::setBuyBoxId(int id) {
  const GemPack* pack = findGemPack(id);
  if (!pack) {
    engine::logError("BuyGemsBox: no gem pack %d", id);
    // Clearing the id keeps a box that held pack 2 from selling it after a failed lookup.
    boxId = 0;
    return;
  }
  boxId = id;
  gemsText = pack->gemsNum;
  costText = pack->costNum;
  offerText = pack->offer;
  showText(gemsNum.get(), gemsText);
  showText(costNum.get(), costText);
  showText(mOfferSp.get(), offerText);
  showPicture(mGemsSp.get(), pack->icon);
}

void BuyGemsBox::buyGems(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  if (boxId == 0) return;
  // The pack goes out by its id as text, so pack 3 is productId "3". No gems are added here.
  HostBridge::send("purchase", engine::ValueMap{{"productId", std::to_string(boxId)},
                                                {"to_be_called", "purchaseCallback"},
                                                {"to_group", "BuyGemsBox"}});
  // The listener is optional, and a press on a box without a pack returns before reaching it.
  if (onPurchaseAsked) onPurchaseAsked();
}
