/*
 * Turns one tutorial step into JSON and back. Both directions use the same literal keys, so
 * renaming one means changing both methods and the stored data. FromJson fills a local record and
 * returns it only when every read succeeds, so a caller never sees a half-read step.
 */
#include "_Module/PracticeTutorialData.h"

#include "_Module/JsonField.h"

namespace game {

nlohmann::ordered_json PracticeTutorialData::ToJson() const {
    nlohmann::ordered_json j;
    j["condition"] = condition;
    j["explanation"] = explanation;
    j["isDarkBackground"] = isDarkBackground;
    j["isShowCharacter"] = isShowCharacter;
    j["isShowHand"] = isShowHand;
    // Written as an array of numbers, [] when nothing is highlighted. A code such as 305 stands
    // for x 3, y 5.
    j["highlightPosition"] = highlightPosition;
    j["swapDirection"] = swapDirection;
    j["swapPosition"] = swapPosition;
    // Kept with charAnimTrigger so that loading and saving a step does not lose either value.
    j["charPosition"] = charPosition;
    j["charAnimTrigger"] = charAnimTrigger;
    j["isTextboxDown"] = isTextboxDown;
    return j;
}

RecordResult<PracticeTutorialData> PracticeTutorialData::FromJson(const nlohmann::json& j,
                                                                  std::string_view path) {
    std::string e;
    if (!JsonField::ExpectObject(j, path, e)) return RecordResult<PracticeTutorialData>::Fail(e);
    PracticeTutorialData r;
    // Reads run in this order and end at the first refusal, whose message is in e. Fields that
    // nothing acts on count too: a charPosition of the wrong type refuses the whole step.
    const bool ok = JsonField::Read(j, path, "condition", r.condition, e) &&
                    JsonField::Read(j, path, "explanation", r.explanation, e) &&
                    JsonField::Read(j, path, "isDarkBackground", r.isDarkBackground, e) &&
                    JsonField::Read(j, path, "isShowCharacter", r.isShowCharacter, e) &&
                    JsonField::Read(j, path, "isShowHand", r.isShowHand, e) &&
                    JsonField::Read(j, path, "highlightPosition", r.highlightPosition, e) &&
                    JsonField::Read(j, path, "swapDirection", r.swapDirection, e) &&
                    JsonField::Read(j, path, "swapPosition", r.swapPosition, e) &&
                    JsonField::Read(j, path, "charPosition", r.charPosition, e) &&
                    JsonField::Read(j, path, "charAnimTrigger", r.charAnimTrigger, e) &&
                    JsonField::Read(j, path, "isTextboxDown", r.isTextboxDown, e);
    if (!ok) return RecordResult<PracticeTutorialData>::Fail(e);
    return RecordResult<PracticeTutorialData>::Ok(std::move(r));
}

}  // namespace game
