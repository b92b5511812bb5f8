/*
 * Checks how the static build switches decide the test unlocks and the reported OS. Each test
 * writes the switches and the editor flag directly and then asks the accessors, which must reflect
 * the current values on every call.
 */
#include "_Module/DebugUtils.h"

#include <gtest/gtest.h>

#include "game/_Module/BuildSwitches.h"
#include "_Module/KorvUtils.h"

using namespace game::Korv_Tools::Utils;
using namespace game::Korv_Tools::Utils::DEBUG;

TEST(DebugUtils, ThisBuildIsAABWithTestUnlocksOffEverywhere) {
    BuildSwitches keep;
    EXPECT_EQ(DebugUtils::ModType(), MODTYPE::AAB);
    EXPECT_FALSE(KorvUtils::IsEditor());  // the desktop program is a player build by default
    for (bool editor : {false, true}) {
        KorvUtils::SetEditor(editor);
        EXPECT_FALSE(DebugUtils::StageOpenDebug());
        EXPECT_FALSE(DebugUtils::IsChestOpen());
    }
}

TEST(DebugUtils, UnlocksPerBuildType) {
    BuildSwitches keep;
    struct Case {
        MODTYPE mod;
        bool stageOpenDebug, isChestOpen;
        bool stageOpen, chestOpen;
    };
    // EDITOR follows both switches. DEBUG follows stageOpenDebug but keeps chests shut even with
    // isChestOpen set. APK opens stages whatever the switch says, so {APK, false, true} gives
    // stages open and chests shut. AAB ignores both switches.
    const Case cases[] = {
        {MODTYPE::EDITOR, true, true, true, true},   {MODTYPE::EDITOR, false, false, false, false},
        {MODTYPE::DEBUG, true, true, true, false},   {MODTYPE::DEBUG, false, true, false, false},
        {MODTYPE::APK, false, true, true, false},    {MODTYPE::APK, true, false, true, false},
        {MODTYPE::AAB, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mod)) + " " + std::to_string(c.stageOpenDebug) +
                     std::to_string(c.isChestOpen));
        DebugUtils::mod_type = c.mod;
        DebugUtils::stageOpenDebug = c.stageOpenDebug;
        DebugUtils::isChestOpen = c.isChestOpen;
        EXPECT_EQ(DebugUtils::StageOpenDebug(), c.stageOpen);
        EXPECT_EQ(DebugUtils::IsChestOpen(), c.chestOpen);
    }
}

TEST(DebugUtils, OsTypeIsTheConfiguredOneOnlyInTheEditor) {
    BuildSwitches keep;
    KorvUtils::SetEditor(true);
    EXPECT_EQ(DebugUtils::OsType(), OSTYPE::IOS);
    DebugUtils::os_type = OSTYPE::AOS;
    EXPECT_EQ(DebugUtils::OsType(), OSTYPE::AOS);
    // Configured as IOS on purpose: the AOS expected below then cannot come from os_type, only
    // from the platform.
    DebugUtils::os_type = OSTYPE::IOS;
    KorvUtils::SetEditor(false);
    EXPECT_EQ(DebugUtils::OsType(), OSTYPE::AOS);  // any other platform counts as Android
}
