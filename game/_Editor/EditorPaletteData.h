#pragma once
// The editor scene's palette data (assets/Editor/EditorPalette.json): the object groups, and per
// kind the colours and the number of hit-point pictures its lists offer. The special cells'
// spawn tables (SpecialTileItemData) and the tablet shapes (TabletContainer::StandardSizes) are
// the board's own. A missing or broken file is logged and the built-in palette (every kind in
// one group, one colour and one hit point, except where a kind's brush needs more) is used
// instead.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/ETileKind.h"

namespace game {

class SpriteContainer;

class EditorPaletteData {
public:
    // One toggle of the object palette: an object kind, a cell kind or the drop directions.
    struct Entry {
        enum class Kind { OBJECT, TILE, GRAVITY } kind = Kind::OBJECT;
        EID id = EID::NONE;
        ETileKind tile = ETileKind::NORMAL;
        EDirection direction = EDirection::DOWN;
        std::vector<EColor> colors;  // OBJECT only
        int hp = 1;                  // hit-point pictures per colour, OBJECT only
    };
    struct Group {
        std::string name;
        std::vector<Entry> entries;
        bool fixed = false;  // always shown (the cell kinds and drop directions), not opened by a button
    };
    std::vector<Group> groups;

    static constexpr const char* kAsset = "Editor/EditorPalette";
    // The asset, or the built-in palette (with the reason in *why) when it cannot be read.
    static EditorPaletteData Load(std::string* why = nullptr);
    static std::optional<EditorPaletteData> Parse(std::string_view text, std::string& error);
    static EditorPaletteData BuiltIn();

    // The editor's own sprite catalogue: the listed colours and hit points per kind (the
    // board's pictures), the cell kinds (one entry per kind) and the four drop directions
    // (DOWN, LEFT, RIGHT, UP).
    void FillCatalogue(SpriteContainer& catalogue) const;
};

}  // namespace game
