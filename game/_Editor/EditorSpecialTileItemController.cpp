/*
 * Fills a list of display rows from the spawn table the hub finds for one special cell, and writes
 * typed shares back through the rows' shared pointers, so an edit lands in the table itself.
 * ChangeItem has to run first, because both ChangeValue forms act on shown rows only.
 */
#include "_Editor/EditorSpecialTileItemController.h"

#include "_Editor/EditorInput.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"

namespace game {

void EditorSpecialTileItemController::ChangeItem(int etc) {
    _etcValue = etc;
    std::vector<std::shared_ptr<SpecialItemStatus>> table;
    if (const SpecialTileItemList* lists = hub_.SpecialTiles())
        if (auto items = lists->GetSpecialItems(etc)) table = std::move(*items);
    while (rows_.size() < table.size()) CreateItem();
    // The list only grows. Rows beyond the table's end are hidden but keep their old item, so
    // shown must be tested before item is used.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        r.shown = i < table.size();
        if (!r.shown) continue;
        r.item = table[i];
        r.image = r.item ? hub_.GetSptieContainer(r.item->blockInfo) : nullptr;
        r.percentText = r.item ? std::to_string(r.item->persent) : "0";
    }
}

void EditorSpecialTileItemController::ChangeValue(const BlockInfo* blockInfo, int percent) {
    for (Row& r : rows_)
        if (r.shown && r.item && &r.item->blockInfo == blockInfo) {
            r.item->persent = percent;
            r.percentText = std::to_string(percent);
        }
}

void EditorSpecialTileItemController::ChangeValue(std::size_t row, std::string_view text) {
    if (row >= rows_.size() || !rows_[row].shown || !rows_[row].item) return;
    // Copied first, because the ChangeValue call below rewrites percentText from the number, and
    // text may be a view of that very string.
    const std::string typed(text);
    ChangeValue(&rows_[row].item->blockInfo, EditorInput::ToInt(text));
    rows_[row].percentText = typed;
}

}  // namespace game
