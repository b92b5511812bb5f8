/*
 * Turns the palette JSON into groups of entries, and the entries into sprite lists. Load reads the
 * asset and passes its text to Parse, which stops at the first fault it reports and returns no
 * partial palette; Load then falls back to BuiltIn. The helpers put the JSON path of the fault
 * into the error text, which Load logs and copies to its caller. FillCatalogue works from the
 * groups alone, so a parsed and a built-in palette are treated alike.
 */
#include "_Editor/EditorPaletteData.h"

#include <nlohmann/json.hpp>

#include "_Module/EnumNames.h"
#include "_Module/SpriteContainer.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

namespace {

using nlohmann::json;

// Looks an enumerator up by its name. On success only out is written, on failure only error, so
// the caller's default survives a bad name.
template <class E>
bool NameTo(const json& j, const std::string& where, E& out, std::string& error) {
    if (!j.is_string()) {
        error = where + ": expected a name";
        return false;
    }
    const auto v = EnumNames::FromName<E>(j.get<std::string>());
    if (!v) {
        error = where + ": unknown name '" + j.get<std::string>() + "'";
        return false;
    }
    out = *v;
    return true;
}

// Both bounds are inclusive. The value is compared as long long before it is narrowed to int, so a
// number too large for an int is refused instead of wrapping. A value written as 3.0 is refused
// too, since the parser stores it as a float.
bool IntIn(const json& j, const std::string& where, int lo, int hi, int& out, std::string& error) {
    if (!j.is_number_integer() || j.get<long long>() < lo || j.get<long long>() > hi) {
        error = where + ": expected a whole number " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = j.get<int>();
    return true;
}

// A value without a name becomes NONE, so a sprite key can still be put together.
std::string Name(EID id) { return std::string(EnumNames::NameOf(id).value_or("NONE")); }
std::string Name(EColor c) { return std::string(EnumNames::NameOf(c).value_or("NONE")); }

}  // namespace

std::optional<EditorPaletteData> EditorPaletteData::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: broken syntax comes back as a discarded value, which
    // the next test catches.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    EditorPaletteData d;
    if (!root.contains("groups") || !root["groups"].is_array()) {
        error = "groups: expected a list";
        return std::nullopt;
    }
    for (std::size_t g = 0; g < root["groups"].size(); ++g) {
        const json& gj = root["groups"][g];
        const std::string gw = "groups[" + std::to_string(g) + "]";
        if (!gj.is_object() || !gj.contains("kinds") || !gj["kinds"].is_array()) {
            error = gw + ".kinds: expected a list";
            return std::nullopt;
        }
        Group group;
        // The default name counts from 1 while the error paths count from 0, so groups[0] without
        // a name becomes "Group 1".
        group.name = gj.value("name", std::string("Group ") + std::to_string(g + 1));
        if (gj.contains("fixed")) {
            if (!gj["fixed"].is_boolean()) {
                error = gw + ".fixed: expected true or false";
                return std::nullopt;
            }
            group.fixed = gj["fixed"].get<bool>();
        }
        for (std::size_t k = 0; k < gj["kinds"].size(); ++k) {
            const json& kj = gj["kinds"][k];
            const std::string kw = gw + ".kinds[" + std::to_string(k) + "]";
            if (!kj.is_object()) {
                error = kw + ": expected an object";
                return std::nullopt;
            }
            Entry e;
            // The keys are tried in the order tile, gravity, id. An entry with both tile and id is
            // therefore a cell kind, and its id, colors and hp are not read.
            if (kj.contains("tile")) {
                e.kind = Entry::Kind::TILE;
                if (!NameTo(kj["tile"], kw + ".tile", e.tile, error)) return std::nullopt;
            } else if (kj.contains("gravity")) {
                e.kind = Entry::Kind::GRAVITY;
                if (!NameTo(kj["gravity"], kw + ".gravity", e.direction, error)) return std::nullopt;
            } else {
                if (!kj.contains("id") || !NameTo(kj["id"], kw + ".id", e.id, error)) {
                    // NameTo has already filled error for a bad name, so an empty error means the
                    // key is absent. This needs the caller to pass error in empty, as Load does.
                    if (error.empty()) error = kw + ".id: missing";
                    return std::nullopt;
                }
                if (e.id == EID::NONE) {
                    error = kw + ".id: NONE is no kind";
                    return std::nullopt;
                }
                if (!kj.contains("colors") || !kj["colors"].is_array() || kj["colors"].empty()) {
                    error = kw + ".colors: expected a list of colour names";
                    return std::nullopt;
                }
                for (std::size_t c = 0; c < kj["colors"].size(); ++c) {
                    EColor col = EColor::NONE;
                    if (!NameTo(kj["colors"][c], kw + ".colors[" + std::to_string(c) + "]", col, error))
                        return std::nullopt;
                    // The file's order is kept, and it becomes the order of the colours in the
                    // catalogue.
                    e.colors.push_back(col);
                }
                // hp is optional and stays 1 when absent. Its upper bound also limits how many
                // pictures FillCatalogue makes per colour.
                if (kj.contains("hp") && !IntIn(kj["hp"], kw + ".hp", 1, 20, e.hp, error)) return std::nullopt;
            }
            group.entries.push_back(std::move(e));
        }
        d.groups.push_back(std::move(group));
    }
    return d;
}

