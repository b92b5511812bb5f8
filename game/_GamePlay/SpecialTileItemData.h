#pragma once
// The special cells' spawn tables as data (assets/Settings/SpecialTileItemList.json), read by
// every scene that builds a board (the stage and the editor) into its SpecialTileItemList:
//
//   { "specialItemLists": [                       // table i is SpecialTileValue i
//       { "specialItemStatuses": [
//           { "blockInfo": {"ID": "GIFTBOX", "color": "NONE", "HP": 1, "ETC": 0}, "persent": 30 } ] } ] }
//
// ID and color are the names of EID and EColor (color, HP and ETC may be left out: NONE, 1
// and 0); persent is the row's weight out of 100 (0 when left out). A broken or missing file is
// logged naming the field, and no table is used: every special cell then takes the stage's
// plain pick.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_GamePlay/SpecialItemStatus.h"

namespace game {

class SpecialTileItemList;

class SpecialTileItemData {
public:
    std::vector<std::vector<SpecialItemStatus>> tables;

    static constexpr const char* kAsset = "Settings/SpecialTileItemList";
    // The asset, or no tables (with the reason in *why) when it cannot be read.
    static SpecialTileItemData Load(std::string* why = nullptr);
    static std::optional<SpecialTileItemData> Parse(std::string_view text, std::string& error);

    // Replaces the scene's tables with new rows of these.
    void Fill(SpecialTileItemList& lists) const;
};

}  // namespace game
