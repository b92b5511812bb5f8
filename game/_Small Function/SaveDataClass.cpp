/*
 * Converts the player record to JSON text and back, with one table, kFields, driving both
 * directions. ToJson walks the table and writes each member under its key; FromJson walks the same
 * table, looks each key up and hands the value to ReadField, which checks it against the member's
 * type. A field missing from the table is therefore neither saved nor loaded.
 */
#include "_Small Function/SaveDataClass.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "engine/Log.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using S = SaveDataClass;
using Member = std::variant<int S::*, bool S::*, engine::DateTime S::*, std::string S::*,
                            std::vector<int> S::*>;

struct Field {
    // Spelled as in the JSON, which can differ from the member's name. After a key is changed
    // here, records written under the old one no longer fill the field, because FromJson looks up
    // just the keys of this table.
    const char* key;
    // The alternative held by the variant carries the field's type. A new type needs an
    // alternative in Member and its own branch in ReadField, whose last branch treats what is left
    // as a vector of int.
    Member member;
};

// The record's keys in their order.
const Field kFields[] = {
    {"_presentLevel", &S::_presentLevel},
    {"_gold", &S::_gold},
    {"_itemHammer", &S::_itemHammer},
    {"_itemCross", &S::_itemCross},
    {"_itemBomb", &S::_itemBomb},
    {"_itemColor", &S::_itemColor},
    {"_levelStarCount", &S::_levelStarCount},
    {"_dailyYear", &S::_dailyYear},
    {"_dailyMonth", &S::_dailyMonth},
    {"_dailyDay", &S::_dailyDay},
    {"_weeklyXDay", &S::_weeklyXDay},
    {"_rateUsYear", &S::_rateUsYear},
    {"_rateUsMonth", &S::_rateUsMonth},
    {"_rateUsDay", &S::_rateUsDay},
    {"_faceBookYear", &S::_faceBookYear},
    {"_faceBookMonth", &S::_faceBookMonth},
    {"_faceBookDay", &S::_faceBookDay},
    {"_moreGameYear", &S::_moreGameYear},
    {"_moreGameMonth", &S::_moreGameMonth},
    {"_moreGameDay", &S::_moreGameDay},
    {"_notificationYear", &S::_notificationYear},
    {"_notificationMonth", &S::_notificationMonth},
    {"_notificationDay", &S::_notificationDay},
    {"_notificationHour", &S::_notificationHour},
    {"_isPlayBGM", &S::_isPlayBGM},
    {"_isPlaySFX", &S::_isPlaySFX},
    {"_isAdsFree", &S::_isAdsFree},
    {"_language", &S::_language},
    {"_isTermsOfUse_KR", &S::_isTermsOfUse_KR},
    {"_isTermsOfUse_EU", &S::_isTermsOfUse_EU},
    {"_isRateUs", &S::_isRateUs},
    {"_RouletteDay", &S::_rouletteDay},
    {"_RouletteHour", &S::_rouletteHour},
    {"_RouletteMinute", &S::_rouletteMinute},
    {"_RouletteMonth", &S::_rouletteMonth},
    {"_RouletteSecond", &S::_rouletteSecond},
    {"_RouletteYear", &S::_rouletteYear},
    {"_isDailyRoulette", &S::_isDailyRoulette},
    {"_isAdsRoulette", &S::_isAdsRoulette},
    {"_isPush", &S::_isPush},
    {"_isGpgsLogin", &S::_isGpgsLogin},
    {"_StarCount", &S::_starCount},
    {"_starBoxOpenCount", &S::_starBoxOpenCount},
    {"_isTutoBonusStageBox", &S::_isTutoBonusStageBox},
    {"_limitedShopYear", &S::_limitedShopYear},
    {"_limitedShopMonth", &S::_limitedShopMonth},
    {"_limitedShopDay", &S::_limitedShopDay},
    {"_isBuyLimitedPackage", &S::_isBuyLimitedPackage},
    {"_isSeeLimitedPackage", &S::_isSeeLimitedPackage},
    {"_savingCoin", &S::_savingCoin},
    {"_worldMapDay", &S::_worldMapDay},
    {"_worldMapHour", &S::_worldMapHour},
    {"_worldMapMinute", &S::_worldMapMinute},
    {"_worldMapMonth", &S::_worldMapMonth},
    {"_worldMapSecond", &S::_worldMapSecond},
    {"_worldMapYear", &S::_worldMapYear},
    {"_freeGoldCooltime", &S::_freeGoldCooltime},
    {"_primiumTicketStar", &S::_primiumTicketStar},
    {"_primiumTicketLevel", &S::_primiumTicketLevel},
    {"_primiumTicketReceiveLevel_primium", &S::_primiumTicketReceiveLevel_primium},
    {"_primiumTicketReceiveLevel_free", &S::_primiumTicketReceiveLevel_free},
    {"_buyprimiumTicket", &S::_buyprimiumTicket},
    {"_primiumTicketRewardDate", &S::_primiumTicketRewardDate},
    {"_RewardYear", &S::_rewardYear},
    {"_RewardMonth", &S::_rewardMonth},
    {"_RewardDay", &S::_rewardDay},
    {"_RewardHour", &S::_rewardHour},
    {"_RewardMinute", &S::_rewardMinute},
    {"_RewardSecond", &S::_rewardSecond},
    {"hotTime_LastGetDateTime1", &S::hotTime_LastGetDateTime1},
    {"hotTime_LastGetDateTime2", &S::hotTime_LastGetDateTime2},
    {"_isCheckDelayTgLimitedPackage", &S::_isCheckDelayTgLimitedPackage},
    {"isSeeLimitedPackage_Shop", &S::isSeeLimitedPackage_Shop},
    {"isSeeLimitedPackage_MissionFail", &S::isSeeLimitedPackage_MissionFail},
};

