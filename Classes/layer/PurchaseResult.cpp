/*
 * Shows one of two fixed texts for a purchase's outcome and closes when the OK button is touched.
 */
#include "layer/PurchaseResult.h"

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"

engine::MenuCallback PurchaseResult::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<PurchaseResult> buttons = {{"touchOKBtn", &PurchaseResult::touchOKBtn}};
  return button(buttons, target, name);
}

bool PurchaseResult::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<PurchaseResult> members(
      "Classes/layer/PurchaseResult", {member("mPurchaseResultLabel", &PurchaseResult::mPurchaseResultLabel)});
  return members.assign(this, target, name, node);
}

// Writes into the label that assignMember binds, so call it after the layout has been read; a
// later call replaces the text.
void PurchaseResult::initPurchase(bool success) {
  showText(mPurchaseResultLabel.get(), success ? "Purchase Successful!" : "Purchase Failed!");
}

// The notice closes silently.
void PurchaseResult::touchOKBtn(engine::Ref*) { disappear(); }
