/*
 * Popups are opened here by copying named templates under the manager's object, so the child list
 * itself is the record of what is open. Popups() reads that list afresh on each call, and closing,
 * the back key and the scene-change test work from the result. A scene change spans two managers:
 * one covers the old scene and leaves a picture number in static state, and the next one's Start
 * uncovers the new scene with it. The start-up offers test stored dates first, then open their
 * popup and hand it to the queue. Awake and Start connect outside services to the manager, and
 * Update feeds it the back key.
 */
#include "_UI/Popup/PopupManager.h"

#include <algorithm>
#include <cctype>

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SoundManager.h"
#include "_Module/ServiceSeams.h"
#include "_Module/TextLogSink.h"
#include "_Module/DebugUtils.h"
#include "_Small Function/DailyClock.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/BuyToRemainMovePopup.h"
#include "_UI/Popup/EventQueueManager.h"
#include "_UI/Popup/GetCoinPopup.h"
#include "_Module/GpgsManager.h"
#include "_UI/Popup/GetItemPopup.h"
#include "_UI/Popup/LoadingPopup.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/TextLogPopup.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/MiniTutorialPopup.h"
#include "_UI/Popup/NotchHighlight.h"
#include "_UI/Popup/PopupCompletion.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupLoadingTutorial.h"
#include "_UI/Popup/PopupSetting.h"
#include "_UI/UserGold.h"
#include "07. Settings/StaticGameSettings.h"
#include "engine/Canvas.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UrlOpener.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::GameObject;

// ---------------------------------------------------------------- making the popup layer

PopupManager* PopupManager::MakeInScene() {
    PopupLoadingTutorial::Register();
    GetCoinPopup::Register();
    engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("PopupCanvas", kCanvasOrder);
    engine::ui::RectTransform* node = engine::ui::UiFactory::Node(canvas->gameObject(), kObjectName);
    node->Stretch();
    return node->gameObject()->AddComponent<PopupManager>();
}

// ---------------------------------------------------------------- openers

namespace {
// An empty name means the scene left that popup out, which earns only a warning, while a name
// without a template is an error. Both give null, so openers test the result before they reach for
// a component.
GameObject* Make(const std::string& name, GameObject* parent) {
    if (name.empty()) {
        engine::Log::Warn("PopupManager: this scene offers no such popup");
        return nullptr;
    }
    GameObject* g = engine::Templates::Instantiate(name, parent);
    if (!g) engine::Log::Error("PopupManager: no popup template '{}'", name);
    return g;
}
}  // namespace

GameObject* PopupManager::Open(const std::string& templateName) { return Make(templateName, gameObject()); }

GameObject* PopupManager::OpenBanner(const std::string& templateName) {
    // Without a parent the banner falls back to the manager's own children. There it counts as a
    // live child for ExceptionPopup, and the back key can remove it.
    return Make(templateName, gameObject()->parent() ? gameObject()->parent() : gameObject());
}

// The lookup has two steps: the text picks a PopupList member, and that member's value is the
// template to open. A known field with an empty value therefore ends in Make's warning, an unknown
// field in the error below.
GameObject* PopupManager::OpenListed(const std::string& field) {
    const PopupList* list = PopupList::GetInstance();
    if (!list) {
        engine::Log::Error("PopupManager: the scene has no PopupList for '{}'", field);
        return nullptr;
    }
    for (const auto& f : PopupList::Fields())
        if (field == f.name) return Open(list->*(f.member));
    engine::Log::Error("PopupManager: PopupList has no field '{}'", field);
    return nullptr;
}

GameObject* PopupManager::GetCoin(int value) {
    const PopupList* list = PopupList::GetInstance();
    // Without a PopupList the class's own template name is used, so the coin animation does not
    // depend on the scene's list as OpenListed does.
    GameObject* g = Open(list ? list->GetCoin : std::string(GetCoinPopup::kTemplate));
    if (auto* coin = g ? g->GetComponent<GetCoinPopup>() : nullptr) coin->AnimationStart(value);
    return g;
}

GameObject* PopupManager::OpenPausePopup() {
    // Tested here because an empty name is a normal setting for this field; passing it on would
    // log a warning at each press of the back key.
    if (BackKeyPop.empty()) return nullptr;
    return Open(BackKeyPop);
}

GameObject* PopupManager::OnClickMissionGuid() { return OpenListed("Popup_MissionGuid"); }

GameObject* PopupManager::OnClickSavingBox() {
    FirebaseManager::FirebaseLogEvent("WorldMap_Coinbank");
    return OpenListed("Popup_SavingBox");
}

