/*
 * Converts between a packed stage record and the map editor, in both directions. Reading clears
 * the editor, keeps a copy of the record, then fills the panels, cells and links from decoded
 * values. Writing goes the other way: Build starts from that kept copy, replaces what the panels
 * and model own, checks each value before packing it, and ends with the validator. Write commits a
 * successful build to the editor and the data store, and Save then hands the same record to the
 * resource loader as JSON. A refusal travels up as a message, with no value meaning success.
 */
#include "_GamePlay/_MapEditor/MapEditorRecord.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DataContainer.h"
#include "_Module/EnumNames.h"
#include "_Module/ResourceLoader.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapValidator.h"
#include "engine/Log.h"

namespace game {

namespace {

using Codec = StageMapCodec;

constexpr int kMaxHp = 99;
// NONE is itself storable, so the colour checks accept 0 up to and including its number.
constexpr int kMaxColor = static_cast<int>(EColor::NONE);
constexpr int kIntMax = std::numeric_limits<std::int32_t>::max();
// The largest factor that keeps the packed sum in 32 bits with the lower digits full: 2147482 *
// 1000 + 999 = 2147482999, while 2147483 would pass 2147483647.
constexpr int kMaxObjectEtc = (kIntMax - 999) / 1000;  // kind + etc * 1000
constexpr int kMaxRailPower = (kIntMax - 99) / 100;   // rail kind + power * 100
// Comes to 214748: (214748 * 10 + 1) * 1000 + 999 = 2147481999 still fits a 32-bit int.
constexpr int kMaxRailOrder = (kIntMax / 1000 - 1) / 10;
// Comes to 21473: 21473 * 100000 + 99 * 1000 + 999 = 2147399999, below the limit even with hp at
// its maximum of 99.
constexpr int kMaxRopeOrder = (kIntMax - 99 * 1000 - 999) / 100000;

Codec::Cell ToCell(Vector2Int v) { return {v.x, v.y}; }

// Falls back to the number for a kind without a name, so a message can still identify it.
std::string Name(EID id) {
    const auto n = EnumNames::NameOf(id);
    return n ? std::string(*n) : std::to_string(static_cast<int>(id));
}

std::string At(Vector2Int c) { return fmt::format("({}, {})", c.x, c.y); }

}  // namespace

// --- reading

void MapEditorRecord::Read(MapEditor& editor, bool isBaseData) {
    // Cleared before the lookup, so a missing record leaves an empty editor rather than the
    // previous stage's map.
    editor.HardClear();
    const StageMapData* record = BoardDataSource::MapData(isBaseData ? -2 : StageManager::StageNumber);
    if (!record) {
        engine::Log::Warn("Editor: no stage record for stage {}", StageManager::StageNumber);
        return;
    }
    Read(editor, *record);
}

void MapEditorRecord::Read(MapEditor& editor, const StageMapData& record) {
    editor.HardClear();
    // Our own copy: the data store's records are never written into.
    editor.preMapdata_ = record;
    IEditorPanels& panels = editor.Panels();
    StageInfo& info = editor.stageInfo_;

    info.moveCount = record.moveCount;
    panels.SetMoveCount(record.moveCount);

    // Collects distinct NORMAL colours only. Two NORMAL entries of one colour plus one of another
    // give a block count of 2, and other kinds add nothing.
    std::vector<EColor> colours;
    for (const auto v : record.basicBlocks) {
        const auto e = Codec::DecodeKindEntry(v);
        info.AddBasicBlock(std::make_shared<BlockInfo>(e.kind, e.color, 1, 0), static_cast<float>(e.amount));
        panels.SetStageBlock(e.kind, e.color, 1, e.amount, 0);
        if (e.kind == EID::NORMAL && std::find(colours.begin(), colours.end(), e.color) == colours.end())
            colours.push_back(e.color);
    }
    panels.SetBlockCount(static_cast<int>(colours.size()));

    for (const auto v : record.missions) {
        // A marker is not a mission; decoding it would add a false entry to both the stage info
        // and the panel.
        if (v == Codec::kEndMarker) continue;
        const auto e = Codec::DecodeKindEntry(v);
        info.AddMissions(std::make_shared<MissionKind>(e.kind, e.color, e.amount));
        panels.SetMission(e.kind, e.color, e.amount);
    }

    // The panel rewrites the record's section list as each section is switched on.
    const auto sections = Codec::DecodeMapSize(record.mapSize);
    // Taken by value so the loop walks the order as it was read, even while the panel changes the
    // list. Positions are passed on counting from 1.
    const std::vector<std::int32_t> order = record.multimapOrder;
    for (std::size_t i = 0; i < order.size(); ++i) panels.SetMultiMapSetting(order[i], static_cast<int>(i) + 1);

    const int columns = sections.width * MapEditor::kSectionCells;
    const int rows = sections.height * MapEditor::kSectionCells;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The index uses the full map width as its row length, so tiles run across all
            // sections of a row, not section by section.
            const std::size_t i = Codec::TileIndex({x, y}, columns);
            EditTile* cell = editor.Cell({x, y});
            // Cells outside the model and records with too few tiles are passed over; such cells
            // stay as HardClear left them.
            if (!cell || i >= record.tiles.size()) continue;
            const auto t = Codec::DecodeTile(record.tiles[i]);
            cell->SetTileKind(t.kind);
            cell->SetDropDirection(t.drop);
        }
    }

    // Read after the panel loop, so this is the list as the panel left it. A first code of 12
    // selects section {1, 2}; an empty list selects {0, 0}.
    const auto& shownOrder = editor.preMapdata_.multimapOrder;
    const int first = shownOrder.empty() ? 0 : shownOrder.front();
    editor.preMap = {first / 10, first % 10};

    // Tunnel ends are gathered first and linked after the loop, entrances before exits, so the
    // order of the object rows does not matter.
    std::vector<Vector2Int> entrances, exits;
    for (const auto& o : Codec::DecodeObjects(record)) {
        const Vector2Int cell{o.cell.x, o.cell.y};
        switch (o.kind) {
            case EID::BARRICADE: editor.links_.AddBarricadeData(cell, o.etc); break;
            // The colour field tells the two ends apart here: 0 is an entrance, any other value an
            // exit.
            case EID::TUNNEL_ENTRANCE: (o.color == 0 ? entrances : exits).push_back(cell); break;
            case EID::TUNNEL_EXIT: exits.push_back(cell); break;
            case EID::RAIL: {
                const auto r = Codec::DecodeRail(o);
                editor.links_.AddRailInfo({cell, {r.power, r.isRemove, r.order, r.railKind}});
                break;
            }
            case EID::CONNECTION: {
                const auto r = Codec::DecodeRope(o);
                editor.links_.AddConnectionInfo({cell, r.hp, r.direction, r.order});
                break;
            }
            default: {
                EditTile* model = editor.Cell(cell);
                // An object whose cell the model does not have is left out without a log line.
                if (!model) break;
                auto obj = std::make_shared<BlockInfo>(o.kind, static_cast<EColor>(o.color), o.hp, o.etc);
                // Big objects are created through the editor by their anchor cell; the others go
                // into one layer of a single cell. Either call can refuse, in which case the
                // object is logged and dropped and reading goes on.
                if (editor.IsBigKind(o.kind)) {
                    if (!editor.CreateBigObjInData(cell, obj))
                        engine::Log::Warn("Editor: a second big object anchored on {} is dropped", At(cell));
                } else if (!model->InputBlock(editor.LayerOf(o.kind), obj)) {
                    engine::Log::Warn("Editor: {} on {} lies in a taken layer and is dropped", Name(o.kind), At(cell));
                }
                break;
            }
        }
    }
    for (const auto& c : entrances) editor.links_.AddTunnelInfo(c, true);
    for (const auto& c : exits) editor.links_.AddTunnelInfo(c, false);

    editor.SetPreMap();
}

