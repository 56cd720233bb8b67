/*
 * Fills the notice's label with one of two fixed texts and closes the notice on its button; the
 * layout reader binds both by name, which has to happen before initPurchase so that there is a
 * label to write to.
 */
#include "layer/PurchaseResult.h"

#include "app/MemberDisplay.h"
#include "engine/io/BindMember.h"

engine::MenuCallback PurchaseResult::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  if (target == this && name == "touchOKBtn") return button(&PurchaseResult::touchOKBtn);
  return {};
}

bool PurchaseResult::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target == this && name == "mPurchaseResultLabel")
    return engine::bindMember(node, name, mPurchaseResultLabel, "Classes/layer/PurchaseResult");
  return false;
}

void PurchaseResult::initPurchase(bool success) {
  showText(mPurchaseResultLabel.get(), success ? "Purchase Successful!" : "Purchase Failed!");
}

// The notice closes silently.
void PurchaseResult::touchOKBtn(engine::Ref*) { disappear(); }
