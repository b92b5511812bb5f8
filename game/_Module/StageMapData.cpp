/*
 * Turns the stage record into JSON and back, and guards the way in from outside text. Load passes
 * three gates in order: ParseObject for the syntax, FromJson for the field types,
 * StageMapValidator::Check for the values. The first failure ends it with a message that carries
 * the file name. PeekFirstMission takes none of that path: it scans the raw text by itself, so its
 * answer does not mean that Load would accept the record.
 */
#include "_Module/StageMapData.h"

#include <cstdint>

#include "_Module/JsonField.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapValidator.h"
#include "engine/Log.h"

namespace game {

nlohmann::ordered_json StageMapData::ToJson() const {
    // ordered_json keeps its keys in insertion order, so the order of these assignments is the key
    // order of the written text.
    nlohmann::ordered_json j;
    j["stageNum"] = stageNum;
    j["moveCount"] = moveCount;
    j["mapSize"] = mapSize;
    j["basicBlocks"] = basicBlocks;
    j["multimapOrder"] = multimapOrder;
    j["tiles"] = tiles;
    j["missions"] = missions;
    j["object_XY"] = object_XY;
    j["object_EtcID"] = object_EtcID;
    j["object_ColorHp"] = object_ColorHp;
    return j;
}

std::string StageMapData::ToJsonText() const {
    return ToJson().dump();
}

RecordResult<StageMapData> StageMapData::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return RecordResult<StageMapData>::Fail("expected a JSON object");
    StageMapData d;
    std::string e;
    // The && chain stops at the first field that fails, so e still belongs to that field when Fail
    // takes it, and the half-filled d is dropped.
    const bool ok = JsonField::Read(j, "", "stageNum", d.stageNum, e) &&
                    JsonField::Read(j, "", "moveCount", d.moveCount, e) &&
                    JsonField::Read(j, "", "mapSize", d.mapSize, e) &&
                    JsonField::Read(j, "", "basicBlocks", d.basicBlocks, e) &&
                    JsonField::Read(j, "", "multimapOrder", d.multimapOrder, e) &&
                    JsonField::Read(j, "", "tiles", d.tiles, e) &&
                    JsonField::Read(j, "", "missions", d.missions, e) &&
                    JsonField::Read(j, "", "object_XY", d.object_XY, e) &&
                    JsonField::Read(j, "", "object_EtcID", d.object_EtcID, e) &&
                    JsonField::Read(j, "", "object_ColorHp", d.object_ColorHp, e);
    if (!ok) return RecordResult<StageMapData>::Fail(e);
    return RecordResult<StageMapData>::Ok(std::move(d));
}

RecordResult<StageMapData> StageMapData::Load(std::string_view text, std::string_view fileName) {
    auto refuse = [&](const std::string& why) {
        const std::string msg = std::string(fileName) + ": " + why;
        engine::Log::Warn("Stage record refused: {}", msg);
        return RecordResult<StageMapData>::Fail(msg);
    };
    std::string error;
    const auto j = JsonField::ParseObject(text, error);
    if (!j) return refuse(error);
    auto r = FromJson(*j);
    if (!r) return refuse(r.error);
    if (auto problem = StageMapValidator::Check(*r.value)) return refuse(*problem);
    return r;
}

std::optional<std::int32_t> StageMapData::PeekFirstMission(std::string_view text) {
    constexpr std::string_view key = "\"missions\"";
    std::size_t i = text.find(key);
    if (i == std::string_view::npos) return std::nullopt;
    i += key.size();
    const auto skipSpace = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
    };
    const auto expect = [&](char c) {
        skipSpace();
        if (i >= text.size() || text[i] != c) return false;
        ++i;
        return true;
    };
    if (!expect(':') || !expect('[')) return std::nullopt;
    skipSpace();
    // An empty array gives the same answer as [-1]: no mission.
    if (i < text.size() && text[i] == ']') return StageMapCodec::kEndMarker;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // The v <= INT32_MAX test ends the loop at the digit that passes the limit, long before 64
    // bits could overflow, and the number is refused below. The limit applies to the digits
    // without their sign, so -2147483648 is refused too.
    std::int64_t v = 0;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && v <= INT32_MAX) v = v * 10 + (text[i++] - '0');
    if (i == digits || v > INT32_MAX) return std::nullopt;
    skipSpace();
    // The number must run up to a comma or bracket, so 12.5 or 12e3 gives nothing instead of 12.
    if (i >= text.size() || (text[i] != ',' && text[i] != ']')) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -v : v);
}

}  // namespace game
