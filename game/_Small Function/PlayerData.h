#pragma once
// The player's persistent state. Every value is a property whose setter updates memory and
// writes the key through the integrity layer at once, so there is no separate save step.
// LoadData reads everything once at boot; after that memory is the truth.
//
// Stored forms: integers (yes/no as 1/0), bool text ("True"/"False") and date text in the one
// fixed form of DateTime::ToText, never the device's locale, so a file moved between devices
// reads the same.

#include <map>
#include <string>

#include "_Module/Singleton.h"
#include "_Small Function/SaveDataClass.h"
#include "engine/WallClock.h"

namespace game {

class PlayerData : public Singleton<PlayerData> {
public:
    using DateTime = engine::DateTime;

    static constexpr const char* kIsSeeLimitedPackage_Shop = "IsSeeLimitedPackage_Shop";
    static constexpr const char* kIsSeeLimitedPackage_MissionFail =
        "IsSeeLimitedPackage_MissionFail";
    static constexpr const char* kStarLevelPrefix = "Star_Level";
    static constexpr const char* kHapticsEnabled = "hapticsEnabled";

    // Installs the integrity key table, before anything is read or written.
    void Awake() override;

    // Reads every value (a missing or failed key gives its load default).
    void LoadData();
    // Writes every value (not ClearCount, StarCount or StartDay) in one commit.
    void SaveAllData();

    // --- stars per stage
    // Keeps the higher count and rewrites every recorded stage, in one commit.
    void SetLevelStartCount(int level, int count);
    int GetLevelStartCount(int level) const;
    int GetTotalStarCount() const;
    const std::map<int, int>& LevelStarCounts() const { return _levelStarCount; }

    // --- progress and wallet
    // The furthest stage reached: 0 (none yet) to the total stage count. Anything else is
    // refused (logged) and the stored level stays; a stored level past the last stage reads
    // as the last stage.
    int PresentLevel() const { return _presentLevel; }
    void SetPresentLevel(int v);
    int Gold() const { return _gold; }
    void SetGold(int v) { Put(_gold, "Gold", v); }
    int ItemHammer() const { return _itemHammer; }
    void SetItemHammer(int v) { Put(_itemHammer, "ItemHammer", v); }
    int ItemCross() const { return _itemCross; }
    void SetItemCross(int v) { Put(_itemCross, "ItemCross", v); }
    int ItemBomb() const { return _itemBomb; }
    void SetItemBomb(int v) { Put(_itemBomb, "ItemBomb", v); }
    int ItemColor() const { return _itemColor; }
    void SetItemColor(int v) { Put(_itemColor, "ItemColor", v); }
    // Capped at the saving box's capacity.
    int SavingCoin() const { return _savingCoin; }
    void SetSavingCoin(int v);

    int NumLanguage() const { return _numLanguage; }
    void SetNumLanguage(int v) { Put(_numLanguage, "Language", v); }

    // --- login calendar
    int DailyYear() const { return _dailyYear; }
    void SetDailyYear(int v) { Put(_dailyYear, "DailyYear", v); }
    int DailyMonth() const { return _dailyMonth; }
    void SetDailyMonth(int v) { Put(_dailyMonth, "DailyMonth", v); }
    int DailyDay() const { return _dailyDay; }
    void SetDailyDay(int v) { Put(_dailyDay, "DailyDay", v); }
    int WeeklyXDay() const { return _weeklyXDay; }
    void SetWeeklyXDay(int v) { Put(_weeklyXDay, "WeeklyXDay", v); }

