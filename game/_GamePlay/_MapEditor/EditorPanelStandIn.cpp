/*
 * Stores the stage settings in plain vectors and applies the panels' rules as each value is set.
 * Every change to the spawn rows ends in CheckPersentValue, which recomputes the NORMAL share from
 * the others. The getters derive what the model reads: NORMAL is expanded per colour and the
 * sections are sorted, while the stored lists keep their insertion order.
 */
#include "_GamePlay/_MapEditor/EditorPanelStandIn.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

EditorPanelStandIn::EditorPanelStandIn() {
    // The starting NORMAL row has share 0 until a row method first runs CheckPersentValue.
    rows_.push_back({BlockInfo(EID::NORMAL, EColor::RED, 1, 0), 0});
}

void EditorPanelStandIn::SetStageBlock(EID id, EColor color, int hp, int percent, int etc) {
    // Colour is not part of a row's identity. A second call with the same kind and hit points
    // leaves the listed row's colour, share and etc value as they were.
    const bool listed = std::any_of(rows_.begin(), rows_.end(), [&](const StageBlockInfo& r) {
        return r.blockInfo.ID == id && r.blockInfo.HP == hp;
    });
    if (!listed) rows_.push_back({BlockInfo(id, color, hp, etc), percent});
    CheckPersentValue();
}

void EditorPanelStandIn::SetStageBlockShare(EID id, int hp, int percent) {
    for (auto& r : rows_)
        if (r.blockInfo.ID == id && r.blockInfo.ID != EID::NORMAL && r.blockInfo.HP == hp) r._isPersent = percent;
    CheckPersentValue();
}

void EditorPanelStandIn::RemoveStageBlock(EID id, int hp) {
    if (id == EID::NORMAL) return;
    std::erase_if(rows_, [&](const StageBlockInfo& r) { return r.blockInfo.ID == id && r.blockInfo.HP == hp; });
    CheckPersentValue();
}

void EditorPanelStandIn::CheckPersentValue() {
    // Other rows of 30 and 25 leave NORMAL 45. Rows of 30 and 80 give -10, and NORMAL keeps its
    // previous share.
    int rest = 100;
    for (const auto& r : rows_)
        if (r.blockInfo.ID != EID::NORMAL) rest -= r._isPersent;
    if (rest < 0) return;  // the window tints the shares red; nothing changes
    for (auto& r : rows_)
        if (r.blockInfo.ID == EID::NORMAL) r._isPersent = rest;
}

std::vector<StageBlockInfo> EditorPanelStandIn::GetStageBlock_Debug() const {
    std::vector<StageBlockInfo> out;
    for (const auto& r : rows_) {
        if (r.blockInfo.ID != EID::NORMAL) {
            out.push_back(r);
            continue;
        }
        // NORMAL becomes one row per colour with an equal part of the share: 100 over 4 colours
        // gives 25 each. With a colour count of 0 it adds no rows and the division is never
        // reached.
        for (int c = 0; c < blockCount_; ++c)
            out.push_back({BlockInfo(EID::NORMAL, static_cast<EColor>(c), r.blockInfo.HP, r.blockInfo.ETC),
                           r._isPersent / blockCount_});
    }
    return out;
}

void EditorPanelStandIn::SetMission(EID id, EColor color, int count) {
    // Dropping the colour before the search lets a later call find the same mission whatever
    // colour it passes.
    if (id != EID::NORMAL) color = EColor::NONE;
    const auto it = std::find_if(missions_.begin(), missions_.end(),
                                 [&](const MissionInfo& m) { return m.eID == id && m.eColor == color; });
    if (it != missions_.end()) {
        if (count == 0)
            missions_.erase(it);
        else
            it->MissionCount = count;
        return;
    }
    if (count != 0) missions_.push_back({id, color, count});
}

void EditorPanelStandIn::SetMultiMapSetting(int code, int order) {
    if (code < 0 || code > 99) {
        engine::Log::Info("Fail intValue");
        return;
    }
    // Each digit of the code must be 0 to 2, which leaves nine codes: 21 passes, 13 is refused for
    // its units digit.
    if (code / 10 > 2 || code % 10 > 2) return;  // no such section
    const auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.code == code; });
    if (it != sections_.end())
        it->order = order;
    else
        sections_.push_back({code, order});
    SectionsChanged();
}

void EditorPanelStandIn::SwitchSectionOff(int code) {
    std::erase_if(sections_, [&](const Section& s) { return s.code == code; });
    SectionsChanged();
}

std::vector<int> EditorPanelStandIn::GetMultiMap() const {
    // The panel lists its nine sections column by column (code order); equal orders keep it.
    std::vector<Section> used = sections_;
    std::stable_sort(used.begin(), used.end(), [](const Section& a, const Section& b) { return a.code < b.code; });
    // This sort must be stable and come second. Codes 12 and 1 with order 1 and code 20 with order
    // 0 come out as 20, 1, 12.
    std::stable_sort(used.begin(), used.end(), [](const Section& a, const Section& b) { return a.order < b.order; });
    std::vector<int> codes;
    for (const auto& s : used) codes.push_back(s.code);
    return codes;
}

void EditorPanelStandIn::SectionsChanged() {
    // The callback is optional, so the panel also works with no listener attached.
    if (onSectionsChanged) onSectionsChanged();
}

}  // namespace game
