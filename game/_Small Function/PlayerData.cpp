/*
 * Keeps the player's saved values in memory and mirrors each one in EncryptedPlayerPrefs. Two
 * tables carry the plain integers: kIntKeys drives LoadData and SaveAllData, and
 * CloudPairs::kPairs drives ToJsonData and SetCloudData, while bools, dates, stars and the
 * vibration flag are handled by hand beside them. Awake has to run before the first read, and
 * LoadData before SaveAllData or ToJsonData, because those two write out whatever memory holds,
 * including initial values. A setter changes memory and then its own key; SetCloudData replaces
 * memory first and then saves everything.
 */
#include "_Small Function/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "05.Controllers/SavingInfomation.h"
#include "07. Settings/StaticGameSettings.h"
#include "_Module/EncryptedPlayerPrefs.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

using engine::Log;

// Every integer key with its load default, in load order.
struct PlayerData::IntKey {
    // The text must equal the one the field's setter passes to Put. With two spellings, a value
    // set during play would be missed by the next LoadData.
    const char* key;
    // A pointer to member, so one static table serves both reading into and writing from the
    // object. The struct is nested in PlayerData because the fields are private.
    int PlayerData::*field;
    // Used when the key is missing or fails its check. It can differ from the field's initial
    // value in the class: the items start at 0 in memory but load as 1 on a new device.
    int loadDefault;
};

// A row here is enough for a new integer to be loaded and saved in full. To travel with the cloud
// record it also needs a row in CloudPairs::kPairs or a line in ToJsonData and SetCloudData.
const PlayerData::IntKey PlayerData::kIntKeys[] = {
    {"PresentLevel", &PlayerData::_presentLevel, 0},
    {"Gold", &PlayerData::_gold, 0},
    {"ItemHammer", &PlayerData::_itemHammer, 1},
    {"ItemCross", &PlayerData::_itemCross, 1},
    {"ItemBomb", &PlayerData::_itemBomb, 1},
    {"ItemColor", &PlayerData::_itemColor, 1},
    {"Language", &PlayerData::_numLanguage, 0},
    {"DailyYear", &PlayerData::_dailyYear, 0},
    {"DailyMonth", &PlayerData::_dailyMonth, 0},
    {"DailyDay", &PlayerData::_dailyDay, 0},
    {kIsSeeLimitedPackage_MissionFail, &PlayerData::isSeeLimitedPackage_MissionFail, 0},
    {"RouletteYear", &PlayerData::_rouletteYear, 0},
    {"RouletteMonth", &PlayerData::_rouletteMonth, 0},
    {"RouletteDay", &PlayerData::_rouletteDay, 0},
    {"RouletteHour", &PlayerData::_rouletteHour, 0},
    {"RouletteMinute", &PlayerData::_rouletteMinute, 0},
    {"RouletteSecond", &PlayerData::_rouletteSecond, 0},
    {"WorldMapYear", &PlayerData::_worldMapYear, 0},
    {"WorldMapMonth", &PlayerData::_worldMapMonth, 0},
    {"WorldMapDay", &PlayerData::_worldMapDay, 0},
    {"WorldMapHour", &PlayerData::_worldMapHour, 0},
    {"WorldMapMinute", &PlayerData::_worldMapMinute, 0},
    {"WorldMapSecond", &PlayerData::_worldMapSecond, 0},
    {"FreeGoldCooltime", &PlayerData::_freeGoldCooltime, 0},
    {"IsDailyRoulette", &PlayerData::_isDailyRoulette, 0},
    {"IsAdsRoulette", &PlayerData::_isAdsRoulette, 0},
    {"WeeklyXDay", &PlayerData::_weeklyXDay, 0},
    {"RateUsYear", &PlayerData::_rateUsYear, 0},
    {"RateUsMonth", &PlayerData::_rateUsMonth, 0},
    {"RateUsDay", &PlayerData::_rateUsDay, 0},
    {"FaceBookYear", &PlayerData::_faceBookYear, 0},
    {"FaceBookMonth", &PlayerData::_faceBookMonth, 0},
    {"FaceBookDay", &PlayerData::_faceBookDay, 0},
    {"MoreGameYear", &PlayerData::_moreGameYear, 0},
    {"MoreGameMonth", &PlayerData::_moreGameMonth, 0},
    {"MoreGameDay", &PlayerData::_moreGameDay, 0},
    {"LimitedShopYear", &PlayerData::_limitedShopYear, 0},
    {"LimitedShopMonth", &PlayerData::_limitedShopMonth, 0},
    {"LimitedShopDay", &PlayerData::_limitedShopDay, 0},
    {"NotificationYear", &PlayerData::_notificationYear, 0},
    {"NotificationMonth", &PlayerData::_notificationMonth, 0},
    {"NotificationDay", &PlayerData::_notificationDay, 0},
    {"NotificationHour", &PlayerData::_notificationHour, 0},
    {"IsPlayBGM", &PlayerData::_isPlayBGM, 1},
    {"IsPlaySFX", &PlayerData::_isPlaySFX, 1},
    {"IsPush", &PlayerData::_isPush, 1},
    {"IsAdsFree", &PlayerData::_isAdsFree, 0},
    {"IsTermsOfUse_KR", &PlayerData::_isTermsOfUse_KR, 0},
    {"IsTermsOfUse_EU", &PlayerData::_isTermsOfUse_EU, 0},
    {"IsRateUs", &PlayerData::_isRateUs, 0},
    {"IsGpgsLogin", &PlayerData::_isGpgsLogin, 0},
    {"StarBoxOpenCount", &PlayerData::_starBoxOpenCount, 0},
    {"IsTutoBonusStageBox", &PlayerData::_isTutoBonusStageBox, 0},
    {"IsBuyLimitedPackage", &PlayerData::_isBuyLimitedPackage, 0},
    {"IsSeeLimitedPackage", &PlayerData::_isSeeLimitedPackage, 0},
    {"SavingCoin", &PlayerData::_savingCoin, 0},
    {"PrimiumTicketStar", &PlayerData::_primiumTicketStar, 0},
    {"PrimiumTicketLevel", &PlayerData::_primiumTicketLevel, 1},
    {"PrimiumTicketReceiveLevel_primium", &PlayerData::_primiumTicketReceiveLevel_primium, 0},
    {"PrimiumTicketReceiveLevel_free", &PlayerData::_primiumTicketReceiveLevel_free, 0},
    {"PrimiumTicketWaitingStar", &PlayerData::_primiumTicketWaitingStar, 0},
    {"RewardYear", &PlayerData::_rewardYear, 0},
    {"RewardMonth", &PlayerData::_rewardMonth, 0},
    {"RewardDay", &PlayerData::_rewardDay, 0},
    {"RewardHour", &PlayerData::_rewardHour, 0},
    {"RewardMinute", &PlayerData::_rewardMinute, 0},
    {"RewardSecond", &PlayerData::_rewardSecond, 0},
};

