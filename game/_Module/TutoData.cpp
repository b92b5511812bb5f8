/*
 * Converts one tutorial assignment to and from JSON, reading into a local record so that a failure
 * returns an error and not a half-filled record.
 */
#include "_Module/TutoData.h"

#include "_Module/JsonField.h"

namespace game {

nlohmann::ordered_json TutoData::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["stage"] = stage;
    return j;
}

RecordResult<TutoData> TutoData::FromJson(const nlohmann::json& j, std::string_view path) {
    std::string e;
    if (!JsonField::ExpectObject(j, path, e)) return RecordResult<TutoData>::Fail(e);
    TutoData r;
    // The && stops at the first field that fails, so a later read cannot replace its message in e.
    const bool ok =
        JsonField::Read(j, path, "id", r.id, e) && JsonField::Read(j, path, "stage", r.stage, e);
    if (!ok) return RecordResult<TutoData>::Fail(e);
    return RecordResult<TutoData>::Ok(std::move(r));
}

}  // namespace game
