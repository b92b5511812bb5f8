/*
 * Pays for a star chest and then plays out what was paid. ItemSetting checks the rule, draws the
 * rewards, commits them and resets the widgets; the timeline's events, arriving in OnEvent, reveal
 * the rewards and the claim button. Claiming runs ObjectsMove and Flights, whose landings report
 * to EndMoveAnimation one by one, and the last of them offers another chest or closes. The counter
 * moveAnimations links these steps: it is set to the number of flights at each opening and tells
 * which reward has landed.
 */
#include "_UI/Popup/StarChestPopup.h"

#include <algorithm>

#include "_Module/DebugUtils.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/City/StarChestStatus.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StarChestMoveObject.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::GameObject;
using engine::ui::UiFactory;
using DebugUtils = Korv_Tools::Utils::DEBUG::DebugUtils;

namespace {

void Show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

template <class W>
void ShowWidget(const engine::Handle<W>& h, bool on) {
    if (W* w = h.get()) w->gameObject()->SetActive(on);
}

// True only for a widget that exists and is switched off. A missing one counts as not hidden, so
// rewardItemActive passes over it.
template <class W>
bool Hidden(const engine::Handle<W>& h) {
    const W* w = h.get();
    return w && !w->gameObject()->activeSelf();
}

int BoosterCount(const PlayerData& p, EUseItem item) {
    switch (item) {
        case EUseItem::HAMMER: return p.ItemHammer();
        case EUseItem::CROSS: return p.ItemCross();
        case EUseItem::BOMB: return p.ItemBomb();
        case EUseItem::COLOR: return p.ItemColor();
        case EUseItem::NONE: return 0;
    }
    return 0;
}

// The chest may open: 20 stars beyond the used ones, or the test mode.
bool ChestRuleHolds(const PlayerData& p) {
    // Asked before paying, inside the payment and after the last landing, so the three places
    // agree. The player's stars, the debug switch or the meter's edit mode is enough alone.
    if (StarChestStatus::CanOpen(p) || DebugUtils::IsChestOpen()) return true;
    const StarChestStatus* meter = StarChestStatus::GetInstance();
    return meter && meter->IsEditMode;
}

}  // namespace

// ---------------------------------------------------------------- template

