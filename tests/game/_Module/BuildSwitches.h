/*
 * Saves five process-wide values when it is constructed and writes them back when it is destroyed,
 * so a test declares one before its first change and gets the old values back even when an ASSERT
 * leaves it early.
 */
#pragma once
// Restores the build switches and the editor flag that a test changes.

#include "_Module/DebugUtils.h"
#include "_Module/KorvUtils.h"

class BuildSwitches {
public:
    using DebugUtils = game::Korv_Tools::Utils::DEBUG::DebugUtils;
    BuildSwitches()
        : mod_(DebugUtils::mod_type),
          os_(DebugUtils::os_type),
          stageOpen_(DebugUtils::stageOpenDebug),
          chestOpen_(DebugUtils::isChestOpen),
          editor_(game::Korv_Tools::Utils::KorvUtils::IsEditor()) {}
    ~BuildSwitches() {
        DebugUtils::mod_type = mod_;
        DebugUtils::os_type = os_;
        DebugUtils::stageOpenDebug = stageOpen_;
        DebugUtils::isChestOpen = chestOpen_;
        game::Korv_Tools::Utils::KorvUtils::SetEditor(editor_);
    }
    // A copy would write the saved values back a second time, over changes made in between.
    BuildSwitches(const BuildSwitches&) = delete;
    BuildSwitches& operator=(const BuildSwitches&) = delete;

private:
    game::Korv_Tools::Utils::DEBUG::MODTYPE mod_;
    game::Korv_Tools::Utils::DEBUG::OSTYPE os_;
    bool stageOpen_, chestOpen_, editor_;
};