namespace {
// Keys of values stored as text, which the integer table cannot hold. Load, full save and setter
// share each constant, so the three cannot drift apart.
constexpr const char* kIsCheckDelayTgLimitedPackage = "IsCheckDelayTgLimitedPackage";
constexpr const char* kIsBuyPrimiumTicket = "IsBuyPrimiumTicket";
constexpr const char* kPrimiumTicketRewardDate = "PrimiumTicketRewardDate";
constexpr const char* kHotTime1 = "HotTime_LastGetDateTime1";
constexpr const char* kHotTime2 = "HotTime_LastGetDateTime2";
}  // namespace

void PlayerData::Awake() {
    EncryptedPlayerPrefs::InstallKeyTable();
}

// Fills memory in three passes: the integer table, the star keys that exist, then the bools and
// dates. Apart from the vibration flag handed to the engine, it changes only this object and
// writes no key back.
void PlayerData::LoadData() {
    // One read transaction instead of one per key: the stars alone are 3,600 keys.
    engine::PlayerPrefs::Batch batch;
    // A value that falls back to its default is not stored by this loop; the key appears with the
    // next setter call or SaveAllData.
    for (const IntKey& k : kIntKeys) this->*k.field = LoadGameInt(k.key, k.loadDefault);
    // Only memory is corrected, so a stored -5 reads as 0 here while the key keeps -5 until the
    // level is next saved.
    if (_presentLevel < 0 || _presentLevel > StaticGameSettings::TotalStage) {
        const int stored = _presentLevel;
        _presentLevel = std::clamp(stored, 0, StaticGameSettings::TotalStage);
        Log::Warn("Present level {} is outside 0 to {}; reading it as {}", stored,
                  StaticGameSettings::TotalStage, _presentLevel);
    }
    // A stage whose stars key is missing reads as 0, so only the keys that exist are read:
    // one listing of the stars keys instead of a look-up (and a digest) for every stage.
    _levelStarCount.clear();
    // Only the names come from this listing; the value of each accepted key is still read through
    // LoadGameInt below, so the integrity check applies to it.
    for (const std::string& key : engine::PlayerPrefs::KeysWithPrefix(kStarLevelPrefix)) {
        // A stage number in plain digits, no sign and no leading 0; anything else is one of the
        // key's check records, or names no stage.
        const std::string_view digits = std::string_view(key).substr(std::char_traits<char>::length(kStarLevelPrefix));
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The order matters: from_chars reports an error on an empty range, so digits.front() is
        // reached only when there is a first character. "12" gives stage 12; "012" fails on the
        // leading 0, "12x" on the end position, "-3" on n < 1, and a number too large for int on
        // the error code.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.front() == '0' || n < 1 ||
            n > StaticGameSettings::TotalStage)
            continue;
        // A value that fails its check comes back as 0 and is left out, so the stage counts as
        // having no stars.
        const int stars = LoadGameInt(key, 0);
        if (stars != 0) _levelStarCount[n] = stars;
    }
    // The remaining values are text. A date that is missing or unreadable becomes DateTime{}, the
    // same value the field has before loading.
    _isCheckDelayTgLimitedPackage = LoadGameBool(kIsCheckDelayTgLimitedPackage, false);
    isSeeLimitedPackage_Shop = LoadGameDateTime(kIsSeeLimitedPackage_Shop, DateTime{});
    _buyprimiumTicket = LoadGameBool(kIsBuyPrimiumTicket, false);
    _primiumTicketRewardDate = LoadGameDateTime(kPrimiumTicketRewardDate, DateTime{});
    hotTime_LastGetDateTime1 = LoadGameDateTime(kHotTime1, DateTime{});
    hotTime_LastGetDateTime2 = LoadGameDateTime(kHotTime2, DateTime{});
    LoadHapticsEnable();
}

