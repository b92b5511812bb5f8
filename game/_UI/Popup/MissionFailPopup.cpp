/*
 * Builds the fail result, fills it from the stage's missions and runs the way out. Register lays
 * out the widgets and binds the buttons; OnPopupSetting pauses the music, fills the mission slots
 * and switches the block colliders off. Both exits go through LimitedOfferThen, which either calls
 * Leave directly or opens the limited offer and parks the chosen exit in pendingLeave_. Update
 * watches the offer's handle and calls Leave once it is empty. GetButton and pendingLeave_
 * together make sure that only one exit is in progress.
 */
#include "_UI/Popup/MissionFailPopup.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StageEndPopups.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void MissionFailPopup::Register() {
    engine::Templates::Register("Popup_MissionFail", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {880, 1050}, "Fail_Title", false);
        auto* p = g.AddComponent<MissionFailPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Label(panel, "Left", "", {800, 80}, {0, 300}, 46)->SetTerm("Fail_MissionsLeft");
        for (int i = 0; i < kMissionSlots; ++i) {
            // The slots are 200 apart and centred on the panel: i = 0..3 gives x = -300, -100, 100
            // and 300. Changing kMissionSlots needs a new start value to stay centred.
            const engine::Vec2 at{-300.0f + 200.0f * i, 150};
            engine::ui::Image* img = UiFactory::Picture(panel, "Mission" + std::to_string(i), "", {140, 140}, at);
            p->_failMissionImages.push_back(img);
            p->_failMissionTexts.push_back(
                UiFactory::Label(img->gameObject(), "Count", "", {160, 60}, {0, -100}, 42));
            engine::GameObject* tick =
                UiFactory::Label(img->gameObject(), "Tick", "OK", {120, 60}, {0, -100}, 42, {0.2f, 0.6f, 0.2f, 1})
                    ->gameObject();
            // The image, count and tick of a slot are pushed in the same pass, so one index
            // addresses all three lists; MissionList relies on this. Count and tick share a
            // position because only one of them shows at a time.
            p->_failMissionCheckMark.push_back(tick);
        }
        engine::ui::Text* gold = UiFactory::Label(panel, "Gold", "", {300, 70}, {0, -20}, 44);
        p->Gold = gold->gameObject()->AddComponent<UserGold>();
        auto* ad = UiFactory::MakeButton(panel, "AdGold", "Continue_AdGold", {360, 110}, {-190, -160}, true,
                                         {0.95f, 0.6f, 0.2f, 1});
        auto* shop = UiFactory::MakeButton(panel, "Shop", "Result_Shop", {360, 110}, {190, -160}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        p->AdsBtn = ad->gameObject();
        auto* map = UiFactory::MakeButton(panel, "Map", "Result_Map", {360, 130}, {-190, -360}, true,
                                          {0.3f, 0.55f, 0.85f, 1});
        auto* replay = UiFactory::MakeButton(panel, "Replay", "Result_Replay", {360, 130}, {190, -360}, true);
        p->Bind(ad, [p] { p->ShowAd(); });
        p->Bind(shop, [p] { p->OnClickShopButton(); });
        p->Bind(map, [p] { p->OnClickGoMain(); });
        p->Bind(replay, [p] { p->OnClickRePlay(); });
    });
}

void MissionFailPopup::Start() {
    PopupSetting::Start();
    FirebaseManager::FirebaseLogEvent("Stage_" + std::to_string(StageManager::StageNumber) + "_Fail");
}

void MissionFailPopup::OnPopupSetting() {
    if (SoundManager* s = SoundManager::GetInstance()) {
        s->PauseBGM();
        s->Play(s->FailPopup);
    }
    MissionList();
    OpenCommon(true, Gold.get());
    // The board must not react to touches under the popup. OffPopupSetting and the automatic
    // test's branch below switch the colliders on again.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(false);
    if (engine::GameObject* g = AdsBtn.get()) g->SetActive(true);
    // The automatic test reads the result and moves on by itself: the popup goes at once,
    // without a way out of its own.
    if (EditorAutoModeControll::_isAutoMode) {
        if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(true);
        CloseCommon();
        CloseWith("Off");
    }
}

void MissionFailPopup::OffPopupSetting() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(true);
    CloseCommon();
    OnClickGoMain();
}