    // --- roulette
    int RouletteYear() const { return _rouletteYear; }
    void SetRouletteYear(int v) { Put(_rouletteYear, "RouletteYear", v); }
    int RouletteMonth() const { return _rouletteMonth; }
    void SetRouletteMonth(int v) { Put(_rouletteMonth, "RouletteMonth", v); }
    int RouletteDay() const { return _rouletteDay; }
    void SetRouletteDay(int v) { Put(_rouletteDay, "RouletteDay", v); }
    int RouletteHour() const { return _rouletteHour; }
    void SetRouletteHour(int v) { Put(_rouletteHour, "RouletteHour", v); }
    int RouletteMinute() const { return _rouletteMinute; }
    void SetRouletteMinute(int v) { Put(_rouletteMinute, "RouletteMinute", v); }
    int RouletteSecond() const { return _rouletteSecond; }
    void SetRouletteSecond(int v) { Put(_rouletteSecond, "RouletteSecond", v); }
    bool IsDailyRoulette() const { return _isDailyRoulette == 1; }
    void SetIsDailyRoulette(bool v) { Put(_isDailyRoulette, "IsDailyRoulette", v ? 1 : 0); }
    bool IsAdsRoulette() const { return _isAdsRoulette == 1; }
    void SetIsAdsRoulette(bool v) { Put(_isAdsRoulette, "IsAdsRoulette", v ? 1 : 0); }

    // --- world-map reward
    int WorldMapYear() const { return _worldMapYear; }
    void SetWorldMapYear(int v) { Put(_worldMapYear, "WorldMapYear", v); }
    int WorldMapMonth() const { return _worldMapMonth; }
    void SetWorldMapMonth(int v) { Put(_worldMapMonth, "WorldMapMonth", v); }
    int WorldMapDay() const { return _worldMapDay; }
    void SetWorldMapDay(int v) { Put(_worldMapDay, "WorldMapDay", v); }
    int WorldMapHour() const { return _worldMapHour; }
    void SetWorldMapHour(int v) { Put(_worldMapHour, "WorldMapHour", v); }
    int WorldMapMinute() const { return _worldMapMinute; }
    void SetWorldMapMinute(int v) { Put(_worldMapMinute, "WorldMapMinute", v); }
    int WorldMapSecond() const { return _worldMapSecond; }
    void SetWorldMapSecond(int v) { Put(_worldMapSecond, "WorldMapSecond", v); }

    // --- special reward of the clear result
    int RewardYear() const { return _rewardYear; }
    void SetRewardYear(int v) { Put(_rewardYear, "RewardYear", v); }
    int RewardMonth() const { return _rewardMonth; }
    void SetRewardMonth(int v) { Put(_rewardMonth, "RewardMonth", v); }
    int RewardDay() const { return _rewardDay; }
    void SetRewardDay(int v) { Put(_rewardDay, "RewardDay", v); }
    int RewardHour() const { return _rewardHour; }
    void SetRewardHour(int v) { Put(_rewardHour, "RewardHour", v); }
    int RewardMinute() const { return _rewardMinute; }
    void SetRewardMinute(int v) { Put(_rewardMinute, "RewardMinute", v); }
    int RewardSecond() const { return _rewardSecond; }
    void SetRewardSecond(int v) { Put(_rewardSecond, "RewardSecond", v); }

    // --- review prompt
    int RateUsYear() const { return _rateUsYear; }
    void SetRateUsYear(int v) { Put(_rateUsYear, "RateUsYear", v); }
    int RateUsMonth() const { return _rateUsMonth; }
    void SetRateUsMonth(int v) { Put(_rateUsMonth, "RateUsMonth", v); }
    int RateUsDay() const { return _rateUsDay; }
    void SetRateUsDay(int v) { Put(_rateUsDay, "RateUsDay", v); }
    bool IsRateUs() const { return _isRateUs == 1; }
    void SetIsRateUs(bool v) { Put(_isRateUs, "IsRateUs", v ? 1 : 0); }

    // --- daily gold of the social-page and other-games buttons
    int FaceBookYear() const { return _faceBookYear; }
    void SetFaceBookYear(int v) { Put(_faceBookYear, "FaceBookYear", v); }
    int FaceBookMonth() const { return _faceBookMonth; }
    void SetFaceBookMonth(int v) { Put(_faceBookMonth, "FaceBookMonth", v); }
    int FaceBookDay() const { return _faceBookDay; }
    void SetFaceBookDay(int v) { Put(_faceBookDay, "FaceBookDay", v); }
    int MoreGameYear() const { return _moreGameYear; }
    void SetMoreGameYear(int v) { Put(_moreGameYear, "MoreGameYear", v); }
    int MoreGameMonth() const { return _moreGameMonth; }
    void SetMoreGameMonth(int v) { Put(_moreGameMonth, "MoreGameMonth", v); }
    int MoreGameDay() const { return _moreGameDay; }
    void SetMoreGameDay(int v) { Put(_moreGameDay, "MoreGameDay", v); }