void StarChestPopup::Register() {
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1300}, "StarChest_Title", false);
        auto* p = g.AddComponent<StarChestPopup>();
        // The chest's own timeline in place of the standard one (it keeps the close triggers).
        if (auto timeline = engine::ui::UiStatePose::Load(kTimeline)) {
            if (auto* a = g.GetComponent<engine::Animator>()) a->SetController(timeline->controller);
            if (auto* pose = g.GetComponent<engine::ui::UiStatePose>()) pose->poses = timeline->poses;
        }
        GameObject* panel = f.panel->gameObject();
        p->getGoldList = {50, 100, 150, 200, 300};
        p->itemAndSprites = {{EUseItem::HAMMER, "booster:1"},
                             {EUseItem::CROSS, "booster:2"},
                             {EUseItem::BOMB, "booster:3"},
                             {EUseItem::COLOR, "booster:4"}};

        // The counters the rewards fly to.
        const float counterY = 440;
        auto* coin = UiFactory::Picture(panel, "GoldIcon", "reward:0", {70, 70}, {-330, counterY});
        coin->raycastTarget = false;
        auto* goldLabel = UiFactory::Label(panel, "Gold", "", {200, 60}, {-200, counterY}, 40, {0.6f, 0.4f, 0.05f, 1});
        auto* counter = goldLabel->gameObject()->AddComponent<UserGold>();
        counter->goldText = goldLabel;
        p->userGold = counter;
        p->showItemSprite_0 = UiFactory::Picture(panel, "Item0Icon", "", {70, 70}, {20, counterY});
        p->showItemValue_0 = UiFactory::Label(panel, "Item0Count", "", {100, 60}, {100, counterY}, 40);
        p->showItemSprite_1 = UiFactory::Picture(panel, "Item1Icon", "", {70, 70}, {230, counterY});
        p->showItemValue_1 = UiFactory::Label(panel, "Item1Count", "", {100, 60}, {310, counterY}, 40);

        UiFactory::Picture(panel, "Chest", "reward:chest", {340, 280}, {0, 180})->raycastTarget = false;

        const float xs[3] = {-260, 0, 260};
        // Index 0 is the gold, with its picture set from the start; 1 and 2 are the boosters,
        // whose pictures ItemSetting sets once they are drawn. Texts, glows and flights use the
        // same index.
        for (int i = 0; i < 3; ++i) {
            auto* img = UiFactory::Picture(panel, "Reward" + std::to_string(i), i == 0 ? "reward:0" : "", {140, 140},
                                           {xs[i], -110});
            img->raycastTarget = false;
            p->rewardImages[i] = img;
            p->rewardTexts[i] = UiFactory::Label(panel, "RewardText" + std::to_string(i), "x1", {220, 60}, {xs[i], -210}, 44);
            auto* particle = UiFactory::Panel(panel, "Landed" + std::to_string(i), {110, 110}, {0, 0},
                                              {1, 0.9f, 0.4f, 0.5f}, 55);
            particle->raycastTarget = false;
            p->showParticles[i] = particle->gameObject();
        }
        p->rewardGoldText = p->rewardTexts[0];
        // Each landing's glow sits on its counter.
        const float landX[3] = {-330, 20, 230};
        for (int i = 0; i < 3; ++i)
            p->showParticles[i].get()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({landX[i], counterY});

        // This label, the claim button and the one-more panel share the place at y -420, so the
        // handlers leave at most one of them showing. openButton is this label, and closeButton is
        // the claim button.
        auto* opening = UiFactory::Label(panel, "Opening", "", {600, 80}, {0, -420}, 44);
        opening->SetTerm("StarChest_Opening");
        p->openButton = opening->gameObject();
        auto* claim = UiFactory::MakeButton(panel, "ClaimButton", "StarChest_Claim", {420, 130}, {0, -420}, true);
        p->closeButton = claim->gameObject();
        engine::ui::RectTransform* more = UiFactory::Node(panel, "OneMorePanel", {860, 140}, {0, -420});
        auto* again = UiFactory::MakeButton(more->gameObject(), "OneMoreButton", "StarChest_OneMore", {380, 130},
                                            {-200, 0}, true, {0.98f, 0.6f, 0.15f, 1});
        auto* done = UiFactory::MakeButton(more->gameObject(), "DoneButton", "StarChest_Done", {300, 130}, {220, 0}, true);
        more->gameObject()->SetActive(false);
        p->oneMorePanel = more->gameObject();

        // The flights, over everything else in the panel.
        const engine::Handle<engine::ui::RectTransform> targets[3] = {
            goldLabel->gameObject()->GetComponent<engine::ui::RectTransform>(),
            p->showItemSprite_0.get()->gameObject()->GetComponent<engine::ui::RectTransform>(),
            p->showItemSprite_1.get()->gameObject()->GetComponent<engine::ui::RectTransform>()};
        // Flight i leaves from reward picture i and ends at target i: the gold label, then the
        // first and second booster icons. It stays inactive until StartMove.
        for (int i = 0; i < 3; ++i) {
            auto* fly = UiFactory::Picture(panel, "Flight" + std::to_string(i), "", {120, 120}, {xs[i], -110});
            fly->raycastTarget = false;
            auto* move = fly->gameObject()->AddComponent<StarChestMoveObject>();
            move->starchestPopup = p;
            move->image = fly;
            move->startTransform = p->rewardImages[i].get()->gameObject()->GetComponent<engine::ui::RectTransform>();
            move->endTransform = targets[i];
            fly->gameObject()->SetActive(false);
            p->moveObjects.emplace_back(move);
        }

        engine::Handle<StarChestPopup> self(p);
        p->Bind(claim, [self] {
            if (StarChestPopup* s = self.get()) s->ObjectsMove();
        });
        p->Bind(again, [self] {
            if (StarChestPopup* s = self.get()) s->OneMoreOpen();
        });
        p->Bind(done, [self] {
            if (StarChestPopup* s = self.get()) s->OneMoreClose();
        });
    });
}

// ---------------------------------------------------------------- opening

void StarChestPopup::OnPopupSetting() {
    animator = gameObject()->GetComponent<engine::Animator>();
    moveAnimations = static_cast<int>(moveObjects.size());
    OpenCommon(false, userGold.get());
    // A refused opening has paid nothing, so the popup closes at once.
    if (!ItemSetting()) OffPopupSetting();
}

