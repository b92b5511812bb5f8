#pragma once
// The bonus stage's coin box: pays gold on every side hit and once per blast, and never breaks.
// Each coin is one COIN_BOX report to the stage manager, worth 10 gold there.

#include <string>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "engine/AudioClip.h"

namespace game {

class CoinBox : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> coreRenderer;
    engine::AudioClipPtr getCoinSound;
    std::string coinAnimObj;  // template of the coin effect

    // What one blast pays for the roll r (1-99): coins and the score text shown.
    struct Payout {
        int coins = 1;
        int text = 10;
        EColor color = EColor::BLUE;
        float seconds = 1.5f;
    };
    static Payout BlastPayout(int r);

    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;

private:
    void ShowCoinEffect();
    void PayCoins(int coins);
    void ShowText(int score, EColor textColor, float seconds);
};

}  // namespace game
