#pragma once
// The board's effect counters and movement tunables, and the blast effects. Whoever starts a
// counted effect raises its counter by 1 and the effect lowers it by 1 when it ends; the turn
// loop and the board routines wait for 0.
//
// Sections: counters and tunables; blast effects (rockets by special and combination, the
// three big effects, the explosions they call for); booster cursors; the debug shake.

#include <string>
#include <string_view>
#include <vector>

#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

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

    // Scene links: the parent of every blast effect (the shake leaves it still) and the four
    // booster cursors.
    engine::Handle<engine::GameObject> notShakingObj;
    engine::Handle<engine::GameObject> hammerObj, crossObj, circleObj, rainbowObj;

    // All four counters to 0; holds taken before this no longer count (see CountedEffect).
    static void Clear();
    static int Generation() { return generation_; }
    // The scene's tunables, or the construction values when the scene has no manager.
    static const AnimationManager& Tunables();
    // One counted effect has ended; a counter never goes below 0.
    static void Lower(int& counter);

    // --- blast effects
    // Where a rocket starts: the cell, or one cell size up, down, right or left of it.
    enum class At { Cell, Up, Down, Right, Left };
    struct Rocket {
        At at;
        float angle;  // degrees about z; 0 flies along the row
        std::string_view trigger;  // "NotX" straight, "X" diagonal
        // Compares the trigger's letters: equal literals need not share one address.
        bool operator==(const Rocket&) const = default;
    };
    static const std::vector<Rocket>& RocketsOf(EID id);
    static const std::vector<Rocket>& RocketsOf(ECombine combine);
    static std::string RocketTemplate(EColor color);

    // A single special's blast: its rockets, or the rhombus burst. Counts nothing.
    void ShowBomb(EID id, EColor color, GameTile* cell);
    // A combination's blast (NONE draws as ORANGE). BIG_RHOMBUS, ACTIVE_GREATBOMB and
    // RAINBOW_RAINBOW raise AnimCount once their effect object exists; its end lowers it.
    void ShowBomb(ECombine combine, EColor color, GameTile* cell);
    // The explosions the big effects call for at their climax.
    void ShowDoubleRhombus(engine::Vec3 position);
    void ShowDoubleRainbowPop(engine::Vec3 position);

    // --- booster cursors: the booster has raised AnimCount already; the cursor's animation
    // end lowers it (at once when the scene has no such cursor).
    void ShowHammer(GameBlock* block) { ShowCursor(hammerObj.get(), block); }
    void ShowCross(GameBlock* block) { ShowCursor(crossObj.get(), block); }
    void ShowCircle(GameBlock* block) { ShowCursor(circleObj.get(), block); }
    void ShowRainbow(GameBlock* block) { ShowCursor(rainbowObj.get(), block); }

    // Debug builds: the key A shakes the board.
    void Update() override;

private:
    engine::GameObject* NewEffect(const std::string& name, engine::Vec3 at, float angle);
    engine::GameObject* NewCountedEffect(const std::string& name, engine::Vec3 at);
    void PlaceRockets(const std::vector<Rocket>& rockets, EColor color, GameTile* cell, bool lightRedVertical);
    void ShowCursor(engine::GameObject* cursor, GameBlock* block);
    static inline int generation_ = 0;
};

}  // namespace game