GameObject* PopupManager::OnClickPrimiumTicket() {
    FirebaseManager::FirebaseLogEvent("Intro_Season_enter");
    return OpenListed("Pop_PrimiumTicket");
}

GameObject* PopupManager::OnClickStarChest() {
    FirebaseManager::FirebaseLogEvent("Star_Chest");
    return OpenListed("Popup_StarChestOpen");
}

GameObject* PopupManager::ShowGetStarAnimation() { return OpenListed("Popup_GetStarAnimation"); }

GameObject* PopupManager::OnComboPop(int comboCount) {
    const PopupList* list = PopupList::GetInstance();
    if (!list || comboCount < 6) return nullptr;
    // A combo of 6 takes the first name and 7 the second; 8, 9 and everything above share the
    // third. The sound below is chosen by the same steps, so a new level has to be added in both
    // places.
    const std::string& name = comboCount == 6   ? list->Popup_Combo_Nice
                              : comboCount == 7 ? list->Popup_Combo_Perfect
                                                : list->Popup_Combo_Fantastic;
    GameObject* banner = OpenBanner(name);
    if (SoundManager* s = SoundManager::GetInstance())
        s->Play(comboCount == 6 ? s->Combo_Nice : comboCount == 7 ? s->Combo_Perfect : s->Combo_Fantastic);
    return banner;
}

GameObject* PopupManager::OnShufflePop() { return OpenListed("Popup_Shuffle"); }

GameObject* PopupManager::OnBonusMissionEnd(int coinValue) {
    // Both flags are cleared before a result template is looked for, so the back key works again
    // and the bonus state ends on either path below.
    IsStageClear = false;
    StageManager::IsFeverOn = false;
    const PopupList* list = PopupList::GetInstance();
    const std::string name = list ? list->Popup_BonusResult : std::string("Popup_BonusResult");
    // Has() is asked first so that a missing result template goes straight to the payment below
    // without Make's error. A copy that fails leads to the same payment.
    GameObject* g = engine::Templates::Has(name) ? Open(name) : nullptr;
    if (!g) {
        engine::Log::Warn("PopupManager: no bonus result to show; its {} gold is paid at once", coinValue);
        // SetGold takes the new total, not the gain: with 500 gold and a bonus of 30 it is given
        // 530. This path and the event below exclude each other, so the manager never does both
        // for one result.
        if (PlayerData* p = PlayerData::GetInstance()) p->SetGold(p->Gold() + coinValue);
        return nullptr;
    }
    // The amount travels as text, so 120 is sent as "120".
    g->SendEvent("SetGoldText", std::to_string(coinValue));
    return g;
}

// ---------------------------------------------------------------- lobby openers and messages

GameObject* PopupManager::CallTextLog(int num) {
    // The null result matters to the handler installed in Start: it is the sign that no message
    // could be shown and that the code must be recorded instead.
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = Open(list ? list->Popup_TextLog : std::string(TextLogPopup::kTemplate));
    if (auto* p = g ? g->GetComponent<TextLogPopup>() : nullptr) p->SetString(num);
    return g;
}

GameObject* PopupManager::CallLoadingPop() {
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = Open(list ? list->Popup_Loading : std::string(LoadingPopup::kTemplate));
    // The handle changes only when a new spinner really opened; a failed open leaves the earlier
    // one remembered for CloseLoadingPop.
    if (auto* p = g ? g->GetComponent<LoadingPopup>() : nullptr) loadingPop_ = p;
    return g;
}

void PopupManager::CloseLoadingPop() {
    // The handle gives null once the spinner is destroyed. One that is already closing is treated
    // the same way, so the call goes on to look for another spinner instead of closing the same
    // one twice.
    LoadingPopup* spinner = loadingPop_.get();
    if (spinner && spinner->IsClosing()) spinner = nullptr;
    if (!spinner)
        for (PopupSetting* p : Popups())
            if (auto* s = dynamic_cast<LoadingPopup*>(p); s && !s->IsClosing()) {
                spinner = s;
                break;
            }
    // The handle is dropped before the close begins, so the manager no longer remembers a spinner
    // that is on its way out.
    loadingPop_.reset();
    if (spinner) spinner->OffPopupSetting();
}

GameObject* PopupManager::OnClickLoadQuestion() { return OpenListed("Popup_LoadQuestion"); }
GameObject* PopupManager::OnClickLanguage() { return OpenListed("Popup_Language"); }
GameObject* PopupManager::OnClickTutorial() { return OpenListed("Popup_Tutorial"); }
GameObject* PopupManager::OnClickRateUs() { return OpenListed("Popup_Rate_Us"); }
GameObject* PopupManager::OnPackagePopup() { return OpenListed("Popup_Packages"); }
GameObject* PopupManager::OnClickShopCoinButton() {
    FirebaseManager::FirebaseLogEvent("WorldMap_coinshop_Top");
    return OpenListed("Popup_Shop_Coin");
}

