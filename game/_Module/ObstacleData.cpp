/*
 * Turns one block table row into JSON and back. ToJson writes each field under a fixed key;
 * FromJson reads the same keys into a fresh record and hands it out only if all of them were
 * accepted. A field added to the class needs its line in both methods, or it is lost on a round
 * trip.
 */
#include "_Module/ObstacleData.h"

#include "_Module/JsonField.h"

namespace game {

// ordered_json keeps insertion order, so the keys come out in the order of the lines below; plain
// json would sort them by name.
nlohmann::ordered_json ObstacleData::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["depth"] = depth;
    j["swap"] = swap;
    j["drop"] = drop;
    j["colorPop"] = colorPop;
    j["bombPop"] = bombPop;
    j["sidePop"] = sidePop;
    j["sideColorPop"] = sideColorPop;
    j["sideBombPop"] = sideBombPop;
    j["isBreak"] = isBreak;
    j["AnotherDrop"] = AnotherDrop;
    j["AnotherPop"] = AnotherPop;
    j["AnotherSwap"] = AnotherSwap;
    j["AntiBomb"] = AntiBomb;
    return j;
}

RecordResult<ObstacleData> ObstacleData::FromJson(const nlohmann::json& j, std::string_view path) {
    std::string e;
    if (!JsonField::ExpectObject(j, path, e)) return RecordResult<ObstacleData>::Fail(e);
    ObstacleData r;
    // The && chain stops at the first refused key, so e describes that one. If "swap" is refused,
    // id and depth are already filled in r, but r is dropped and "drop" is never tried.
    const bool ok = JsonField::Read(j, path, "id", r.id, e) &&
                    JsonField::Read(j, path, "depth", r.depth, e) &&
                    JsonField::Read(j, path, "swap", r.swap, e) &&
                    JsonField::Read(j, path, "drop", r.drop, e) &&
                    JsonField::Read(j, path, "colorPop", r.colorPop, e) &&
                    JsonField::Read(j, path, "bombPop", r.bombPop, e) &&
                    JsonField::Read(j, path, "sidePop", r.sidePop, e) &&
                    JsonField::Read(j, path, "sideColorPop", r.sideColorPop, e) &&
                    JsonField::Read(j, path, "sideBombPop", r.sideBombPop, e) &&
                    JsonField::Read(j, path, "isBreak", r.isBreak, e) &&
                    JsonField::Read(j, path, "AnotherDrop", r.AnotherDrop, e) &&
                    JsonField::Read(j, path, "AnotherPop", r.AnotherPop, e) &&
                    JsonField::Read(j, path, "AnotherSwap", r.AnotherSwap, e) &&
                    JsonField::Read(j, path, "AntiBomb", r.AntiBomb, e);
    if (!ok) return RecordResult<ObstacleData>::Fail(e);
    return RecordResult<ObstacleData>::Ok(std::move(r));
}

}  // namespace game