    // --- limited offer
    int LimitedShopYear() const { return _limitedShopYear; }
    void SetLimitedShopYear(int v) { Put(_limitedShopYear, "LimitedShopYear", v); }
    int LimitedShopMonth() const { return _limitedShopMonth; }
    void SetLimitedShopMonth(int v) { Put(_limitedShopMonth, "LimitedShopMonth", v); }
    int LimitedShopDay() const { return _limitedShopDay; }
    void SetLimitedShopDay(int v) { Put(_limitedShopDay, "LimitedShopDay", v); }
    bool IsSeeLimitedPackage() const { return _isSeeLimitedPackage == 1; }
    void SetIsSeeLimitedPackage(bool v) {
        Put(_isSeeLimitedPackage, "IsSeeLimitedPackage", v ? 1 : 0);
    }
    bool IsBuyLimitedPackage() const { return _isBuyLimitedPackage == 1; }
    void SetIsBuyLimitedPackage(bool v) {
        Put(_isBuyLimitedPackage, "IsBuyLimitedPackage", v ? 1 : 0);
    }
    bool IsCheckDelayTgLimitedPackage() const { return _isCheckDelayTgLimitedPackage; }
    void SetIsCheckDelayTgLimitedPackage(bool v);
    DateTime IsSeeLimitedPackage_Shop() const { return isSeeLimitedPackage_Shop; }
    void SetIsSeeLimitedPackage_Shop(const DateTime& v);
    int IsSeeLimitedPackage_MissionFail() const { return isSeeLimitedPackage_MissionFail; }
    void SetIsSeeLimitedPackage_MissionFail(int v) {
        Put(isSeeLimitedPackage_MissionFail, kIsSeeLimitedPackage_MissionFail, v);
    }

    // --- reserved notification time and free-gold cool-down
    int NotificationYear() const { return _notificationYear; }
    void SetNotificationYear(int v) { Put(_notificationYear, "NotificationYear", v); }
    int NotificationMonth() const { return _notificationMonth; }
    void SetNotificationMonth(int v) { Put(_notificationMonth, "NotificationMonth", v); }
    int NotificationDay() const { return _notificationDay; }
    void SetNotificationDay(int v) { Put(_notificationDay, "NotificationDay", v); }
    int NotificationHour() const { return _notificationHour; }
    void SetNotificationHour(int v) { Put(_notificationHour, "NotificationHour", v); }
    int FreeGoldCooltime() const { return _freeGoldCooltime; }
    void SetFreeGoldCooltime(int v) { Put(_freeGoldCooltime, "FreeGoldCooltime", v); }

    // --- settings and consents
    bool IsPlayBGM() const { return _isPlayBGM == 1; }
    void SetIsPlayBGM(bool v) { Put(_isPlayBGM, "IsPlayBGM", v ? 1 : 0); }
    bool IsPlaySFX() const { return _isPlaySFX == 1; }
    void SetIsPlaySFX(bool v) { Put(_isPlaySFX, "IsPlaySFX", v ? 1 : 0); }
    bool IsPush() const { return _isPush == 1; }
    void SetIsPush(bool v) { Put(_isPush, "IsPush", v ? 1 : 0); }
    bool IsAdsFree() const { return _isAdsFree == 1; }
    void SetIsAdsFree(bool v) { Put(_isAdsFree, "IsAdsFree", v ? 1 : 0); }
    bool IsTermsOfUse_KR() const { return _isTermsOfUse_KR == 1; }
    void SetIsTermsOfUse_KR(bool v) { Put(_isTermsOfUse_KR, "IsTermsOfUse_KR", v ? 1 : 0); }
    bool IsTermsOfUse_EU() const { return _isTermsOfUse_EU == 1; }
    void SetIsTermsOfUse_EU(bool v) { Put(_isTermsOfUse_EU, "IsTermsOfUse_EU", v ? 1 : 0); }
    bool IsGpgsLogin() const { return _isGpgsLogin == 1; }
    void SetIsGpgsLogin(bool v) { Put(_isGpgsLogin, "IsGpgsLogin", v ? 1 : 0); }