GameObject* PopupManager::OnClickSetup() {
    using Korv_Tools::Utils::DEBUG::DebugUtils;
    using Korv_Tools::Utils::DEBUG::OSTYPE;
    return OpenListed(DebugUtils::OsType() == OSTYPE::IOS ? "Popup_Setup_IOS" : "Popup_Setup_AOS");
}

GameObject* PopupManager::OnClickShopMainButton(bool) { return OpenListed("Popup_Shop_Main"); }

GameObject* PopupManager::ShowGetItemPopup(bool isOk) {
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = OpenBanner(list ? list->Popup_GetItem : std::string(GetItemPopup::kTemplate));
    if (auto* p = g ? g->GetComponent<GetItemPopup>() : nullptr) p->SetPopup(isOk);
    return g;
}

GameObject* PopupManager::CallRewardLoadingPop(RewardAdsButton* button) {
    GameObject* g = OpenListed("Popup_NotRewardedAds");
    if (auto* p = g ? g->GetComponent<NotRewardedAdsPopup>() : nullptr) p->SetRequestAdsButton(button);
    return g;
}

GameObject* PopupManager::CallRewardLoadingPop(RoulettePopup* roulette) {
    GameObject* g = OpenListed("Popup_NotRewardedAds");
    if (auto* p = g ? g->GetComponent<NotRewardedAdsPopup>() : nullptr) p->SetRequestAdsButton(roulette);
    return g;
}

GameObject* PopupManager::ExceptionPopup() {
    const GameObject* self = gameObject();
    // A child stays in the list for a while after it was marked for destruction, so childCount()
    // alone would refuse too often. Inactive popups waiting in the start-up queue do count and
    // hold the notice back.
    for (int i = 0; i < self->childCount(); ++i)
        if (!self->GetChild(i)->IsPendingDestroy()) return nullptr;
    return OpenListed("Pop_RewardExcption");
}

// ---------------------------------------------------------------- stage end

void PopupManager::RewardContinueStage() {
    // Popups() returns a separate list, so the loop does not depend on the child list staying
    // unchanged while the offers close.
    for (PopupSetting* p : Popups())
        if (auto* offer = dynamic_cast<BuyToRemainMovePopup*>(p)) offer->RewardContinue();
}

// ---------------------------------------------------------------- scene change

bool PopupManager::IsChangingScene() const {
    // The load flag alone is not enough: a cover can be on screen before the load is waiting and
    // after it has finished. The loop below catches those stretches, and a cover that is already
    // closing no longer blocks a new change.
    if (engine::Runtime::Get().IsLoadingScene()) return true;
    for (PopupSetting* p : Popups())
        if (auto* cover = dynamic_cast<PopupLoadingTutorial*>(p); cover && !cover->IsClosing()) return true;
    return false;
}

void PopupManager::CallLoadingTutorialPop(const std::string& sceneName, int sceneImage) {
    // The refusal comes before anything is altered. Otherwise a second request would replace the
    // picture number that the change under way still needs for its uncovering.
    if (IsChangingScene()) {
        engine::Log::Warn("PopupManager: the change to '{}' is refused, a scene change is under way", sceneName);
        return;
    }
    if (AnimationManager::GetInstance()) AnimationManager::Clear();
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = false;
    // Zero is the request for a random picture, so a caller cannot ask for picture 0 itself; a
    // value such as 100 is taken as it is. The number is stored statically because the next
    // scene's manager reads it when it fades the cover out.
    LoadingImageManager::LoadingImageNumber =
        sceneImage == 0 ? engine::Random::Range(0, LoadingImageManager::kPictureCount) : sceneImage;
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = Open(list ? list->Popup_LoadingTutorial : std::string(PopupLoadingTutorial::kTemplate));
    if (auto* cover = g ? g->GetComponent<PopupLoadingTutorial>() : nullptr)
        cover->FadeIn(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber, sceneName);
}

void PopupManager::CallLoadingTutorialPop() {
    // This is the arriving half of the change. It draws no picture of its own but reuses the
    // number stored on leaving, so the cover looks the same on both sides of the load.
    if (AnimationManager::GetInstance()) AnimationManager::Clear();
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = Open(list ? list->Popup_LoadingTutorial : std::string(PopupLoadingTutorial::kTemplate));
    if (auto* cover = g ? g->GetComponent<PopupLoadingTutorial>() : nullptr)
        cover->FadeOut(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber);
    else
        LoadingImageManager::CallLoadingPopup = false;  // nothing to uncover with: do not ask again
}

