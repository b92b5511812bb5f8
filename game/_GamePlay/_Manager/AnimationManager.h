#pragma once
// The board's effect counters and movement tunables. Whoever starts a counted effect raises its
// counter by 1 and the effect lowers it by 1 when it ends; the turn loop and the board routines
// wait for 0. The effects themselves live with the presentation: the makers below only hold the
// counters for as long as their effect runs.

#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "engine/Routine.h"

namespace game {

class GameBlock;
class GameTile;

class AnimationManager : public Singleton<AnimationManager> {
public:
    static inline int AnimCount = 0;
    static inline int RainbowCount = 0;
    static inline int FactionCount = 0;
    static inline int AutoTargetBombCount = 0;

    // Scene tunables (these are the values of construction).
    float dropStartSpeed = 5;
    float dropAcc = 11;
    float dropMaxSpeed = 8;
    float movingRange = 0.1f;
    float swapSpeed = 0.2f;
    float createBlockTime = 0.1f;
    // How long the counted effects run: the big combination effects and a booster's animation.
    float combineEffectTime = 0.8f;
    float itemEffectTime = 0.5f;

    // All four counters to 0 (the loading screen does it on both sides of a scene change).
    static void Clear() { AnimCount = RainbowCount = FactionCount = AutoTargetBombCount = 0; }
    // The scene's tunables, or the construction values when the scene has no manager.
    static const AnimationManager& Tunables();
    // One counted effect has ended; a counter never goes below 0.
    static void Lower(int& counter);

    // --- effect makers
    // A single special's blast effect; counts nothing.
    void ShowBomb(EID id, EColor color, GameTile* cell) {}
    // A combination's effect; BIG_RHOMBUS, ACTIVE_GREATBOMB and RAINBOW_RAINBOW hold AnimCount
    // until it ends.
    void ShowBomb_2(ECombine combine, EColor color, GameTile* cell);
    // The booster animations at the block's cell. The booster has raised AnimCount already;
    // the end of the animation lowers it.
    void ShowHammer(GameBlock* block) { EndCountedAfter(itemEffectTime); }
    void ShowCross(GameBlock* block) { EndCountedAfter(itemEffectTime); }
    void ShowCircle(GameBlock* block) { EndCountedAfter(itemEffectTime); }
    void ShowRainbow(GameBlock* block) { EndCountedAfter(itemEffectTime); }

private:
    // Lowers AnimCount once after `seconds`, or at once when this manager cannot run it; a
    // stopped effect lowers it too.
    void EndCountedAfter(float seconds);
    engine::Routine EndCounted(float seconds);
};

}  // namespace game
