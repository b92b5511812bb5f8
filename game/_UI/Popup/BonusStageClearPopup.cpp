/*
 * Builds the bonus result dialog, pays the collected gold and offers the ways out. The gold
 * arrives as text through OnEvent, which parses it and passes it to SetGoldText for a single
 * payment. Opening fills in the star progress from PlayerData and decides whether replay is
 * offered. Both exits share the GetButton latch, so one press rules out the other.
 */
#include "_UI/Popup/BonusStageClearPopup.h"

#include <algorithm>
#include <charconv>

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void BonusStageClearPopup::Register() {
    engine::Templates::Register("Popup_BonusResult", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 900}, "Bonus_Title", false);
        auto* p = g.AddComponent<BonusStageClearPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Picture(panel, "GoldIcon", "ui/gold", {90, 90}, {-120, 230});
        p->goldText = UiFactory::Label(panel, "GoldText", "", {260, 90}, {40, 230}, 60);
        UiFactory::Label(panel, "StarsLabel", "", {760, 70}, {0, 100}, 40)->SetTerm("Bonus_Stars");
        UiFactory::Panel(panel, "StarBarBack", {640, 60}, {0, 10}, {0.75f, 0.72f, 0.68f, 1}, 30);
        engine::ui::Image* bar = UiFactory::Panel(panel, "StarBar", {640, 60}, {0, 10}, {1.0f, 0.8f, 0.2f, 1}, 30);
        p->starBarImage = bar;
        p->starCount = UiFactory::Label(panel, "StarCount", "", {300, 70}, {0, 10}, 44);
        auto* map = UiFactory::MakeButton(panel, "Map", "Result_Map", {320, 130}, {-180, -250}, true,
                                          {0.3f, 0.55f, 0.85f, 1});
        auto* replay = UiFactory::MakeButton(panel, "Replay", "Result_Replay", {320, 130}, {180, -250}, true);
        p->replayButtonObj = replay->gameObject();
        p->Bind(map, [p] { p->OnClickGoMain(); });
        p->Bind(replay, [p] { p->OnClickReplay(); }, true);
    });
}

void BonusStageClearPopup::SetGoldText(int coinValue) {
    if (paid_) return;  // one payment per bonus stage
    // Set before the gold is added and not reset by OnPopupSetting, so reopening the same popup
    // cannot pay twice. Without PlayerData the amount is shown but nothing is stored.
    paid_ = true;
    if (auto* t = goldText.get()) t->SetText("+" + std::to_string(coinValue));
    if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + coinValue);
}

void BonusStageClearPopup::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "SetGoldText") {
        int gold = 0;
        const char* end = arg.data() + arg.size();
        // The whole text must be a non-negative int: "250" passes, while empty text, "12a", "-5"
        // and a number too large for int are refused.
        if (auto [p, ec] = std::from_chars(arg.data(), end, gold); ec != std::errc() || p != end || gold < 0) {
            engine::Log::Warn("bonus result: gold '{}' is not a number of coins; 0 is paid", arg);
            // Needed because from_chars has already stored 12 when it stops inside "12a".
            gold = 0;
        }
        // A refused value also comes through here as 0, shows "+0" and counts as the one payment.
        SetGoldText(gold);
    }
    PopupSetting::OnEvent(event, arg);
}

void BonusStageClearPopup::OnPopupSetting() {
    // Makes both exits usable again each time the popup opens.
    GetButton = false;
    OpenCommon();
    AdditionalSetting();
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->Bravo);
}

void BonusStageClearPopup::AdditionalSetting() {
    const PlayerData* player = PlayerData::GetInstance();
    const int total = player ? player->GetTotalStarCount() : 0;
    const int opened = player ? player->StarBoxOpenCount() : 0;
    // Stars not yet used up by opened boxes. With 75 stars and 1 opened box this is 45: the text
    // reads "45 / 30", the bar is full and replay shows. With 40 stars it is 10: a third of the
    // bar and no replay. A negative result is shown as 0.
    const int gathered = total - kStarsPerBox * opened;
    if (engine::GameObject* g = replayButtonObj.get()) g->SetActive(gathered >= kStarsPerBox);
    if (auto* t = starCount.get()) t->SetText(std::to_string(std::max(0, gathered)) + " / " + std::to_string(kStarsPerBox));
    if (auto* bar = starBarImage.get())
        bar->fillAmount = std::clamp(static_cast<float>(gathered) / kStarsPerBox, 0.0f, 1.0f);
}

void BonusStageClearPopup::OnClickGoMain() {
    // Map button, back key and OffPopupSetting all end here; after the first, each later call
    // returns, and so does a replay press.
    if (GetButton) return;
    GetButton = true;
    // The bonus stage is reached from the world map, so its way back leads there.
    if (PopupManager* m = PopupManager::GetInstance()) m->CallLoadingTutorialPop("MainScene", kMapPicture);
}

void BonusStageClearPopup::OnClickReplay() {
    if (GetButton) return;
    GetButton = true;
    if (PopupManager* m = PopupManager::GetInstance()) m->CallBonusStage();
}

}  // namespace game