void PopupManager::CallBonusStage() {
    if (IsChangingScene()) {
        engine::Log::Warn("PopupManager: the bonus stage is refused, a scene change is under way");
        return;
    }
    // The count goes up only after the refusal above, so a refused request does not use up a star
    // box opening.
    if (PlayerData* p = PlayerData::GetInstance()) p->SetStarBoxOpenCount(p->StarBoxOpenCount() + 1);
    // Set before the load and static, so the flag is already true when the bonus scene starts;
    // OnBonusMissionEnd clears it.
    StageManager::IsFeverOn = true;
    LoadingImageManager::LoadingImageNumber = engine::Random::Range(0, LoadingImageManager::kPictureCount);
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = Open(list ? list->Popup_LoadingTutorial : std::string(PopupLoadingTutorial::kTemplate));
    if (auto* cover = g ? g->GetComponent<PopupLoadingTutorial>() : nullptr)
        cover->FadeIn(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber, "BonusGameScene");
}

void PopupManager::InputStageNumber(int num) { StageManager::StageNumber = num; }

// ---------------------------------------------------------------- start-up queue

namespace {
// The member pointers let one function serve both stored dates, the login calendar's and the
// limited offer's. The three setters must belong to the same date.
void StoreToday(void (PlayerData::*setYear)(int), void (PlayerData::*setMonth)(int),
                void (PlayerData::*setDay)(int)) {
    PlayerData* p = PlayerData::GetInstance();
    if (!p) return;
    // The clock is read once for all three parts. Separate readings around midnight could join the
    // old day to the new month.
    const engine::DateTime now = DailyClock::Now();
    engine::PlayerPrefs::Batch batch;  // the three parts of the day reach the disk together
    (p->*setYear)(now.year);
    (p->*setMonth)(now.month);
    (p->*setDay)(now.day);
}

// Callers ask for the queue before they open their popup, so a scene without one does not end up
// with a popup that nothing will ever show.
EventQueueManager* Queue() {
    EventQueueManager* q = EventQueueManager::GetInstance();
    if (!q) engine::Log::Error("PopupManager: this scene has no start-up queue");
    return q;
}
}  // namespace

// This only reads the stored day; writing it is left to CallWeeklyBonus, so asking repeatedly does
// not use the day up.
bool PopupManager::CheckWeeklyBonusCondition() {
    const PlayerData* p = PlayerData::GetInstance();
    return p && DailyClock::IsNewDay(p->DailyYear(), p->DailyMonth(), p->DailyDay());
}

GameObject* PopupManager::CallWeeklyBonus() {
    // The answer must be taken before the block below stores today's date, because that store
    // changes the very day the check compares.
    const bool due = CheckWeeklyBonusCondition();
    if (PlayerData* p = PlayerData::GetInstance()) {
        // The difference is negative when the stored day lies in the past. Stored on the 3rd, the
        // 4th gives -1 and the calendar goes on, while the 5th gives -2 and sets it back to 0. On
        // the same day, or with the clock turned back, nothing is written.
        const auto stored = DailyClock::StoredDay(p->DailyYear(), p->DailyMonth(), p->DailyDay());
        if (!stored) {
            StoreToday(&PlayerData::SetDailyYear, &PlayerData::SetDailyMonth, &PlayerData::SetDailyDay);
        } else if (const int diff = DailyClock::DayDifference(*stored, DailyClock::Now()); diff < 0) {
            engine::PlayerPrefs::Batch batch;  // the new day and the restart of the calendar together
            StoreToday(&PlayerData::SetDailyYear, &PlayerData::SetDailyMonth, &PlayerData::SetDailyDay);
            if (diff <= -2) p->SetWeeklyXDay(0);  // a day was skipped: the calendar starts again
        }
    }
    if (!due) return nullptr;
    EventQueueManager* q = Queue();
    const PopupList* list = PopupList::GetInstance();
    if (!q || !list) return nullptr;
    GameObject* g = Open(list->Popup_WeeklyBonus);
    if (!g) return nullptr;
    // PushPopup runs the queue's code with the new popup, so the raw pointer is not relied on
    // afterwards. The handle shows whether the popup still exists before it is returned.
    engine::Handle<GameObject> h(g);
    q->PushPopup(g);
    return h.get() && !h->IsPendingDestroy() ? h.get() : nullptr;
}