// Writes from memory without looking at what is stored, so calling it before LoadData would
// replace the player's values with the initial ones. WriteStars opens its own batch inside this
// one.
void PlayerData::SaveAllData() {
    engine::PlayerPrefs::Batch batch;
    for (const IntKey& k : kIntKeys) SaveGameInt(k.key, this->*k.field);
    WriteStars();
    SaveGameBool(kIsBuyPrimiumTicket, _buyprimiumTicket);
    SaveGameDateTime(kPrimiumTicketRewardDate, _primiumTicketRewardDate);
    SaveGameDateTime(kHotTime1, hotTime_LastGetDateTime1);
    SaveGameDateTime(kHotTime2, hotTime_LastGetDateTime2);
    SaveGameBool(kIsCheckDelayTgLimitedPackage, _isCheckDelayTgLimitedPackage);
    SaveGameDateTime(kIsSeeLimitedPackage_Shop, isSeeLimitedPackage_Shop);
    // The flag is taken from engine::Haptics, not from a field of this class.
    SaveHapticsEnable();
}

// Best result per stage: with 2 stars recorded, a count of 3 raises it to 3 and a count of 1
// leaves it at 2. Values out of range are refused before the map is touched, which keeps its keys
// at 1 or above, as ToJsonData needs for its indexes.
void PlayerData::SetLevelStartCount(int level, int count) {
    if (level < 1 || level > StaticGameSettings::TotalStage || count < 0 || count > 3) {
        Log::Warn("Stars {} for stage {} ignored: stages run 1 to {}, stars 0 to 3", count, level,
                  StaticGameSettings::TotalStage);
        return;
    }
    // try_emplace inserts only when the stage has no entry and otherwise leaves the old count for
    // the comparison below. A first result of 0 is recorded as an entry too.
    auto [it, added] = _levelStarCount.try_emplace(level, count);
    if (!added && count > it->second) it->second = count;
    WriteStars();
}

// Uses find rather than operator[], which would add an entry for every stage asked about and
// cannot be used in a const method.
int PlayerData::GetLevelStartCount(int level) const {
    const auto it = _levelStarCount.find(level);
    return it == _levelStarCount.end() ? 0 : it->second;
}