// --- writing

namespace {

// Returns a message for the first field that does not fit, or nothing when all do. The kind limit
// follows from packing kind + etc * 1000: kind 1000 with etc 0 would give the same number as kind
// 0 with etc 1.
std::optional<std::string> CheckObject(const char* what, Vector2Int cell, const BlockInfo& b) {
    const int kind = static_cast<int>(b.ID);
    if (kind < 0 || kind > 999) return fmt::format("{} at {}: kind {} cannot be stored", what, At(cell), kind);
    if (b.HP < 0 || b.HP > kMaxHp)
        return fmt::format("{} {} at {}: hp {} is outside 0-{}", what, Name(b.ID), At(cell), b.HP, kMaxHp);
    const int color = static_cast<int>(b.color);
    if (color < 0 || color > kMaxColor)
        return fmt::format("{} {} at {}: colour {} is outside 0-{}", what, Name(b.ID), At(cell), color, kMaxColor);
    if (b.ETC < 0 || b.ETC > kMaxObjectEtc)
        return fmt::format("{} {} at {}: extra value {} is outside 0-{}", what, Name(b.ID), At(cell), b.ETC,
                           kMaxObjectEtc);
    return std::nullopt;
}

// Shared by the spawn mix and the missions. The field name and index lead the message, as in
// "missions[2]", so the user can find the panel row; an amount of 0 is accepted.
std::optional<std::string> CheckEntry(const char* field, std::size_t i, EID kind, EColor color, int amount,
                                      const char* amountName) {
    if (amount < 0 || amount > MapEditorRecord::kMaxCount)
        return fmt::format("{}[{}] {}: {} {} is outside 0-{}", field, i, Name(kind), amountName, amount,
                           MapEditorRecord::kMaxCount);
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 999)
        return fmt::format("{}[{}]: kind {} cannot be stored", field, i, static_cast<int>(kind));
    if (static_cast<int>(color) < 0 || static_cast<int>(color) > kMaxColor)
        return fmt::format("{}[{}] {}: colour {} is outside 0-{}", field, i, Name(kind), static_cast<int>(color),
                           kMaxColor);
    return std::nullopt;
}