// More than a question: it can store today's date and reset the offer's flags, so a call may
// change later answers. An offer not yet seen is due at once; one already seen has to pass the
// waiting rules below.
bool PopupManager::CheckLimitedShopCondition(bool _isCanAfterOpen) {
    PlayerData* p = PlayerData::GetInstance();
    if (!p) return false;
    auto dateText = [p] {
        return std::to_string(p->LimitedShopYear()) + "/" + std::to_string(p->LimitedShopMonth()) + "/" +
               std::to_string(p->LimitedShopDay());
    };
    engine::Log::Info("[Limit Package] time(YYYY/MM/DD) : {}", dateText());
    // An owned package is never offered again, and its cool-down never clears the ownership.
    if (p->IsBuyLimitedPackage()) {
        engine::Log::Info("[Limit Package] owned: not offered");
        return false;
    }
    bool isFirstDay = false;
    // A function rather than a value, because the date may be written just below and has to be
    // read again afterwards.
    auto stored = [p] {
        return DailyClock::StoredDay(p->LimitedShopYear(), p->LimitedShopMonth(), p->LimitedShopDay());
    };
    if (!stored()) {  // never set, or a broken preference
        StoreToday(&PlayerData::SetLimitedShopYear, &PlayerData::SetLimitedShopMonth, &PlayerData::SetLimitedShopDay);
        isFirstDay = true;
    }
    bool condition = !p->IsSeeLimitedPackage();
    engine::Log::Info("[DEBUG] condition = {}", condition ? "True" : "False");
    if (!condition) {
        // The dereference relies on the store above, which has replaced an unusable date with
        // today's. The result is negative for past days, so a larger wait is a smaller number.
        const int days = DailyClock::DayDifference(*stored(), DailyClock::Now());
        engine::Log::Info("[Limit Package] time(YYYY/MM/DD) : {}", dateText());
        engine::Log::Info("[Limit Package] time : {}  resulttime : {} days resulttime.days : {}", dateText(), days,
                          days);
        engine::Log::Info("[Limit Package] isFirstDay : {}", isFirstDay ? "True" : "False");
        engine::Log::Info("limitPackage: IsCheckDelayTgLimitedPackage = {}",
                          p->IsCheckDelayTgLimitedPackage() ? "True" : "False");
        bool test = false;
        // With the delay flag set, seven full days must pass and _isCanAfterOpen cannot shorten
        // them. For a date stored on the 1st, the offer returns on the 8th, when the difference is
        // -7.
        if (p->IsCheckDelayTgLimitedPackage()) {
            engine::Log::Info("limitPackage: resultTime.Days = {}", days);
            test = days <= -7;
        } else {
            test = _isCanAfterOpen || days < 0;
        }
        // This second test lengthens the ordinary wait to four days. For a date stored on the 1st,
        // the 4th gives -3 and is refused, while the 5th gives -4 and passes. With _isCanAfterOpen
        // and no delay flag, no wait applies.
        if (test && (isFirstDay || days <= -4 || _isCanAfterOpen)) {
            engine::Log::Info("[Limit Package] 쿨타임 날짜 초기화");
            condition = true;
            engine::PlayerPrefs::Batch batch;  // the new day and the offer's fresh flags together
            StoreToday(&PlayerData::SetLimitedShopYear, &PlayerData::SetLimitedShopMonth,
                       &PlayerData::SetLimitedShopDay);
            // With the seen flag cleared, later calls find the offer due without any date test,
            // until something marks it as seen again.
            p->SetIsSeeLimitedPackage(false);
            p->SetIsCheckDelayTgLimitedPackage(false);
        }
    }
    return condition;
}

void PopupManager::CallLimitedShop(bool _isCanAfterOpen, std::function<void()> _complated) {
    // The date is made valid before the check because the check returns early for an owned package
    // and would then leave the date unset.
    if (PlayerData* p = PlayerData::GetInstance();
        p && !DailyClock::StoredDay(p->LimitedShopYear(), p->LimitedShopMonth(), p->LimitedShopDay()))
        StoreToday(&PlayerData::SetLimitedShopYear, &PlayerData::SetLimitedShopMonth, &PlayerData::SetLimitedShopDay);
    // An offer that is not due, or that finds no queue, list or template below, ends without
    // running _complated, so a caller must not wait for it in every case.
    if (!CheckLimitedShopCondition(_isCanAfterOpen)) return;
    EventQueueManager* q = Queue();
    const PopupList* list = PopupList::GetInstance();
    if (!q || !list) return;
    GameObject* g = Open(list->Popup_LimitedShop);
    if (!g) return;
    // The completion is attached before the push, so it is already in place whenever the queue
    // shows or closes the popup.
    g->AddComponent<PopupCompletion>()->complated_ev = std::move(_complated);
    q->PushPopup(g);
}