// Added up from the map on every call, so it follows each change of a stage at once. It does not
// use the separate _starCount field.
int PlayerData::GetTotalStarCount() const {
    int total = 0;
    for (const auto& [level, stars] : _levelStarCount) total += stars;
    return total;
}

// Writes the entries of the map only. A stage that is dropped from the map would keep its old key,
// so a count is cleared by storing 0, not by erasing.
void PlayerData::WriteStars() const {
    engine::PlayerPrefs::Batch batch;
    for (const auto& [level, stars] : _levelStarCount) SaveGameInt(StarKey(level), stars);
}

// No padding: stage 7 gives "Star_Level7". LoadData accepts only this form, so a change here must
// be made there as well.
std::string PlayerData::StarKey(int level) {
    return kStarLevelPrefix + std::to_string(level);
}

// Shared by the integer setters. It checks no range, so a setter with limits must apply them
// before calling.
void PlayerData::Put(int& field, const char* key, int value) {
    field = value;
    SaveGameInt(key, value);
}

// Refuses a bad level, while LoadData clamps one: here the valid level in memory can stay, but at
// load there is no earlier value to fall back on. 0 is accepted and means no stage reached yet.
void PlayerData::SetPresentLevel(int v) {
    if (v < 0 || v > StaticGameSettings::TotalStage) {
        Log::Warn("Present level {} ignored: stages run 1 to {}", v, StaticGameSettings::TotalStage);
        return;
    }
    Put(_presentLevel, "PresentLevel", v);
}

// Only the upper end is limited; an amount below the capacity is stored as given, and the excess
// above it is dropped without a log line.
void PlayerData::SetSavingCoin(int v) {
    Put(_savingCoin, "SavingCoin", std::min(v, SavingInfomation::isTotalSavingCoin));
}

// Put handles integers only, so this setter and the bool and date setters below repeat its two
// steps, memory first and then the key, with the matching text form.
void PlayerData::SetIsCheckDelayTgLimitedPackage(bool v) {
    _isCheckDelayTgLimitedPackage = v;
    SaveGameBool(kIsCheckDelayTgLimitedPackage, v);
}

void PlayerData::SetIsSeeLimitedPackage_Shop(const DateTime& v) {
    isSeeLimitedPackage_Shop = v;
    SaveGameDateTime(kIsSeeLimitedPackage_Shop, v);
}

void PlayerData::SetIsBuyPrimiumTicket(bool v) {
    _buyprimiumTicket = v;
    SaveGameBool(kIsBuyPrimiumTicket, v);
}

void PlayerData::SetPrimiumTicketRewardDate(const DateTime& v) {
    _primiumTicketRewardDate = v;
    SaveGameDateTime(kPrimiumTicketRewardDate, v);
}

void PlayerData::SetHotTime_LastGetDateTime1(const DateTime& v) {
    hotTime_LastGetDateTime1 = v;
    SaveGameDateTime(kHotTime1, v);
}

void PlayerData::SetHotTime_LastGetDateTime2(const DateTime& v) {
    hotTime_LastGetDateTime2 = v;
    SaveGameDateTime(kHotTime2, v);
}

namespace {

using Record = SaveDataClass;

// Integers copied as they are in both directions.
struct Pair {
    // Both sides must be int, which the compiler checks for every row. Values that need conversion
    // or a limit stay out of the table and are handled in ToJsonData and SetCloudData.
    int PlayerData::*data;
    int Record::*record;
};

}  // namespace