bool StarChestPopup::ItemSetting() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player || getGoldList.empty()) return false;
    // The rule is checked here, as the chest pays: a stale button or a second press finds the
    // stars already used and pays nothing.
    if (!ChestRuleHolds(*player)) {
        engine::Log::Info("Star chest: {} stars gathered, {} needed; nothing to open",
                          StarChestStatus::Gathered(player->GetTotalStarCount(), player->StarBoxOpenCount()),
                          StarChestStatus::kStarsPerChest);
        return false;
    }
    // Set anew for each chest, since the landings of the one before counted it down to 0.
    moveAnimations = static_cast<int>(moveObjects.size());

    const int count = static_cast<int>(getGoldList.size());
    // goldRoll, when set, replaces the random index. The clamp keeps either draw inside the list:
    // a 7 with five amounts becomes index 4, which is 300.
    const int i = std::clamp(goldRoll ? goldRoll(count) : engine::Random::Range(0, count), 0, count - 1);
    const int g = getGoldList[i];

    auto roll = [] { return boosterRoll ? boosterRoll() : engine::Random::Range(1, 5); };
    const int a = std::clamp(roll(), 1, 4);
    int b = std::clamp(roll(), 1, 4);
    // Redraws the second booster until it differs from the first. After 64 redraws it takes the
    // number after a, wrapping 4 to 1, so the loop ends even if boosterRoll keeps returning one
    // value: an a of 2 gives 3.
    for (int tries = 0; b == a; ++tries) b = tries < 64 ? std::clamp(roll(), 1, 4) : a % 4 + 1;
    // The lower number goes first, so draws of 3 and 1 fill the slots as 1 and 3. The cast relies
    // on the boosters being numbered 1 to 4 in EUseItem.
    rewarditem_1 = static_cast<EUseItem>(std::min(a, b));
    rewarditem_2 = static_cast<EUseItem>(std::max(a, b));
    // Slots 0 and 1 use rewardImages 1 and 2, as index 0 is the gold. This has to run before Pay,
    // or the counters would already include the new boosters and the landings would change
    // nothing.
    for (int slot = 0; slot < 2; ++slot) {
        const EUseItem item = slot == 0 ? rewarditem_1 : rewarditem_2;
        for (const ItemAndSprite& e : itemAndSprites) {
            if (e.eUseitem != item) continue;
            if (auto* img = rewardImages[slot + 1].get()) img->SetSprite(e.eUseSprite);
            if (auto* img = (slot == 0 ? showItemSprite_0 : showItemSprite_1).get()) img->SetSprite(e.eUseSprite);
            if (auto* t = (slot == 0 ? showItemValue_0 : showItemValue_1).get())
                t->SetText(std::to_string(BoosterCount(*player, item)));  // the count before this chest
        }
    }
    // The gold, both boosters and the stars used up, in one commit.
    const bool paid = RewardTransaction::Pay(
        [](PlayerData& p) {
            // The rule is asked again on the very data the payment is about to change, so the test
            // and the raised count belong to one commit.
            if (!ChestRuleHolds(p)) return false;
            p.SetStarBoxOpenCount(p.StarBoxOpenCount() + 1);
            return true;
        },
        {RewardItem{EUseItem::NONE, g}, RewardItem{rewarditem_1, 1}, RewardItem{rewarditem_2, 1}});
    if (!paid) return false;
    if (auto* t = rewardGoldText.get()) t->SetText("+" + std::to_string(g));
    // Kept for AnimationStart and OneMoreOpen, which hand it to the gold counter.
    goldValue = g;
    // rewardItemActive finds its next reward by looking for a hidden widget, so all must start
    // hidden. One left visible from the chest before would be skipped and the reveal would run out
    // of step.
    for (int k = 0; k < 3; ++k) {
        ShowWidget(rewardImages[k], false);
        ShowWidget(rewardTexts[k], false);
        Show(showParticles[k], false);
    }
    Show(closeButton, false);
    Show(openButton, true);
    Show(oneMorePanel, false);
    ++openings_;
    engine::Log::Info("Star chest opened: {} gold, boosters {} and {}", g, static_cast<int>(rewarditem_1),
                      static_cast<int>(rewarditem_2));
    return true;
}

// ---------------------------------------------------------------- animation handlers

void StarChestPopup::OnEvent(const std::string& event, const std::string& arg) {
    // Once closing has begun, the chest's own handlers are bypassed, so a late timeline event
    // cannot reveal a reward or bring back the claim button.
    if (IsClosing()) {
        PopupSetting::OnEvent(event, arg);
        return;
    }
    if (event == "AnimationStart") AnimationStart();
    else if (event == "rewardItemActive") rewardItemActive();
    else if (event == "ButtonActive") ButtonActive();
    else PopupSetting::OnEvent(event, arg);
}