void PopupManager::CallHotTimePopup() {
    // The function is tested before it is called, since calling an empty std::function throws.
    if (!hotTimeDue || !hotTimeDue()) return;
    EventQueueManager* q = Queue();
    const PopupList* list = PopupList::GetInstance();
    if (!q || !list) return;
    if (GameObject* g = Open(list->Pop_HotTime)) q->PushPopup(g);
}

// ---------------------------------------------------------------- outside links

void PopupManager::OnClickMoreGame() { engine::UrlOpener::Open(StaticGameSettings::MoreGameURL()); }
void PopupManager::FaceBookLike() { engine::UrlOpener::Open(StaticGameSettings::FaceBookURL()); }
void PopupManager::OnClickPrivacyPolicyURL() { engine::UrlOpener::Open(StaticGameSettings::PrivacyPolicyURL()); }
void PopupManager::OnClickTermsOfServiceURL() { engine::UrlOpener::Open(StaticGameSettings::TermsOfServiceURL()); }

std::string PopupManager::EscapeURL(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // In the worst case each byte becomes three characters, so one reservation is enough for the
    // whole result.
    out.reserve(text.size() * 3);
    // The bytes must be unsigned: where char is signed, values from 0x80 up would be negative and
    // the shift below would index outside the digit table.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit and the low four the second, so a line break
            // (10) becomes "%0A". A character of several UTF-8 bytes turns into one such group per
            // byte.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string PopupManager::ServiceCenterLink() {
    const std::string body = "_____\n\nDevice Model : " + engine::DeviceInfo::deviceModel() + "\n\nDevice OS : " +
                             engine::DeviceInfo::operatingSystem() + "\n\n_____";
    // The address is a setting: one that could add a field of its own gives no link.
    const std::string& to = StaticGameSettings::SupportMail();
    // The address enters the link unescaped, so its characters are limited to this set. A '?' or
    // '&' in it would begin a new mail field, and a '%' could hide one. The cast to unsigned char
    // is needed because isalnum is undefined for negative values.
    const bool plainAddress =
        !to.empty() && to.find('@') != std::string::npos && std::all_of(to.begin(), to.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '@' || c == '.' || c == '-' || c == '_' ||
                   c == '+';
        });
    if (!plainAddress) {
        engine::Log::Error("PopupManager: the support address setting '{}' is not a plain mail address", to);
        return {};
    }
    // Subject and body are escaped separately, which keeps their spaces and line breaks from
    // ending the link and leaves the '?' and '&' here as its only separators.
    return "mailto:" + to + "?subject=" + EscapeURL(kSupportSubject) + "&body=" + EscapeURL(body);
}

void PopupManager::OpenAchievement() {
    if (GpgsManager* services = GpgsManager::GetInstance()) services->ShowAchievementUI();
}

void PopupManager::OnClickServiceCenter() {
    const std::string link = ServiceCenterLink();
    if (!link.empty()) engine::UrlOpener::Open(link);
}

// ---------------------------------------------------------------- closing

std::vector<PopupSetting*> PopupManager::Popups() const {
    // Children marked for destruction are left out, so a popup counts as gone as soon as it is
    // destroyed. Children without a PopupSetting, such as the coin animation, are left out too and
    // need their own handling in DeleteExceptionPopup.
    std::vector<PopupSetting*> out;
    const GameObject* g = gameObject();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->GetChild(i);
        if (c->IsPendingDestroy()) continue;
        if (auto* p = c->GetComponent<PopupSetting>()) out.push_back(p);
    }
    return out;
}

void PopupManager::CloseAllPopups() {
    // Handles are kept instead of pointers because closing one popup may destroy another that is
    // still waiting its turn; its handle then reads null and is skipped.
    std::vector<engine::Handle<PopupSetting>> popups;
    for (PopupSetting* p : Popups()) popups.emplace_back(p);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (PopupSetting* p = it->get()) p->OffPopupSetting();
}

PopupSetting* PopupManager::TopPopup() const {
    const auto popups = Popups();
    // The last child is drawn on top, so the search runs backwards. Inactive popups are passed
    // over because they are still waiting in the queue and cannot answer a key.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->gameObject()->activeSelf()) return *it;
    return nullptr;
}

// ---------------------------------------------------------------- tutorial support

int PopupManager::MiniTutorialPageOf(int stage) {
    // Stage -> page: pages 15 and 19 are reached by no stage.
    static constexpr std::pair<int, int> kPages[] = {
        {1, 0},    {2, 1},    {3, 2},    {4, 3},    {5, 4},    {6, 5},    {7, 6},    {11, 7},
        {16, 8},   {21, 9},   {26, 10},  {31, 11},  {36, 12},  {41, 13},  {46, 14},  {51, 16},
        {61, 17},  {81, 18},  {111, 20}, {121, 21}, {151, 22}, {181, 23}, {201, 24}, {241, 25},
        {271, 26}, {301, 27}, {321, 28}, {341, 29}, {361, 30}, {401, 31}, {441, 32}, {501, 33},
        {561, 34}, {641, 35}};
    // Only an exact stage number matches: stage 51 gives page 16, stage 52 gives -1. The pages are
    // positions in PopupList::TutorialsPopupList, so reordering that list would shift the
    // tutorials.
    for (const auto& [s, page] : kPages)
        if (s == stage) return page;
    return -1;
}

