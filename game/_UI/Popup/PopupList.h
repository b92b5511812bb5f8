#pragma once
// The scene's registry of popup templates: for each popup the name of its template
// (engine::Templates), read by the popup manager's openers. Every field starts as its own
// name, the name under which the popup's template is registered; a scene clears the fields of
// popups it does not offer. The openers log and open nothing for an empty field or a name
// with no template registered.

#include <string>
#include <vector>

#include "_Module/Singleton.h"

namespace game {

class PopupList : public Singleton<PopupList> {
public:
    std::string Popup_Shop_Main = "Popup_Shop_Main";
    std::string Popup_Shop_Play = "Popup_Shop_Play";
    std::string Popup_Shop_Coin = "Popup_Shop_Coin";
    std::string Popup_Setup_AOS = "Popup_Setup_AOS";
    std::string Popup_Setup_IOS = "Popup_Setup_IOS";
    std::string Popup_Tutorial = "Popup_Tutorial";
    std::string Popup_MiniTutorial = "Popup_MiniTutorial";
    std::string Popup_Language = "Popup_Language";
    std::string Popup_MoreGame = "Popup_MoreGame";
    std::string Popup_PrivacyPolicy = "Popup_PrivacyPolicy";
    std::string Popup_TermsOfService = "Popup_TermsOfService";
    std::string Popup_DailyBonus = "Popup_DailyBonus";
    std::string Popup_Rate_Us = "Popup_Rate_Us";
    std::string Popup_GamePause = "Popup_GamePause";
    std::string Popup_BonusGamePause = "Popup_BonusGamePause";
    std::string Popup_StageInfo = "Popup_StageInfo";
    std::string Popup_StageInfo_InGame = "Popup_StageInfo_InGame";
    std::string Popup_MissionGuid = "Popup_MissionGuid";
    std::string Popup_BuyToRemainMove = "Popup_BuyToRemainMove";
    std::string Popup_MoveWarring = "Popup_MoveWarring";
    std::string Popup_RemainMovePlus = "Popup_RemainMovePlus";
    std::string Popup_ImpossibleMission = "Popup_ImpossibleMission";
    std::string Popup_MissionFail = "Popup_MissionFail";
    std::string Popup_CongratulationClear = "Popup_CongratulationClear";
    std::string Popup_CongratulationClear_2 = "Popup_CongratulationClear_2";
    std::string Popup_MissionClear = "Popup_MissionClear";
    std::string Popup_BonusResult = "Popup_BonusResult";
    std::string Popup_GetStarAnimation = "Popup_GetStarAnimation";
    std::string Popup_Combo_Nice = "Popup_Combo_Nice";
    std::string Popup_Combo_Perfect = "Popup_Combo_Perfect";
    std::string Popup_Combo_Fantastic = "Popup_Combo_Fantastic";
    std::string Popup_Shuffle = "Popup_Shuffle";
    std::string Popup_ItemUse = "Popup_ItemUse";
    std::string Popup_ItemBuy = "Popup_ItemBuy";
    std::string Popup_StarChestOpen = "Popup_StarChestOpen";
    std::string GetCoin = "GetCoin";
    std::string Popup_Loading = "Popup_Loading";
    std::string Popup_TextLog = "Popup_TextLog";
    std::string Popup_LoadQuestion = "Popup_LoadQuestion";
    std::string Popup_LoadingTutorial = "Popup_LoadingTutorial";
    std::string Popup_WeeklyBonus = "Popup_WeeklyBonus";
    std::string Popup_Roulette = "Popup_Roulette";
    std::string Pop_GameExit = "Pop_GameExit";
    std::string Pop_RewardExcption = "Pop_RewardExcption";
    std::string Popup_NotRewardedAds = "Popup_NotRewardedAds";
    std::string Popup_Packages = "Popup_Packages";
    std::string Popup_BackgroundSprites = "Popup_BackgroundSprites";
    std::vector<std::string> TutorialsPopupList;  // mini tutorial pages, by page number
    std::string Popup_SavingBox = "Popup_SavingBox";
    std::string Popup_LimitedShop = "Popup_LimitedShop";
    std::string Pop_PrimiumTicket = "Pop_PrimiumTicket";
    std::string Popup_GetItem = "Popup_GetItem";
    std::string Pop_HotTime = "Pop_HotTime";

    // Every template field, in declaration order, with its name (the page list excluded).
    struct Field {
        const char* name;
        std::string PopupList::*member;
    };
    static const std::vector<Field>& Fields();
};

}  // namespace game