// Inside the class's scope for its private fields.
struct PlayerData::CloudPairs {
    // The order of the rows has no effect, since each names both of its fields. The names usually
    // match, but _numLanguage goes to _language. A field left out here and not set by hand keeps
    // its device value when a record is taken in.
    static constexpr Pair kPairs[] = {
        {&PlayerData::_presentLevel, &Record::_presentLevel},
        {&PlayerData::_gold, &Record::_gold},
        {&PlayerData::_itemHammer, &Record::_itemHammer},
        {&PlayerData::_itemCross, &Record::_itemCross},
        {&PlayerData::_itemBomb, &Record::_itemBomb},
        {&PlayerData::_itemColor, &Record::_itemColor},
        {&PlayerData::_dailyYear, &Record::_dailyYear},
        {&PlayerData::_dailyMonth, &Record::_dailyMonth},
        {&PlayerData::_dailyDay, &Record::_dailyDay},
        {&PlayerData::_weeklyXDay, &Record::_weeklyXDay},
        {&PlayerData::_rateUsYear, &Record::_rateUsYear},
        {&PlayerData::_rateUsMonth, &Record::_rateUsMonth},
        {&PlayerData::_rateUsDay, &Record::_rateUsDay},
        {&PlayerData::_faceBookYear, &Record::_faceBookYear},
        {&PlayerData::_faceBookMonth, &Record::_faceBookMonth},
        {&PlayerData::_faceBookDay, &Record::_faceBookDay},
        {&PlayerData::_moreGameYear, &Record::_moreGameYear},
        {&PlayerData::_moreGameMonth, &Record::_moreGameMonth},
        {&PlayerData::_moreGameDay, &Record::_moreGameDay},
        {&PlayerData::_notificationYear, &Record::_notificationYear},
        {&PlayerData::_notificationMonth, &Record::_notificationMonth},
        {&PlayerData::_notificationDay, &Record::_notificationDay},
        {&PlayerData::_notificationHour, &Record::_notificationHour},
        {&PlayerData::_isPlayBGM, &Record::_isPlayBGM},
        {&PlayerData::_isPlaySFX, &Record::_isPlaySFX},
        {&PlayerData::_isAdsFree, &Record::_isAdsFree},
        {&PlayerData::_numLanguage, &Record::_language},
        {&PlayerData::_isTermsOfUse_KR, &Record::_isTermsOfUse_KR},
        {&PlayerData::_isTermsOfUse_EU, &Record::_isTermsOfUse_EU},
        {&PlayerData::_isRateUs, &Record::_isRateUs},
        {&PlayerData::_rouletteDay, &Record::_rouletteDay},
        {&PlayerData::_rouletteHour, &Record::_rouletteHour},
        {&PlayerData::_rouletteMinute, &Record::_rouletteMinute},
        {&PlayerData::_rouletteMonth, &Record::_rouletteMonth},
        {&PlayerData::_rouletteSecond, &Record::_rouletteSecond},
        {&PlayerData::_rouletteYear, &Record::_rouletteYear},
        {&PlayerData::_isDailyRoulette, &Record::_isDailyRoulette},
        {&PlayerData::_isAdsRoulette, &Record::_isAdsRoulette},
        {&PlayerData::_starBoxOpenCount, &Record::_starBoxOpenCount},
        {&PlayerData::_isTutoBonusStageBox, &Record::_isTutoBonusStageBox},
        {&PlayerData::_limitedShopYear, &Record::_limitedShopYear},
        {&PlayerData::_limitedShopMonth, &Record::_limitedShopMonth},
        {&PlayerData::_limitedShopDay, &Record::_limitedShopDay},
        {&PlayerData::_isBuyLimitedPackage, &Record::_isBuyLimitedPackage},
        {&PlayerData::_isSeeLimitedPackage, &Record::_isSeeLimitedPackage},
        {&PlayerData::_worldMapDay, &Record::_worldMapDay},
        {&PlayerData::_worldMapHour, &Record::_worldMapHour},
        {&PlayerData::_worldMapMinute, &Record::_worldMapMinute},
        {&PlayerData::_worldMapMonth, &Record::_worldMapMonth},
        {&PlayerData::_worldMapSecond, &Record::_worldMapSecond},
        {&PlayerData::_worldMapYear, &Record::_worldMapYear},
        {&PlayerData::_freeGoldCooltime, &Record::_freeGoldCooltime},
        {&PlayerData::_primiumTicketStar, &Record::_primiumTicketStar},
        {&PlayerData::_primiumTicketLevel, &Record::_primiumTicketLevel},
        {&PlayerData::_primiumTicketReceiveLevel_primium,
         &Record::_primiumTicketReceiveLevel_primium},
        {&PlayerData::_primiumTicketReceiveLevel_free, &Record::_primiumTicketReceiveLevel_free},
        {&PlayerData::_rewardYear, &Record::_rewardYear},
        {&PlayerData::_rewardMonth, &Record::_rewardMonth},
        {&PlayerData::_rewardDay, &Record::_rewardDay},
        {&PlayerData::_rewardHour, &Record::_rewardHour},
        {&PlayerData::_rewardMinute, &Record::_rewardMinute},
        {&PlayerData::_rewardSecond, &Record::_rewardSecond},
        {&PlayerData::isSeeLimitedPackage_MissionFail, &Record::isSeeLimitedPackage_MissionFail},
    };
};