GameObject* PopupManager::SerchActiveMiniTutorials() {
    const int page = MiniTutorialPageOf(StageManager::StageNumber);
    return page < 0 ? nullptr : OnClickMiniTutorial(page);
}

GameObject* PopupManager::OnClickMiniTutorial(int num) {
    const PopupList* list = PopupList::GetInstance();
    if (!list || num < 0 || static_cast<std::size_t>(num) >= list->TutorialsPopupList.size()) return nullptr;
    // The same number selects the template and is passed to the page, so the two must keep the
    // same numbering.
    GameObject* g = Open(list->TutorialsPopupList[static_cast<std::size_t>(num)]);
    if (auto* page = g ? g->GetComponent<MiniTutorialPopup>() : nullptr) page->OnTutorial(num);
    return g;
}

bool PopupManager::SearchTutorialStage(int num) {
    if (num >= 1 && num <= 7) return false;
    // This list is separate from the page table above and the two differ: stage 21 has a page but
    // returns true here, while 701 returns false without having a page.
    for (int s : {16, 51, 111, 151, 201, 301, 401, 501, 701})
        if (num == s) return false;
    return true;
}

// ---------------------------------------------------------------- back key

void PopupManager::DeleteExceptionPopup() {
    GameObject* g = gameObject();
    // The loop runs from the last child down, so a removal cannot shift the children still to be
    // visited.
    for (int i = g->childCount() - 1; i >= 0; --i) {
        GameObject* c = g->GetChild(i);
        if (c->IsPendingDestroy()) continue;
        // The coin animation is spared because it has no PopupSetting but must play to its end.
        // The notice opened by ExceptionPopup is the kind of child meant to go.
        if (!c->GetComponent<PopupSetting>() && !c->GetComponent<GetCoinPopup>()) GameObject::Destroy(c);
    }
}

// An active practice tutorial takes the press alone. Otherwise stray notices are removed even
// while the back key is locked, and the same press then goes on to the top popup, or to the pause
// popup when there is none.
void PopupManager::OnBackKey() {
    if (StageManager* stage = StageManager::GetInstance(); stage && stage->IsTutorialActive()) {
        stage->TutorialEnd();
        return;
    }
    DeleteExceptionPopup();
    if (IsStageClear || IsItemAnimation) return;
    if (PopupSetting* top = TopPopup()) {
        top->PressedBackKey();
        return;
    }
    OpenPausePopup();
}

// ---------------------------------------------------------------- notch overlays

void PopupManager::SetNotchHighlight(bool value) {
    // The count lets overlapping popups share the overlays: after two opens and one close it is 1
    // and they stay in their popup state. The floor at 0 stops a surplus close from cancelling the
    // next open.
    notchCount = std::max(0, notchCount + (value ? 1 : -1));
    for (const auto& h : notchHighlights)
        if (NotchHighlight* n = h.get()) n->SetPopupActive(notchCount > 0);
}

// ---------------------------------------------------------------- gold counters

void PopupManager::GoldAdd(UserGold* g) {
    if (!g) return;
    // A counter may arrive twice, by registering itself and through the search in Start. A second
    // entry would make it refresh twice.
    for (const auto& h : golds)
        if (h.get() == g) return;
    golds.emplace_back(g);
}

void PopupManager::GoldRemove(UserGold* g) {
    if (!g) return;
    // The animations are stopped even for a counter that was never registered. The erase below
    // also clears out handles whose counters have been destroyed.
    g->StopAnimations();
    std::erase_if(golds, [g](const engine::Handle<UserGold>& h) { return !h || h.get() == g; });
}

void PopupManager::GoldRefresh() {
    // The loop walks a copy, because a counter's update may add or remove counters and so
    // invalidate the iterators of the real list. Hidden counters are skipped here, whereas GoldFix
    // reaches them as well.
    for (const auto& h : std::vector<engine::Handle<UserGold>>(golds))
        if (UserGold* g = h.get(); g && g->isActiveAndEnabled()) g->Goldsynchronization();
}

void PopupManager::GoldFix() {
    for (const auto& h : std::vector<engine::Handle<UserGold>>(golds))
        if (UserGold* g = h.get()) g->GoldFixed();
}

