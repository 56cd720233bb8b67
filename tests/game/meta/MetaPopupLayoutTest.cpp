// Every popup the level map opens reads fitted to the screen, binds all
// its members without a fault, sits at its drawing order and closes
// through the map's "actionFinishCallback".
#include "game/meta/MetaPopupFixture.h"
#include "layer/DailyRewardLayer.h"
#include "layer/LuckSpinLayer.h"
#include "layer/UnlockProps.h"
#include "social/FacebookLayer.h"
#include "support/LogCapture.h"

namespace {

// Runs one check over a table of popups: each row names a popup, opens it through its own show
// function and gives the drawing order it must have. The test follows the popup through its life,
// from reading the layout and fitting the panel, through "appear", to "disappear" and the report
// to the map. A popup added to the table gets the same check without further code.
struct MetaPopupCase {
  const char* name;
  std::function<engine::Node*(engine::Node*)> show;
  int zOrder;
};

// The lambdas bring show functions with different parameters and return types to one signature.
const MetaPopupCase kPopups[] = {
    {"DailyRewardLayer", [](engine::Node* map) { return DailyRewardLayer::show(map); }, 6},
    {"LuckSpinLayer", [](engine::Node* map) { return LuckSpinLayer::show(map); }, 6},
    {"UnlockProps", [](engine::Node* map) { return UnlockProps::show(map, TOOL_COLOR, 1); }, 6},
    {"FacebookLogin", [](engine::Node* map) { return FacebookLayer::showLogin(map); }, 3},
    {"FacebookLogout", [](engine::Node* map) { return FacebookLayer::showLogout(map); }, 3},
};

class MetaPopupLayoutTest : public MetaPopupFixture, public ::testing::WithParamInterface<MetaPopupCase> {};

}  // namespace

TEST_P(MetaPopupLayoutTest, OpensFittedBindsCleanlyAndClosesThroughTheMap) {
  const MetaPopupCase& c = GetParam();
  // The frame size is set before the popup opens, because the content is fitted to it then.
  view->setFrameSize(720, 1280);  // a narrow phone: content shrinks to 0.9
  // Has to exist before show, as binding faults are logged while the layout is read.
  LogCapture log;
  engine::Node* popup = c.show(map.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(log.errors, std::vector<std::string>{});
  EXPECT_EQ(popup->getParent(), map.get());
  EXPECT_EQ(popup->getLocalZOrder(), c.zOrder);
  engine::Node* panel = popup->findDescendant([](engine::Node* n) { return n->getTag() == popup::kContentPanelTag; });
  ASSERT_NE(panel, nullptr);
  wait(0.5f);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.9f) << "\"appear\" must not undo the fit";

  ASSERT_TRUE(popup::disappear(popup));
  wait(0.5f);
  EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(MapPopups, MetaPopupLayoutTest, ::testing::ValuesIn(kPopups),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(MetaPopupFixture, WithoutAnOwnerNothingOpens) {
  EXPECT_EQ(DailyRewardLayer::show(nullptr), nullptr);
  EXPECT_EQ(LuckSpinLayer::show(nullptr), nullptr);
  EXPECT_EQ(UnlockProps::show(nullptr, TOOL_BOMB, 1), nullptr);
  EXPECT_EQ(FacebookLayer::showLogin(nullptr), nullptr);
  // The stored gems would be 5 if the day 1 reward had been granted before the owner was checked.
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0) << "no daily reward is taken without its popup";
}
