#pragma once
// The editor's spawn-mix panel: the kinds new blocks are drawn from, one row per kind and hit
// points, with their shares in percent. The NORMAL row always takes what the other rows leave
// of 100; when they ask for more than 100 every share shows red and nothing changes.

#include <string_view>
#include <vector>

#include "_GamePlay/_MapEditor/StageBlockInfo.h"
#include "engine/Sprite.h"

namespace game {

class EditorStageBlockController {
public:
    struct Row {
        StageBlockInfo info;
        engine::SpritePtr image;
        std::string shareText;  // what the share field shows
        bool removable = true;  // false for the NORMAL row
    };

    std::vector<StageBlockInfo> GetStageBlocks() const;
    // A row unless one of that kind and hit points exists (the colour is not compared).
    void CreateStageBlock(engine::SpritePtr sprite, EID id, EColor color, int hp, int percent, int etc);
    void CheckPersentValue();
    // The row's share field typed into; the NORMAL share follows.
    void BlockPersentChange(std::size_t row, std::string_view text);
    // A non-NORMAL row goes and gives its share back to the NORMAL row.
    void DestroyStageBlock(std::size_t row);

    const std::vector<Row>& Rows() const { return rows_; }
    bool SharesRed() const { return sharesRed_; }  // the other rows ask for more than 100

private:
    void SetShare(Row& row, int percent);

    std::vector<Row> rows_;
    bool sharesRed_ = false;
};

}  // namespace game