UserGold* PopupManager::GetGold(UserGold* g) {
    UserGold* best = nullptr;
    float bestY = 0;
    for (const auto& h : golds) {
        UserGold* c = h.get();
        if (!c || c == g || !c->gameObject()->activeInHierarchy()) continue;
        const auto* rt = c->gameObject()->GetComponent<engine::ui::RectTransform>();
        const auto r = rt ? rt->ScreenRect() : std::nullopt;
        // Counters are compared by the middle of their screen rectangle: y 900 with height 60
        // counts as 930. The object's own position stands in when there is no rectangle.
        const float y = r ? r->y + r->height / 2 : c->gameObject()->position().y;
        // The first candidate is taken whatever its height, so the starting value of bestY has no
        // effect. With equal heights, the one registered earlier stays.
        if (!best || y > bestY) {
            best = c;
            bestY = y;
        }
    }
    return best ? best : g;
}

// ---------------------------------------------------------------- back from the background

void PopupManager::OnApplicationPause(bool paused) {
    if (!isStart) return;
    engine::Log::Info("PopupManager: game-services sign-in under way = {}", GpgsManager::IsLoginLoading);
    if (GpgsManager::IsLoginLoading) return;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string sceneName = scene ? scene->name() : std::string();
    engine::Log::Info("{} pause = {}", sceneName, paused ? "True" : "False");
    // The plain child count is used here, so inactive queued popups and stray notices also prevent
    // a pause or an advertisement on return.
    if (paused || gameObject()->childCount() > 0) return;
    if (sceneName != kGameScene) return;
    if (StageManager* stage = StageManager::GetInstance(); stage && stage->IsTutorialActive()) return;
    ADManager* ads = ADManager::GetInstance();
    // Without the advertisement manager no advertisement can come: the player gets the pause.
    if (!ads || ads->IsAdsFree()) OpenPausePopup();
    else ads->ShowCycleAppOpen();
}

// ---------------------------------------------------------------- frame

void PopupManager::Awake() {
    // The advertisements pause a stage they come back to through the scene's popup manager.
    ServiceSeams::SetPausePopupOpener([] {
        // The manager is looked up when the call comes, not captured, so this opener stays usable
        // after a scene change and does nothing while no manager exists.
        if (PopupManager* popups = PopupManager::GetInstance()) popups->OpenPausePopup();
    });
}

void PopupManager::Start() {
    // The services' messages and their spinner close come to this scene's popups.
    engine::Handle<PopupManager> self(this);
    // Remembers which manager owns the installed handlers, so that OnDestroy can tell whether they
    // are still its own.
    messagesInstalled_ = this;
    TextLogSink::Install({[self](int kind) {
                              // The handlers can outlive this object. The handle then gives null,
                              // and the message is recorded instead of reaching a destroyed
                              // manager.
                              PopupManager* m = self.get();
                              // No popup layer or no message template: the message is logged.
                              if (!m || !m->CallTextLog(kind)) TextLogSink::Record(kind);
                          },
                          [self] {
                              if (PopupManager* m = self.get()) m->CloseLoadingPop();
                          }});
    if (LoadingImageManager::CallLoadingPopup) CallLoadingTutorialPop();
    for (UserGold* g : engine::Runtime::Get().FindObjectsOfType<UserGold>()) GoldAdd(g);
    // A BlockManager exists only where a stage is played, so other scenes leave the flag false.
    // With PresentLevel 11, stage 12 counts as the first uncleared one, while a replay of stage 5
    // does not.
    if (BlockManager::GetInstance())
        if (const PlayerData* p = PlayerData::GetInstance(); p && p->PresentLevel() + 1 == StageManager::StageNumber)
            _isFirst = true;
    // Set last, so OnApplicationPause stays silent until the handlers, cover and counters are in
    // place.
    isStart = true;
}

void PopupManager::OnDestroy() {
    // When the next scene's manager has started before this one is destroyed, the handlers are
    // already its own. Clearing them here would cut the new scene off from the services' messages.
    if (messagesInstalled_ != this) return;
    messagesInstalled_ = nullptr;
    TextLogSink::Install({});
}

void PopupManager::Update() {
    // Unscaled, so a popup that stops game time does not stop the key.
    BackKeyDelay -= engine::Time::unscaledDeltaTime();
    // The delay starts at half a second, so a key press carried over from the previous scene is
    // ignored. It is set again only after a press was handled, and a held key therefore acts at
    // most once per half second.
    if (!IsStageClear && BackKeyDelay <= 0 && engine::Input::GetBackKey()) {
        OnBackKey();
        BackKeyDelay = kBackKeyRepeat;
    }
}

}  // namespace game