    // --- star chest and bonus stage
    int StarBoxOpenCount() const { return _starBoxOpenCount; }
    void SetStarBoxOpenCount(int v) { Put(_starBoxOpenCount, "StarBoxOpenCount", v); }
    bool IsTutoBonusStageBox() const { return _isTutoBonusStageBox == 1; }
    void SetIsTutoBonusStageBox(bool v) {
        Put(_isTutoBonusStageBox, "IsTutoBonusStageBox", v ? 1 : 0);
    }

    // --- season pass
    int PrimiumTicketStar() const { return _primiumTicketStar; }
    void SetPrimiumTicketStar(int v) { Put(_primiumTicketStar, "PrimiumTicketStar", v); }
    int PrimiumTicketLevel() const { return _primiumTicketLevel; }
    void SetPrimiumTicketLevel(int v) { Put(_primiumTicketLevel, "PrimiumTicketLevel", v); }
    int PrimiumTicketReceiveLevel_primium() const { return _primiumTicketReceiveLevel_primium; }
    void SetPrimiumTicketReceiveLevel_primium(int v) {
        Put(_primiumTicketReceiveLevel_primium, "PrimiumTicketReceiveLevel_primium", v);
    }
    int PrimiumTicketReceiveLevel_free() const { return _primiumTicketReceiveLevel_free; }
    void SetPrimiumTicketReceiveLevel_free(int v) {
        Put(_primiumTicketReceiveLevel_free, "PrimiumTicketReceiveLevel_free", v);
    }
    // Stars of clears not yet taken in by the world map's season meter (kept with the clear,
    // so quitting before the map's animation loses none).
    int PrimiumTicketWaitingStar() const { return _primiumTicketWaitingStar; }
    void SetPrimiumTicketWaitingStar(int v) { Put(_primiumTicketWaitingStar, "PrimiumTicketWaitingStar", v); }
    bool IsBuyPrimiumTicket() const { return _buyprimiumTicket; }
    void SetIsBuyPrimiumTicket(bool v);
    DateTime PrimiumTicketRewardDate() const { return _primiumTicketRewardDate; }
    void SetPrimiumTicketRewardDate(const DateTime& v);

    // --- hot time
    DateTime HotTime_LastGetDateTime1() const { return hotTime_LastGetDateTime1; }
    void SetHotTime_LastGetDateTime1(const DateTime& v);
    DateTime HotTime_LastGetDateTime2() const { return hotTime_LastGetDateTime2; }
    void SetHotTime_LastGetDateTime2(const DateTime& v);

    // --- counters not read at boot
    int ClearCount() const { return _clearCount; }
    void SetClearCount(int v) { Put(_clearCount, "ClearCount", v); }
    int StarCount() const { return _starCount; }
    void SetStarCount(int v) { Put(_starCount, "StarCount", v); }

    // --- vibration: the flag lives in engine::Haptics
    void SaveHapticsEnable();
    void SaveHapticsEnable(bool enable);
    void LoadHapticsEnable();

    // --- cloud save
    // The JSON of the player record; its star list runs to the highest stage with stars.
    std::string ToJsonData() const;
    // Takes a received record and writes the whole state. The sign-in flag, push permission and
    // star total keep their device values; stars are clamped to 0-3 for stages 1 to
    // StaticGameSettings::TotalStage and the saving coins to the box's capacity.
    void SetCloudData(const SaveDataClass& data);

