/*
 * Turns the JSON text into spawn tables in two stages: Parse checks each field and builds plain
 * rows, and Fill copies them into the scene's list. Parsing is all or nothing: the first fault
 * fills the error with the path of the field and drops the tables read so far. Load adds the asset
 * reading and turns a failure into an empty set of tables.
 */
#include "_GamePlay/SpecialTileItemData.h"

#include <memory>

#include "_GamePlay/SpecialTileItemList.h"
#include "_Module/EnumNames.h"
#include "_Module/JsonField.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

namespace {

using nlohmann::json;

// An absent optional key leaves out as the caller set it, so defaults belong in the caller; a name
// that is present must be a member of E.
template <class E>
bool ReadName(const json& obj, const std::string& path, const char* key, bool required, E& out, std::string& error) {
    std::string name;
    const std::string where = JsonField::Join(path, key);
    if (!obj.contains(key)) {
        if (!required) return true;
        error = where + ": missing";
        return false;
    }
    if (!JsonField::Read(obj, path, key, name, error)) return false;
    const auto value = EnumNames::FromName<E>(name);
    if (!value) {
        error = where + ": unknown name '" + name + "'";
        return false;
    }
    out = *value;
    return true;
}

bool ReadIntIn(const json& obj, const std::string& path, const char* key, int lo, int hi, int& out, std::string& error) {
    // Starts from the caller's value, which stands when the key is left out.
    std::int32_t v = out;
    if (!JsonField::Read(obj, path, key, v, error)) return false;
    if (v < lo || v > hi) {
        error = JsonField::Join(path, key) + ": " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = v;
    return true;
}

bool ReadRow(const json& rj, const std::string& path, SpecialItemStatus& row, std::string& error) {
    if (!JsonField::ExpectObject(rj, path, error)) return false;
    const std::string bw = JsonField::Join(path, "blockInfo");
    if (!rj.contains("blockInfo")) {
        error = bw + ": missing";
        return false;
    }
    const json& bj = rj["blockInfo"];
    if (!JsonField::ExpectObject(bj, bw, error)) return false;
    BlockInfo& info = row.blockInfo;
    // Sets the defaults that the optional fields below fall back on.
    info = BlockInfo(EID::NORMAL, EColor::NONE, 1, 0);
    if (!ReadName(bj, bw, "ID", true, info.ID, error)) return false;
    // NONE is a real EID name and passes ReadName, so it has to be refused here.
    if (info.ID == EID::NONE) {
        error = JsonField::Join(bw, "ID") + ": NONE is no kind";
        return false;
    }
    // The chain stops at the first failure, so the error names that field and no later one
    // overwrites it.
    return ReadName(bj, bw, "color", false, info.color, error) && ReadIntIn(bj, bw, "HP", 1, 99, info.HP, error) &&
           ReadIntIn(bj, bw, "ETC", 0, 9999, info.ETC, error) && ReadIntIn(rj, path, "persent", 0, 100, row.persent, error);
}

}  // namespace

std::optional<SpecialTileItemData> SpecialTileItemData::Parse(std::string_view text, std::string& error) {
    const auto root = JsonField::ParseObject(text, error);
    if (!root) return std::nullopt;
    bool ok = true;
    const json* lists = JsonField::Array(*root, "", "specialItemLists", error, ok);
    if (!ok) return std::nullopt;
    if (!lists) {
        error = "specialItemLists: missing";
        return std::nullopt;
    }
    SpecialTileItemData d;
    for (std::size_t t = 0; t < lists->size(); ++t) {
        const json& tj = (*lists)[t];
        const std::string tw = JsonField::Index("specialItemLists", t);
        if (!JsonField::ExpectObject(tj, tw, error)) return std::nullopt;
        const json* rows = JsonField::Array(tj, tw, "specialItemStatuses", error, ok);
        if (!ok) return std::nullopt;
        std::vector<SpecialItemStatus> table;
        const std::string rw = JsonField::Join(tw, "specialItemStatuses");
        // A table without rows is still added: special cells find their table by index, and
        // leaving one out would shift those after it.
        for (std::size_t r = 0; rows && r < rows->size(); ++r) {
            SpecialItemStatus row;
            if (!ReadRow((*rows)[r], JsonField::Index(rw, r), row, error)) return std::nullopt;
            table.push_back(row);
        }
        d.tables.push_back(std::move(table));
    }
    return d;
}

SpecialTileItemData SpecialTileItemData::Load(std::string* why) {
    const auto text = engine::Assets::ReadText(kAsset);
    std::string error = text ? std::string() : std::string("file not found");
    if (text)
        if (auto d = Parse(*text, error)) return std::move(*d);
    // The message goes both to the log and to the caller, who may have passed no place for it.
    const std::string message =
        std::string(kAsset) + ".json: " + error + "; no spawn tables, special cells take the stage's plain pick";
    engine::Log::Error("{}", message);
    if (why) *why = message;
    return {};
}

// Gives each row a new shared object, so a change made through the scene's list does not reach
// these tables.
void SpecialTileItemData::Fill(SpecialTileItemList& lists) const {
    lists.specialItemLists.clear();
    for (const auto& table : tables) {
        SpecialItemList list;
        for (const auto& row : table) list.specialItemStatuses.push_back(std::make_shared<SpecialItemStatus>(row));
        lists.specialItemLists.push_back(std::move(list));
    }
}

}  // namespace game