// Writes `out` only on success. The value must be stored as an integer by the JSON library: 3.0 is
// a floating-point number there and is refused, as is the string "3".
bool ReadInt(const Json& v, int& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        // Compared while still 64 bits wide. Casting first would hide the overflow: 2147483648 is
        // one more than an int can hold and is refused here instead of turning negative.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

// Reads one field; false when the value has the wrong type.
bool ReadField(const Json& v, S& record, const char* key, const Member& member) {
    // std::visit calls the lambda with the member pointer the variant holds, and the constexpr
    // chain compiles only the branch for that member's type. A false from a branch makes FromJson
    // drop the whole record.
    return std::visit(
        [&](auto field) -> bool {
            using T = std::remove_reference_t<decltype(record.*field)>;
            T& target = record.*field;
            if constexpr (std::is_same_v<T, int>) {
                return ReadInt(v, target);
            } else if constexpr (std::is_same_v<T, bool>) {
                // The numbers 0 and 1 do not pass as booleans. Flags declared int, such as
                // _isPlayBGM, go through ReadInt instead and in turn refuse true and false.
                if (!v.is_boolean()) return false;
                target = v.get<bool>();
                return true;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!v.is_string()) return false;
                target = v.get<std::string>();
                return true;
            } else if constexpr (std::is_same_v<T, engine::DateTime>) {
                if (!v.is_string()) return false;
                const auto& text = v.get_ref<const std::string&>();
                engine::DateTime parsed;
                if (engine::DateTime::TryParse(text, parsed)) {
                    target = parsed;
                } else {
                    engine::Log::Warn(
                        "Cloud record: \"{}\" holds \"{}\", not a date; read as "
                        "never set",
                        key, text);
                    // Unlike a value of the wrong JSON type, unreadable date text is not a
                    // failure: the field is reset and counts as read, so one bad date does not
                    // cost the player the rest of the record.
                    target = engine::DateTime{};
                }
                return true;
            } else {
                if (!v.is_array()) return false;
                // Collected aside so that the member is replaced only once every entry has passed:
                // [3, 2, "x"] fails at the third entry and leaves the member as it was. An empty
                // array gives an empty vector.
                std::vector<int> values;
                values.reserve(v.size());
                for (const Json& item : v) {
                    int n = 0;
                    if (!ReadInt(item, n)) return false;
                    values.push_back(n);
                }
                target = std::move(values);
                return true;
            }
        },
        member);
}

}  // namespace

std::string SaveDataClass::ToJson() const {
    // An ordered_json object keeps insertion order, so the text lists the keys in table order; the
    // library's plain json type would sort them.
    Json json = Json::object();
    for (const Field& f : kFields) {
        std::visit(
            [&](auto field) {
                const auto& value = this->*field;
                // Dates go out as text because ReadField expects a string for them; the other
                // member types are converted by the JSON library itself. The decay strips the
                // const reference that would keep the comparison from ever matching.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, engine::DateTime>)
                    json[f.key] = value.ToText();
                else
                    json[f.key] = value;
            },
            f.member);
    }
    // The -1 gives one compact line, and false leaves non-ASCII characters unescaped. With the
    // replace handler, invalid UTF-8 in a string member becomes the replacement character; the
    // default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveDataClass> SaveDataClass::FromJson(const std::string& text, std::string& error) {
    // With the last argument false, a syntax error yields a discarded value instead of an
    // exception, which the next check turns into an error text.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // Valid JSON can still be an array or a bare number, which has no keys to look up.
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SaveDataClass record;
    for (const Field& f : kFields) {
        const auto it = json.find(f.key);
        // The member keeps its initial value: without "_itemHammer" the record has 1 hammer, and
        // the text {} gives a complete fresh record.
        if (it == json.end()) continue;
        // The first bad field ends the reading. The partly filled record is dropped, so a caller
        // gets either a whole record or none.
        if (!ReadField(*it, record, f.key, f.member)) {
            error = std::string("\"") + f.key + "\" has the wrong type or is out of range";
            return std::nullopt;
        }
    }
    return record;
}

}  // namespace game