// Walks the enum name tables, so a kind added there turns up here without an edit, with a single
// NONE-coloured picture unless the switch gives it more.
EditorPaletteData EditorPaletteData::BuiltIn() {
    EditorPaletteData d;
    Group all{"All", {}};
    for (const auto& id : EnumNames::Entries<EID>()) {
        if (id.value == EID::NONE) continue;
        Entry e;
        e.id = id.value;
        e.colors = {EColor::NONE};
        // The kinds whose brush reads the colour get the colours it accepts.
        switch (id.value) {
            case EID::NORMAL:
                e.colors = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE};
                break;
            case EID::BARRICADE: e.colors = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE}; break;  // the sides
            case EID::DROP_RELIC1: e.colors = {EColor::RED, EColor::YELLOW, EColor::GREEN}; break;  // the three relics
            case EID::TUNNEL_ENTRANCE: e.colors = {EColor::RED}; break;  // red marks the entrance
            // Their hit-point list starts at 2.
            case EID::CLAM:
            case EID::DOUBLE: e.hp = 2; break;
            default: break;
        }
        all.entries.push_back(e);
    }
    // The third value marks the group as fixed, so it stays on show beside the object group.
    Group cells{"Cells", {}, true};
    for (const auto& k : EnumNames::Entries<ETileKind>()) {
        Entry e;
        e.kind = Entry::Kind::TILE;
        e.tile = k.value;
        cells.entries.push_back(e);
    }
    // One entry is enough for the drop directions: it keeps the default DOWN, and FillCatalogue
    // adds the four direction pictures whatever the groups hold.
    Entry gravity;
    gravity.kind = Entry::Kind::GRAVITY;
    cells.entries.push_back(gravity);
    d.groups = {all, cells};
    return d;
}

EditorPaletteData EditorPaletteData::Load(std::string* why) {
    const auto text = engine::Assets::ReadText(kAsset);
    // This text remains only if the asset could not be read; otherwise error starts empty, and
    // Parse fills it when it fails.
    std::string error = text ? std::string() : std::string("file not found");
    if (text)
        if (auto d = Parse(*text, error)) return std::move(*d);
    const std::string message = std::string(kAsset) + ".json: " + error + "; using the built-in palette";
    engine::Log::Error("{}", message);
    // why is written on failure alone, so a caller that reuses its string has to clear it
    // beforehand.
    if (why) *why = message;
    return BuiltIn();
}

void EditorPaletteData::FillCatalogue(SpriteContainer& c) const {
    // Emptying the three lists first lets the catalogue be filled again without doubling its
    // entries.
    c.list.clear();
    c.exceptions.clear();
    c.MissionImages.clear();
    for (const auto& g : groups)
        for (const auto& e : g.entries) {
            // Cell kinds and drop directions are passed over here because their pictures are built
            // further down, independent of what the palette lists.
            if (e.kind != Entry::Kind::OBJECT) continue;
            BlockSpriteInfo info{e.id, {}};
            for (const EColor col : e.colors) {
                HpColorMatrix m{col, {}};
                // Hit points count from 1 but the list from 0, so the picture for hp 2 sits at
                // index 1. An entry with hp 2 gets two keys per colour, ending in ":1" and ":2".
                for (int hp = 1; hp <= e.hp; ++hp)
                    m.hp.push_back(engine::Sprite::Make("block:" + Name(e.id) + ":" + Name(col) + ":" + std::to_string(hp)));
                info.colors.push_back(std::move(m));
            }
            c.list.push_back(std::move(info));
        }
    // Mission pictures for every kind (the relic kinds the palette folds into one included).
    for (const auto& id : EnumNames::Entries<EID>())
        if (id.value != EID::NONE)
            c.MissionImages.push_back({id.value, engine::Sprite::Make("mission:" + Name(id.value))});
    // Cell kinds: one entry per kind, in kind order, so an entry's place is its kind.
    ExceptionSpriteInfo tiles{ExceptionList::IDTILE, {}};
    for (const auto& k : EnumNames::Entries<ETileKind>())
        tiles.colors.push_back({EColor::NONE, {engine::Sprite::Make("tile:" + std::string(k.name))}});
    c.exceptions.push_back(std::move(tiles));
    // Drop directions in the palette's order: down, left, right, up.
    ExceptionSpriteInfo gravity{ExceptionList::IDGRAVITY, {}};
    for (int i = 0; i < 4; ++i) gravity.colors.push_back({EColor::NONE, {engine::Sprite::Make("gravity:DOWN")}});
    c.exceptions.push_back(std::move(gravity));
}

}  // namespace game