// Builds a fresh record from memory, not from the stored keys, and changes nothing on the device.
std::string PlayerData::ToJsonData() const {
    Record r;
    for (const Pair& p : CloudPairs::kPairs) r.*p.record = this->*p.data;
    // Every stage up to the highest with stars, so a gap in the map loses nothing.
    const int highest = _levelStarCount.empty() ? 0 : _levelStarCount.rbegin()->first;
    // The map is sparse and the record's list is dense, with stage 1 at index 0. Stars {1: 3, 4:
    // 2} give highest = 4 and the list 3, 0, 0, 2. An empty map gives an empty list.
    r._levelStarCount.assign(static_cast<size_t>(highest), 0);
    for (const auto& [level, stars] : _levelStarCount)
        r._levelStarCount[static_cast<size_t>(level - 1)] = stars;
    // Sent with the record, but SetCloudData does not take it back.
    r._isPush = _isPush;
    // The sign-in flag and the star total go out as fixed zeros, since SetCloudData ignores both.
    r._isGpgsLogin = 0;
    r._starCount = 0;
    r._savingCoin = _savingCoin;
    r._buyprimiumTicket = _buyprimiumTicket;
    r._primiumTicketRewardDate = _primiumTicketRewardDate;
    r.hotTime_LastGetDateTime1 = hotTime_LastGetDateTime1;
    r.hotTime_LastGetDateTime2 = hotTime_LastGetDateTime2;
    r._isCheckDelayTgLimitedPackage = _isCheckDelayTgLimitedPackage;
    // This date is text in the record, unlike the other dates, which are copied as DateTime.
    r.isSeeLimitedPackage_Shop = DateTime_SaveType(isSeeLimitedPackage_Shop);
    return r.ToJson();
}

// The record wins over the device for the values it carries: a lower star count or less gold
// replaces a higher one, unlike SetLevelStartCount, which keeps the best.
void PlayerData::SetCloudData(const SaveDataClass& data) {
    for (const Pair& p : CloudPairs::kPairs) this->*p.data = data.*p.record;

    // Index i holds stage i + 1. Stages beyond the end of the list keep their device stars: with
    // device stars {1: 2, 2: 1, 5: 3}, a list of 3, 0 gives {1: 3, 2: 0, 5: 3}.
    const auto& stars = data._levelStarCount;
    if (stars.size() > static_cast<size_t>(StaticGameSettings::TotalStage))
        Log::Warn("Cloud record lists stars for {} stages; only stages 1 to {} are kept",
                  stars.size(), StaticGameSettings::TotalStage);
    // The smaller size is taken before the cast to int, so an overlong list cannot overflow the
    // index or add stages past the last one.
    const int count = static_cast<int>(
        std::min(stars.size(), static_cast<size_t>(StaticGameSettings::TotalStage)));
    int clamped = 0;
    for (int i = 0; i < count; ++i) {
        const int value = stars[static_cast<size_t>(i)];
        // 5 becomes 3 and -1 becomes 0. Such values are counted and logged once after the loop,
        // not once per stage.
        const int kept = std::clamp(value, 0, 3);
        if (kept != value) ++clamped;
        // A 0 only matters where the device has stars; elsewhere it would be a write for nothing.
        if (kept != 0 || _levelStarCount.count(i + 1) > 0) _levelStarCount[i + 1] = kept;
    }
    if (clamped > 0) Log::Warn("Cloud record: {} star counts outside 0 to 3 were clamped", clamped);

    if (data._savingCoin > SavingInfomation::isTotalSavingCoin)
        Log::Warn("Cloud record: saving coins {} capped at {}", data._savingCoin,
                  SavingInfomation::isTotalSavingCoin);
    // Assigned directly instead of through SetSavingCoin, which would write the key on its own;
    // SaveAllData below stores it with the rest.
    _savingCoin = std::min(data._savingCoin, SavingInfomation::isTotalSavingCoin);
    _buyprimiumTicket = data._buyprimiumTicket;
    _primiumTicketRewardDate = data._primiumTicketRewardDate;
    hotTime_LastGetDateTime1 = data.hotTime_LastGetDateTime1;
    hotTime_LastGetDateTime2 = data.hotTime_LastGetDateTime2;
    _isCheckDelayTgLimitedPackage = data._isCheckDelayTgLimitedPackage;
    // Empty text is taken as never set without a log line; other text goes through the parser,
    // which warns when it is not a date.
    isSeeLimitedPackage_Shop = data.isSeeLimitedPackage_Shop.empty()
                                   ? DateTime{}
                                   : DateTime_LoadType(data.isSeeLimitedPackage_Shop, DateTime{});
    // Comes last, so the keys are written from the finished state. It also writes the values the
    // record left alone.
    SaveAllData();
}