// Shows one slot per mission of the stage and hides the rest. Without a stage the mission count is
// 0, so the index test hides each slot before the stage pointer is used; an empty entry in
// preMissions hides its slot too.
void MissionFailPopup::MissionList() {
    StageManager* stage = StageManager::GetInstance();
    const size_t missions = stage ? stage->preMissions.size() : 0;
    for (size_t i = 0; i < _failMissionImages.size(); ++i) {
        engine::ui::Image* img = _failMissionImages[i].get();
        if (!img) continue;
        if (i >= missions || !stage->preMissions[i]) {
            img->gameObject()->SetActive(false);
            continue;
        }
        const MissionKind& m = *stage->preMissions[i];
        img->gameObject()->SetActive(true);
        img->sprite = stage->MissionPicture(m.ID, m.color, 1);
        engine::ui::Text* text = i < _failMissionTexts.size() ? _failMissionTexts[i].get() : nullptr;
        engine::GameObject* tick = i < _failMissionCheckMark.size() ? _failMissionCheckMark[i].get() : nullptr;
        if (text) {
            // A mission with a count of 3 shows "X 3" and no tick; at 0 the count is hidden and
            // the tick takes its place.
            text->gameObject()->SetActive(m.count != 0);
            text->SetText("X " + std::to_string(m.count));
        }
        if (tick) tick->SetActive(m.count == 0);
    }
}

void MissionFailPopup::ShowAd() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    // The advertisement may end after the popup is gone, so the callback holds a handle and looks
    // the popup up again instead of keeping a raw pointer.
    engine::Handle<MissionFailPopup> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        MissionFailPopup* p = self.get();
        // The active button marks the reward as still unpaid. It is hidden after paying, so a
        // repeated callback stops here and the gold is added once.
        if (!p || !p->AdsBtn || !p->AdsBtn->activeSelf()) return;
        FirebaseManager::FirebaseLogEvent("Result_Reword");
        if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + p->RewardCoinValue);
        if (PopupManager* m = PopupManager::GetInstance())
            if (engine::GameObject* coin = m->GetCoin(p->RewardCoinValue))
                if (auto* a = coin->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
        p->AdsBtn->SetActive(false);
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

void MissionFailPopup::OnClickShopButton() {
    FirebaseManager::FirebaseLogEvent("Failed_Shop");
    StageEndPopups::OpenStageShop();
}

// Decides between leaving now and showing the limited offer first. Presses are ignored once an
// exit has started or while one waits for the offer to close.
void MissionFailPopup::LimitedOfferThen(int value) {
    if (GetButton || pendingLeave_ >= 0) return;
    PlayerData* player = PlayerData::GetInstance();
    if (!player) {
        Leave(value);
        return;
    }
    // The countdown is stored in the player data, so it carries on across popups. From 3, the
    // first press stores 2 and leaves, the second stores 1 and leaves, and the third reaches 0 and
    // goes on to the offer, unless the package is already owned.
    const int counter = player->IsSeeLimitedPackage_MissionFail() - 1;
    player->SetIsSeeLimitedPackage_MissionFail(counter);
    if (value == 1) engine::Log::Debug("limitPackage: CheckLimitedShopCondition = {}", counter <= 0);
    if (player->IsBuyLimitedPackage() || counter > 0) {
        Leave(value);
        return;
    }
    // Restarted before the offer is tried, so the count begins again whether or not the offer
    // opens. After a refusal the next press counts down to 2 and leaves.
    player->SetIsSeeLimitedPackage_MissionFail(kOfferEvery);
    // A scene without the offer leaves at once. The offer may refuse to open (its own date
    // rule): then this press ends here and the next one leaves.
    PopupManager* m = PopupManager::GetInstance();
    const PopupList* list = PopupList::GetInstance();
    if (!m || !list || !engine::Templates::Has(list->Popup_LimitedShop)) {
        Leave(value);
        return;
    }
    engine::GameObject* offer = m->OpenListed("Popup_LimitedShop");
    if (!offer) return;
    // The exit is kept until Update sees this handle empty; -1 in pendingLeave_ means nothing is
    // waiting, since 0 is a valid exit (the map).
    offer_ = offer;
    pendingLeave_ = value;
}

void MissionFailPopup::Update() {
    if (pendingLeave_ >= 0 && !offer_) {
        const int value = pendingLeave_;
        // Cleared before Leave so that later frames don't start the same exit again.
        pendingLeave_ = -1;
        Leave(value);
    }
}

// Starts the scene change, at most once per popup: GetButton is set on the first call and turns
// later ones away. Value 0 loads MainScene with picture 100; any other value loads GameScene with
// picture 0.
void MissionFailPopup::Leave(int value) {
    if (GetButton) return;
    if (PopupManager* m = PopupManager::GetInstance())
        if (UserGold* g = Gold.get()) m->GoldRemove(g);
    GetButton = true;
    nextSceneValue = value;
    IsNext = false;
    loaded_ = true;
    StageManager* stage = StageManager::GetInstance();
    // The loading screen is reached through the stage's display, so without a stage or display
    // only a warning is logged and no scene is loaded.
    GameUI* ui = stage ? stage->gameUI.get() : nullptr;
    if (!ui) {
        engine::Log::Warn("Fail result: no stage display to leave through");
        return;
    }
    if (value == 0) ui->CallLoadingTutorialPop("MainScene", kMapPicture);
    else ui->CallLoadingTutorialPop("GameScene", 0);
}

}  // namespace game