// The three lists are parallel, with one object at the same index in each. Adding rows only
// through here keeps them the same length.
void Append(StageMapData& d, Codec::ObjectRow row) {
    d.object_XY.push_back(row.xy);
    d.object_EtcID.push_back(row.etcId);
    d.object_ColorHp.push_back(row.colorHp);
}

}  // namespace

// Fills d step by step and returns at the first refusal, so after a message d is only partly built
// and must be discarded. The editor is const here and is not changed.
std::optional<std::string> MapEditorRecord::Build(const MapEditor& editor, StageMapData& d) {
    const IEditorPanels& panels = editor.Panels();
    // Starting from the kept record carries over the fields that nothing below replaces, including
    // the map size and section order.
    d = editor.preMapdata_;

    // The number comes from the current stage, not from the record that was read, so the result
    // belongs to the stage now selected.
    d.stageNum = StageManager::StageNumber;
    if (d.stageNum < 1) return fmt::format("stageNum: stage {} is below 1", d.stageNum);
    d.moveCount = panels.GetMoveCount();
    if (d.multimapOrder.empty()) return std::string("multimapOrder: no section is switched on");

    // Spawn mix and missions, in panel order.
    const auto spawn = panels.GetStageBlock_Debug();
    d.basicBlocks.clear();
    bool anyNormal = false;
    for (std::size_t i = 0; i < spawn.size(); ++i) {
        const auto& b = spawn[i].blockInfo;
        if (auto e = CheckEntry("basicBlocks", i, b.ID, b.color, spawn[i]._isPersent, "weight")) return e;
        anyNormal = anyNormal || b.ID == EID::NORMAL;
        d.basicBlocks.push_back(Codec::EncodeKindEntry({spawn[i]._isPersent, b.ID, b.color}));
    }
    if (!anyNormal) return std::string("basicBlocks: no NORMAL colour; the stage needs at least one");
    const auto missions = panels.GetMissions();
    d.missions.clear();
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const auto& m = missions[i];
        if (auto e = CheckEntry("missions", i, m.eID, m.eColor, m.MissionCount, "count")) return e;
        d.missions.push_back(Codec::EncodeKindEntry({m.MissionCount, m.eID, m.eColor}));
    }

    // Cells: always the model's, whichever section is shown.
    const auto sections = Codec::DecodeMapSize(d.mapSize);
    const int columns = sections.width * MapEditor::kSectionCells;
    const int rows = sections.height * MapEditor::kSectionCells;
    // Sized anew from the section counts, so no tile of an earlier, larger map survives. Sections
    // of 2 by 1 give 2 * kSectionCells columns and kSectionCells rows.
    d.tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const EditTile* cell = editor.Cell({x, y});
            // A position the model lacks is still written, as VOID, so the list has a value for
            // each cell of the map.
            const Codec::Tile t = cell ? Codec::Tile{cell->TileKind(), cell->DropDirection()}
                                       : Codec::Tile{ETileKind::VOID, EDirection::DOWN};
            d.tiles[Codec::TileIndex({x, y}, columns)] = Codec::EncodeTile(t);
        }
    }

    // All three lists are emptied together and rebuilt below; clearing only some would break the
    // pairing by index.
    d.object_XY.clear();
    d.object_EtcID.clear();
    d.object_ColorHp.clear();
    const auto object = [&](Vector2Int c, const BlockInfo& b) {
        Append(d, Codec::EncodeObject({ToCell(c), b.ID, b.ETC, static_cast<std::int32_t>(b.color), b.HP}));
    };
    // Walks the whole model rather than just the switched-on sections, so objects beyond the map
    // size are written too and reach the final check.
    for (int y = 0; y < MapEditor::kModelCells; ++y) {
        for (int x = 0; x < MapEditor::kModelCells; ++x) {
            for (const auto& [depth, b] : editor.Cell({x, y})->GetObjectDictionary()) {
                if (auto e = CheckObject("object", {x, y}, *b)) return e;
                object({x, y}, *b);
            }
        }
    }
    // A big object gets a single row, at its anchor, whatever area it covers.
    for (const auto& big : editor.BigObjects()) {
        if (auto e = CheckObject("big object", big.anchor, *big.info)) return e;
        object(big.anchor, *big.info);
    }
    const auto& links = editor.Links();
    for (const auto& c : links.BarricadesHorizontal()) Append(d, Codec::EncodeBarricade(ToCell(c), false));
    for (const auto& c : links.BarricadesVertical()) Append(d, Codec::EncodeBarricade(ToCell(c), true));
    // Walks exits only and writes two rows per pair, each holding its own cell and its partner's,
    // so entrances need no loop of their own.
    for (const auto& exit : links.TunnelExits()) {
        const Tunnel* entrance = exit->OppenentTunnel;
        if (!entrance) continue;  // never: an exit is only added paired
        Append(d, Codec::EncodeTunnelExit(ToCell(exit->Matrix), ToCell(entrance->Matrix)));
        Append(d, Codec::EncodeTunnelEntrance(ToCell(entrance->Matrix), ToCell(exit->Matrix)));
    }
    for (const auto& r : links.RailOnMatrices()) {
        const auto& p = r.property;
        const int kind = static_cast<int>(p.railKind);
        if (kind < 1 || kind > 12) return fmt::format("rail at {}: rail kind {} is outside 1-12", At(r.matrix), kind);
        // Power shares a number with the rail kind as kind + power * 100; kind 7 with power 3
        // makes 307. The kind was limited to 12 above, so it cannot spill into the power digits.
        if (p.power < 0 || p.power > kMaxRailPower)
            return fmt::format("rail at {}: power {} is outside 0-{}", At(r.matrix), p.power, kMaxRailPower);
        if (p.order < 0 || p.order > kMaxRailOrder)
            return fmt::format("rail at {}: order {} is outside 0-{}", At(r.matrix), p.order, kMaxRailOrder);
        Append(d, Codec::EncodeRail(ToCell(r.matrix), {p.power, p.isRemove, p.order, p.railKind}));
    }
    for (const auto& c : links.Connections()) {
        if (c.hp < 0 || c.hp > kMaxHp)
            return fmt::format("rope at {}: hp {} is outside 0-{}", At(c.matrix), c.hp, kMaxHp);
        // Tested before packing because the value may come from a cast and need not be a declared
        // direction.
        if (!EnumNames::IsMember<EOneWay>(static_cast<std::int32_t>(c.direction)))
            return fmt::format("rope at {}: direction {} is outside 0-12", At(c.matrix), static_cast<int>(c.direction));
        if (c.order < 0 || c.order > kMaxRopeOrder)
            return fmt::format("rope at {}: order {} is outside 0-{}", At(c.matrix), c.order, kMaxRopeOrder);
        Append(d, Codec::EncodeRope(ToCell(c.matrix), {c.hp, c.order, c.direction}));
    }

    // What the game refuses to load is refused here too.
    if (auto problem = StageMapValidator::Check(d)) return problem;
    return std::nullopt;
}