// Stores the engine's current flag, so a change made through engine::Haptics is what gets saved.
void PlayerData::SaveHapticsEnable() {
    SaveGameBool(kHapticsEnabled, engine::Haptics::Enabled());
}

// Stores the given value without changing the engine's flag. Unless the flag is set to match, the
// next SaveAllData writes the engine's value over this one.
void PlayerData::SaveHapticsEnable(bool enable) {
    SaveGameBool(kHapticsEnabled, enable);
}

// Vibration is on when nothing valid is stored.
void PlayerData::LoadHapticsEnable() {
    engine::Haptics::SetEnabled(LoadGameBool(kHapticsEnabled, true));
}

void PlayerData::SaveGameInt(const std::string& key, int value) {
    EncryptedPlayerPrefs::SetInt(key, value);
}

// LoadGameBool compares these two words exactly, capital letter included, so both methods must
// change together.
void PlayerData::SaveGameBool(const std::string& key, bool value) {
    EncryptedPlayerPrefs::SetString(key, value ? "True" : "False");
}

void PlayerData::SaveGameString(const std::string& key, const std::string& value) {
    EncryptedPlayerPrefs::SetString(key, value);
}

void PlayerData::SaveGameDateTime(const std::string& key, const DateTime& value) {
    EncryptedPlayerPrefs::SetString(key, DateTime_SaveType(value));
}

int PlayerData::LoadGameInt(const std::string& key, int defaultValue) {
    return EncryptedPlayerPrefs::GetInt(key, defaultValue);
}

// A missing or empty entry gives the default silently. Only text that is present but neither of
// the two words, such as "true" or "1", is logged as well.
bool PlayerData::LoadGameBool(const std::string& key, bool defaultValue) {
    if (!EncryptedPlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = EncryptedPlayerPrefs::GetString(key);
    if (text.empty()) return defaultValue;
    if (text == "True") return true;
    if (text == "False") return false;
    Log::Warn("Player value \"{}\" holds \"{}\", not True or False; using {}", key, text,
              defaultValue);
    return defaultValue;
}

// Unlike the bool and date readers it takes no default, so a caller cannot tell a stored empty
// text from a missing key.
std::string PlayerData::LoadGameString(const std::string& key) {
    return EncryptedPlayerPrefs::GetString(key);
}

// Missing and empty entries return early so that they cause no warning; DateTime_LoadType logs
// only text that is there and does not parse.
PlayerData::DateTime PlayerData::LoadGameDateTime(const std::string& key,
                                                  const DateTime& defaultValue) {
    if (!EncryptedPlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = EncryptedPlayerPrefs::GetString(key);
    if (text.empty()) return defaultValue;
    return DateTime_LoadType(text, defaultValue);
}

// Must stay the counterpart of DateTime::TryParse in DateTime_LoadType, as stored dates and the
// record's text date are read back through it.
std::string PlayerData::DateTime_SaveType(const DateTime& value) {
    return value.ToText();
}

PlayerData::DateTime PlayerData::DateTime_LoadType(const std::string& text,
                                                   const DateTime& defaultValue) {
    // Parsed into a local, so a failed attempt cannot leak a half-filled date; the caller gets
    // either the whole parsed value or the default.
    DateTime parsed;
    if (DateTime::TryParse(text, parsed)) return parsed;
    Log::Warn("Date \"{}\" is not a valid yyyy-MM-dd HH:mm:ss date; treated as never set", text);
    return defaultValue;
}

}  // namespace game
