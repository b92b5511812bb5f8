#pragma once
// The special-tile panel: the spawn table of the chosen special cell (its extra value), one row
// per piece with its share. A share typed here changes the scene's table itself, for every
// later use in the scene (test play included); it is written to no file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "_GamePlay/SpecialItemStatus.h"
#include "engine/Sprite.h"

namespace game {

class EditorToggleManager;

class EditorSpecialTileItemController {
public:
    struct Row {
        std::shared_ptr<SpecialItemStatus> item;  // the table's own row
        engine::SpritePtr image;
        std::string percentText;
        bool shown = false;
    };

    explicit EditorSpecialTileItemController(EditorToggleManager& hub) : hub_(hub) {}

    void ChangeItem(int etc);  // shows table etc; an unknown table shows no row
    void CreateItem() { rows_.emplace_back(); }
    // Every row of the shown table holding that very piece takes the share.
    void ChangeValue(const BlockInfo* blockInfo, int percent);
    // The row's field typed into (text that does not parse is 0).
    void ChangeValue(std::size_t row, std::string_view text);

    int EtcValue() const { return _etcValue; }
    const std::vector<Row>& Rows() const { return rows_; }

private:
    EditorToggleManager& hub_;
    int _etcValue = 0;
    std::vector<Row> rows_;
};

}  // namespace game
