/*
 * Pay is the common path for rewards: it runs the caller's claim on the player data, then passes
 * the items one by one to Add, which raises the matching balance. PayGold wraps its amount in a
 * single NONE item, so gold takes the same path. ShowCoins changes no balance, so the payment has
 * to come before it.
 */
#include "_Small Function/RewardTransaction.h"

#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

bool RewardTransaction::Pay(const std::function<bool(PlayerData&)>& claim, const std::vector<RewardItem>& items) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return false;
    engine::PlayerPrefs::Batch batch;  // the mark and the payment reach the disk together
    // An empty claim skips the check and the items are paid unconditionally. The claim runs before
    // the first Add, so a refusal adds no item.
    if (claim && !claim(*player)) return false;
    for (const RewardItem& item : items) Add(*player, item);
    return true;
}

bool RewardTransaction::PayGold(const std::function<bool(PlayerData&)>& claim, int gold) {
    return Pay(claim, {RewardItem{EUseItem::NONE, gold}});
}

bool RewardTransaction::Add(PlayerData& p, const RewardItem& item) {
    const int n = item.intValue;
    switch (item.useItem) {
        case EUseItem::NONE: p.SetGold(p.Gold() + n); return true;
        case EUseItem::HAMMER: p.SetItemHammer(p.ItemHammer() + n); return true;
        case EUseItem::CROSS: p.SetItemCross(p.ItemCross() + n); return true;
        case EUseItem::BOMB: p.SetItemBomb(p.ItemBomb() + n); return true;
        case EUseItem::COLOR: p.SetItemColor(p.ItemColor() + n); return true;
    }
    // Pay does not look at this result, so the items after an unknown one are still paid.
    engine::Log::Warn("Reward of unknown kind {} ignored", static_cast<int>(item.useItem));
    return false;
}

int RewardTransaction::GoldOf(const std::vector<RewardItem>& items) {
    int gold = 0;
    for (const RewardItem& item : items)
        if (item.useItem == EUseItem::NONE) gold += item.intValue;
    return gold;
}

void RewardTransaction::ShowCoins(int gold) {
    engine::Log::Info("Reward: {} gold", gold);
    PopupManager* pm = PopupManager::GetInstance();
    if (!pm) return;
    // The animation counts the registered counters up when its coin lands.
    if (engine::GameObject* coin = pm->GetCoin(gold)) {
        if (auto* a = coin->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
    } else {
        pm->GoldRefresh();
    }
}

}  // namespace game