    // --- general reads and writes in the stored forms above
    static void SaveGameInt(const std::string& key, int value);
    static void SaveData(const std::string& key, int value) { SaveGameInt(key, value); }
    static void SaveGameBool(const std::string& key, bool value);
    static void SaveGameBool_Static(const std::string& key, bool value) {
        SaveGameBool(key, value);
    }
    static void SaveGameString(const std::string& key, const std::string& value);
    static void SaveGameString_Static(const std::string& key, const std::string& value) {
        SaveGameString(key, value);
    }
    static void SaveGameDateTime(const std::string& key, const DateTime& value);
    static int LoadGameInt(const std::string& key, int defaultValue);
    // Bool text; a missing, failed or empty entry gives the default.
    static bool LoadGameBool(const std::string& key, bool defaultValue);
    // The empty text when missing or failed.
    static std::string LoadGameString(const std::string& key);
    static std::string LoadGameString_static(const std::string& key) { return LoadGameString(key); }
    // Date text; a missing, failed, empty or unreadable entry gives the default.
    static DateTime LoadGameDateTime(const std::string& key, const DateTime& defaultValue);
    static std::string DateTime_SaveType(const DateTime& value);
    // Text that is not a valid date gives the default (an out-of-range date counts as never set).
    static DateTime DateTime_LoadType(const std::string& text, const DateTime& defaultValue);

private:
    struct IntKey;
    struct CloudPairs;
    static const IntKey kIntKeys[];

    static void Put(int& field, const char* key, int value);
    static std::string StarKey(int level);
    void WriteStars() const;

    // Declaration order follows the stored record.
    bool _isCheckDelayTgLimitedPackage = false;
    DateTime isSeeLimitedPackage_Shop;
    int isSeeLimitedPackage_MissionFail = 0;
    int _presentLevel = 0;
    int _gold = 0;
    int _itemHammer = 0;
    int _itemCross = 0;
    int _itemBomb = 0;
    int _itemColor = 0;
    std::map<int, int> _levelStarCount;
    int _numLanguage = 0;
    int _dailyYear = 0, _dailyMonth = 0, _dailyDay = 0;
    int _weeklyXDay = 0;
    int _rouletteYear = 0, _rouletteMonth = 0, _rouletteDay = 0;
    int _rouletteHour = 0, _rouletteMinute = 0, _rouletteSecond = 0;
    int _isDailyRoulette = 0, _isAdsRoulette = 0;
    int _worldMapYear = 0, _worldMapMonth = 0, _worldMapDay = 0;
    int _worldMapHour = 0, _worldMapMinute = 0, _worldMapSecond = 0;
    int _rateUsYear = 0, _rateUsMonth = 0, _rateUsDay = 0;
    int _isRateUs = 0;
    int _faceBookYear = 0, _faceBookMonth = 0, _faceBookDay = 0;
    int _moreGameYear = 0, _moreGameMonth = 0, _moreGameDay = 0;
    int _limitedShopYear = 0, _limitedShopMonth = 0, _limitedShopDay = 0;
    int _isSeeLimitedPackage = 0, _isBuyLimitedPackage = 0;
    int _notificationYear = 0, _notificationMonth = 0, _notificationDay = 0;
    int _notificationHour = 0;
    int _freeGoldCooltime = 0;
    int _isPlayBGM = 1, _isPlaySFX = 1, _isPush = 1;
    int _isAdsFree = 0;
    int _isTermsOfUse_KR = 0, _isTermsOfUse_EU = 0;
    int _isGpgsLogin = 0;
    int _starBoxOpenCount = 0;
    int _isTutoBonusStageBox = 0;
    int _savingCoin = 0;
    int _primiumTicketStar = 0, _primiumTicketLevel = 0, _primiumTicketWaitingStar = 0;
    int _primiumTicketReceiveLevel_primium = 0, _primiumTicketReceiveLevel_free = 0;
    int _clearCount = 0;
    int _starCount = 0;
    bool _buyprimiumTicket = false;
    DateTime _primiumTicketRewardDate;
    int _rewardYear = 0, _rewardMonth = 0, _rewardDay = 0;
    int _rewardHour = 0, _rewardMinute = 0, _rewardSecond = 0;
    DateTime hotTime_LastGetDateTime1;
    DateTime hotTime_LastGetDateTime2;
};

}  // namespace game