std::optional<std::string> MapEditorRecord::Write(MapEditor& editor) {
    // Built into a local, so a refusal returns before the editor or the store has been touched.
    StageMapData d;
    if (auto refused = Build(editor, d)) {
        engine::Log::Error("Stage record not written: {}", *refused);
        return refused;
    }
    // The stage info follows the panels, as the game reads it from the record.
    StageInfo& info = editor.stageInfo_;
    // Both lists are emptied before refilling; without that, each write would add the entries a
    // second time.
    info.ClearBasicBlock();
    for (const auto v : d.basicBlocks) info.AddSpawnEntry(v);
    info.GetMissions().clear();
    for (const auto v : d.missions) info.AddMissionEntry(v);
    info.moveCount = d.moveCount;

    // The new record also becomes the base that the next Build copies from.
    editor.preMapdata_ = d;
    // Without a data store the write still succeeds, and only the editor holds the new record.
    if (auto* store = DataContainer::GetInstance()) store->SetEditMapData(d);
    return std::nullopt;
}

// Writes first and saves only if that succeeded. False means either a refusal, shown in the popup,
// or a failed save by the resource loader.
bool MapEditorRecord::Save(MapEditor& editor) {
    if (auto refused = Write(editor)) {
        editor.SetSavePopup(1, "에러 발생\n" + *refused);
        return false;
    }
    // An empty mission list is logged but does not stop the save.
    if (editor.stageInfo_.GetMissions().empty()) engine::Log::Error("Mission Count Zero");
    // This is the record Write has just stored, so the saved text matches what the editor holds.
    const StageMapData& d = editor.preMapdata_;
    return static_cast<bool>(ResourceLoader::SaveMapInfo(d.ToJsonText(), d.stageNum));
}

}  // namespace game
