/*
 * Checks that toggles sharing a ToggleGroup stay exclusive, whether they are changed by code or by
 * a click, and which events that raises. SetUp builds three toggles in one group, and their
 * listeners write to a shared log, index first, then + for on or - for off. The order of the log
 * is therefore the order of the events.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using namespace engine;
using namespace engine::ui;

namespace {
class ToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = UiFactory::MakeCanvas("c");
        group = canvas->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The toggles are 80 high and 200 apart, so a press on one cannot land on another.
            Toggle* t = UiFactory::MakeToggle(canvas->gameObject(), "T" + std::to_string(i), "", {300, 80},
                                              {0, 200.0f * static_cast<float>(i)}, group);
            t->onValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(ToggleTest, ChangesByCodeFireTheEventAndKeepTheGroupExclusive) {
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // The toggle that loses its place reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    toggles[2]->SetIsOn(true);  // no change, no event
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 3u);
    // The silent change still enforces the group: toggle 2 went off without an entry in the log.
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_TRUE(toggles[1]->graphic->gameObject()->activeSelf());  // the check mark follows
}

TEST_F(ToggleTest, AClickOnTheOnToggleOfAGroupKeepsItOnUnlessSwitchingOffIsAllowed) {
    toggles[1]->SetIsOn(true);
    log.clear();
    ASSERT_TRUE(UiInspect::Press("T1"));
    rt().Step();
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    ASSERT_TRUE(UiInspect::Press("T1"));
    rt().Step();
    EXPECT_FALSE(toggles[1]->isOn());
    ASSERT_TRUE(UiInspect::Press("T0"));
    rt().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"1-", "0+"}));
}