void StarChestPopup::Trigger(const char* name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

void StarChestPopup::AnimationStart() {
    Trigger("Open");
    if (UserGold* g = userGold.get()) g->GetRewardGold(goldValue);
}

// One event reveals one reward: the first hidden picture and the first hidden text. Three events
// show the gold, the first booster and the second in turn; a fourth finds nothing hidden.
void StarChestPopup::rewardItemActive() {
    for (auto& img : rewardImages)
        if (Hidden(img)) {
            ShowWidget(img, true);
            break;
        }
    for (auto& t : rewardTexts)
        if (Hidden(t)) {
            ShowWidget(t, true);
            break;
        }
}

void StarChestPopup::ButtonActive() {
    // Also lets the back key through, which PressedBackKey accepts only while this button is
    // active.
    Show(closeButton, true);
    Show(openButton, false);
}

void StarChestPopup::ObjectsMove() {
    // Hidden before the flights start, so a second press cannot launch them twice and the back key
    // is ignored while they fly.
    Show(closeButton, false);
    Trigger("Clame");
    StartCoroutine(Flights());
}

engine::Routine StarChestPopup::Flights() {
    co_await engine::NextFrame();
    // Launches are 0.2 s apart, so with the default moveTime of 0.5 s the landings come about 0.5,
    // 0.7 and 0.9 s after the first launch. EndMoveAnimation depends on that order; flights of
    // unequal length could update the wrong counter.
    for (std::size_t i = 0; i < moveObjects.size(); ++i) {
        if (StarChestMoveObject* m = moveObjects[i].get()) {
            const engine::ui::Image* img = i < rewardImages.size() ? rewardImages[i].get() : nullptr;
            // The still picture goes as its flight appears in the same place with the same sprite,
            // so the reward seems to lift off.
            ShowWidget(rewardImages[i], false);
            m->StartMove(img && img->sprite ? img->sprite->id() : std::string(), 0);
        }
        co_await engine::WaitForSeconds(0.2f);
    }
}

// A landing brings no index, so the countdown identifies it: 3 is the gold, 2 the first booster, 1
// the second. The rewards are already stored, and the booster counters are simply read again from
// the player data.
void StarChestPopup::EndMoveAnimation() {
    const int k = moveAnimations;
    moveAnimations = k - 1;
    const PlayerData* player = PlayerData::GetInstance();
    if (k == 3) {
        if (PopupManager* pm = PopupManager::GetInstance()) pm->GoldRefresh();
        Show(showParticles[0], true);
    } else if (k == 2) {
        if (auto* t = showItemValue_0.get(); t && player) t->SetText(std::to_string(BoosterCount(*player, rewarditem_1)));
        Show(showParticles[1], true);
    } else if (k == 1) {
        if (auto* t = showItemValue_1.get(); t && player) t->SetText(std::to_string(BoosterCount(*player, rewarditem_2)));
        Show(showParticles[2], true);
        // This chest's stars are already used up here, so the rule now speaks for the next one. At
        // 20 stars a chest and outside the test modes, 45 unused stars before the opening leave 25
        // and the offer appears; 30 leave 10 and the popup closes.
        if (player && ChestRuleHolds(*player)) {
            Trigger("OneMore");
            Show(oneMorePanel, true);
        } else {
            OffPopupSetting();
        }
    }
}

void StarChestPopup::OneMoreOpen() {
    // Hidden before paying, so one press pays for one chest.
    Show(oneMorePanel, false);
    if (!ItemSetting()) {
        OffPopupSetting();
        return;
    }
    // The same two steps as AnimationStart, run directly because this chest begins from a button
    // and not from that event.
    Trigger("Open");
    if (UserGold* g = userGold.get()) g->GetRewardGold(goldValue);
}

void StarChestPopup::OneMoreClose() { OffPopupSetting(); }

// ---------------------------------------------------------------- closing

void StarChestPopup::PressedBackKey() {
    const GameObject* close = closeButton.get();
    // The key does nothing while the chest opens, while the rewards fly or while the one-more
    // panel is up. Closing from here skips the flights but loses no reward, as ItemSetting has
    // stored them.
    if (close && close->activeSelf()) OffPopupSetting();
}

// The common exit for a refused opening, the back key, the done button and a last landing with no
// further chest to offer.
void StarChestPopup::OffPopupSetting() {
    CloseCommon();
    CloseWith("Close");
}

}  // namespace game
