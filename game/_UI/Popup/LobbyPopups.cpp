/*
 * Calls the Register method of each lobby popup in turn, which is how their templates become known
 * to the engine. It keeps no state of its own and has to run before a popup list opens one of
 * these templates by name.
 */
#include "_UI/Popup/LobbyPopups.h"

#include "_UI/Popup/BotShopPopup.h"
#include "_UI/Popup/GameExitPopup.h"
#include "_UI/Popup/GetItemPopup.h"
#include "_UI/Popup/LanguagePopup.h"
#include "_UI/Popup/LimitedShopPopup.h"
#include "_UI/Popup/LoadQuestionPopup.h"
#include "_UI/Popup/LoadingPopup.h"
#include "_UI/Popup/MoreGamePopup.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PackagePopup.h"
#include "_UI/Popup/PrivacyPolicyPopup.h"
#include "_UI/Popup/RateUsPopup.h"
#include "_UI/Popup/RewardExceptionNotice.h"
#include "_UI/Popup/SetupPopup.h"
#include "_UI/Popup/ShopPopup.h"
#include "_UI/Popup/TextLogPopup.h"
#include "_UI/Popup/TutorialPopup.h"

namespace game {

// A new lobby popup needs both its include above and a call here; its template name is then
// available to the scenes' lists.
void LobbyPopups::Register() {
    SetupPopup::Register();
    LanguagePopup::Register();
    PrivacyPolicyPopup::Register();
    LoadQuestionPopup::Register();
    LoadingPopup::Register();
    TextLogPopup::Register();
    GameExitPopup::Register();
    RateUsPopup::Register();
    MoreGamePopup::Register();
    NotRewardedAdsPopup::Register();
    RewardExceptionNotice::Register();
    ShopPopup::Register();
    BotShopPopup::Register();
    GetItemPopup::Register();
    PackagePopup::Register();
    LimitedShopPopup::Register();
    TutorialPopup::Register();
}

}  // namespace game
