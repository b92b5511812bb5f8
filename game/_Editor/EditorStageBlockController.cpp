/*
 * Holds the block kinds of a stage and rebalances their shares after each edit, with the NORMAL
 * row absorbing the remainder. Creating, typing and removing each change one row and then call
 * CheckPersentValue.
 */
#include "_Editor/EditorStageBlockController.h"

#include <algorithm>
#include <string>

#include "_Editor/EditorInput.h"

namespace game {

std::vector<StageBlockInfo> EditorStageBlockController::GetStageBlocks() const {
    std::vector<StageBlockInfo> out;
    for (const auto& r : rows_) out.push_back(r.info);
    return out;
}

void EditorStageBlockController::CreateStageBlock(engine::SpritePtr sprite, EID id, EColor color, int hp,
                                                  int percent, int etc) {
    const bool listed = std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) {
        return r.info.blockInfo.ID == id && r.info.blockInfo.HP == hp;
    });
    if (listed) return;
    Row row{{BlockInfo(id, color, hp, etc), 0}, std::move(sprite), {}, id != EID::NORMAL};
    SetShare(row, percent);
    rows_.push_back(std::move(row));
    CheckPersentValue();
}

void EditorStageBlockController::SetShare(Row& row, int percent) {
    row.info._isPersent = percent;
    row.shareText = std::to_string(percent);
}

void EditorStageBlockController::CheckPersentValue() {
    // Other rows at 30 and 25 give NORMAL 45. At 70 and 40 the rest is -10, so the flag goes up
    // and NORMAL keeps its last share; exactly 100 gives NORMAL 0 without red.
    int rest = 100;
    for (const auto& r : rows_)
        if (r.info.blockInfo.ID != EID::NORMAL) rest -= r.info._isPersent;
    sharesRed_ = rest < 0;
    if (sharesRed_) return;
    for (auto& r : rows_)
        if (r.info.blockInfo.ID == EID::NORMAL) SetShare(r, rest);
}

void EditorStageBlockController::BlockPersentChange(std::size_t row, std::string_view text) {
    if (row >= rows_.size()) return;
    // A number typed into the NORMAL row lasts only until the check, which overwrites it unless
    // the shares are red.
    rows_[row].info._isPersent = EditorInput::ToInt(text);
    rows_[row].shareText = std::string(text);
    CheckPersentValue();
}

void EditorStageBlockController::DestroyStageBlock(std::size_t row) {
    if (row >= rows_.size() || !rows_[row].removable) return;
    // Zeroing the share lets the check pass it on while the row is still listed: removing the 30
    // from 30 and 25 lifts NORMAL from 45 to 75.
    SetShare(rows_[row], 0);
    CheckPersentValue();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace game
