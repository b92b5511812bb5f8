#pragma once
// The player record exchanged with the cloud save: a plain record whose JSON keys are its
// field names, in this order. Fields start at the fresh-install values, so a key missing from
// a received record keeps that value.
//
// Keys beginning with an underscore and a capital letter ("_RouletteDay", "_StarCount",
// "_RewardYear", ...) are reserved names in C++; those members start with a small letter and
// keep the key letter for letter in the JSON.

#include <optional>
#include <string>
#include <vector>

#include "engine/WallClock.h"

namespace game {

class SaveDataClass {
public:
    using DateTime = engine::DateTime;

    int _presentLevel = 0;
    int _gold = 0;
    int _itemHammer = 1, _itemCross = 1, _itemBomb = 1, _itemColor = 1;
    // Entry i is the stars of stage i + 1.
    std::vector<int> _levelStarCount;
    int _dailyYear = 0, _dailyMonth = 0, _dailyDay = 0, _weeklyXDay = 0;
    int _rateUsYear = 0, _rateUsMonth = 0, _rateUsDay = 0;
    int _faceBookYear = 0, _faceBookMonth = 0, _faceBookDay = 0;
    int _moreGameYear = 0, _moreGameMonth = 0, _moreGameDay = 0;
    int _notificationYear = 0, _notificationMonth = 0, _notificationDay = 0;
    int _notificationHour = 0;
    int _isPlayBGM = 1, _isPlaySFX = 1, _isAdsFree = 0, _language = 0;
    int _isTermsOfUse_KR = 0, _isTermsOfUse_EU = 0, _isRateUs = 0;
    int _rouletteDay = 0, _rouletteHour = 0, _rouletteMinute = 0, _rouletteMonth = 0;
    int _rouletteSecond = 0, _rouletteYear = 0;
    int _isDailyRoulette = 0, _isAdsRoulette = 0, _isPush = 1;
    int _isGpgsLogin = 0;
    int _starCount = 0;
    int _starBoxOpenCount = 0, _isTutoBonusStageBox = 0;
    int _limitedShopYear = 0, _limitedShopMonth = 0, _limitedShopDay = 0;
    int _isBuyLimitedPackage = 0, _isSeeLimitedPackage = 0, _savingCoin = 0;
    int _worldMapDay = 0, _worldMapHour = 0, _worldMapMinute = 0, _worldMapMonth = 0;
    int _worldMapSecond = 0, _worldMapYear = 0;
    int _freeGoldCooltime = 0;
    int _primiumTicketStar = 0, _primiumTicketLevel = 1;
    int _primiumTicketReceiveLevel_primium = 0, _primiumTicketReceiveLevel_free = 0;
    bool _buyprimiumTicket = false;
    DateTime _primiumTicketRewardDate;
    int _rewardYear = 0, _rewardMonth = 0, _rewardDay = 0;
    int _rewardHour = 0, _rewardMinute = 0, _rewardSecond = 0;
    DateTime hotTime_LastGetDateTime1;
    DateTime hotTime_LastGetDateTime2;
    bool _isCheckDelayTgLimitedPackage = false;
    // The date in its stored text form.
    std::string isSeeLimitedPackage_Shop;
    int isSeeLimitedPackage_MissionFail = 0;

    // Date-time fields are written as "yyyy-MM-dd HH:mm:ss" text.
    std::string ToJson() const;
    // Nothing when the text is not a JSON object or a field has the wrong type (integers must
    // fit in 32 bits); `error` then says why. Unknown keys are ignored. A date-time field whose
    // text is not a valid date reads as the minimum date.
    static std::optional<SaveDataClass> FromJson(const std::string& text, std::string& error);
};

}  // namespace game
