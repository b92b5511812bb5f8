/*
 * Pays coins when hit and leaves its hit points alone: a side hit gives one coin, and a blast
 * draws its payout from a random number. Coins reach StageManager as mission items, and the score
 * text appears only while the box has a cell.
 */
#include "_GamePlay/_GameBlock/CoinBox.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace game {

CoinBox::Payout CoinBox::BlastPayout(int r) {
    // A roll of 95 pays one coin with a text of 10; a roll of 96 pays ten coins with a text of
    // 100, shown longer.
    if (r >= 96) return {10, 100, EColor::RED, 10.0f};
    return {1, 10, EColor::BLUE, 1.5f};
}

void CoinBox::ShowCoinEffect() {
    if (coinAnimObj.empty()) return;
    if (engine::GameObject* effect = engine::Templates::Instantiate(coinAnimObj, gameObject()))
        effect->SetLocalPosition({0, 0, 0});
}

void CoinBox::PayCoins(int coins) {
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    // One call per coin, so a payout of ten counts as ten mission items.
    for (int i = 0; i < coins; ++i) stage->CollectMission(EID::COIN_BOX, EColor::NONE, gameObject(), 0);
}

void CoinBox::ShowText(int score, EColor textColor, float seconds) {
    StageManager* stage = StageManager::GetInstance();
    if (stage && Tile()) stage->ShowScoreText(score, Tile()->Matrix(), textColor, seconds);
}

void CoinBox::SidePop(EColor, EDirection) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(getCoinSound);
    SetAnimTrigger("Damage");
    ShowCoinEffect();
    ShowText(10, EColor::BLUE, 0.7f);
    PayCoins(1);
}

void CoinBox::BombPop() {
    // Further blasts pay nothing while the flag is set; side hits are not limited by it.
    if (IsBombed) return;
    IsBombed = true;
    ShowCoinEffect();
    SetAnimTrigger("Damage");
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(getCoinSound);
    const Payout pay = BlastPayout(engine::Random::Range(1, 100));
    ShowText(pay.text, pay.color, pay.seconds);
    PayCoins(pay.coins);
}

}  // namespace game
