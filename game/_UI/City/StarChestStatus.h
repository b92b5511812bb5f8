#pragma once
// The world map's star-chest meter: the stars gathered toward the next chest ("n / 20") and a
// gauge. Every chest (and every bonus-stage box) opened counts 20 stars as used, on the one
// stored opening count; with 20 or more stars beyond the used ones the chest shakes and its
// button opens the chest popup. The test mode keeps the button usable.

#include "_Module/Singleton.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PlayerData;

class StarChestStatus : public Singleton<StarChestStatus> {
public:
    static constexpr int kStarsPerChest = 20;
    static constexpr const char* kTimeline = "StarChestMeter";

    engine::Handle<engine::GameObject> ChestImage;
    engine::Handle<engine::ui::Image> StarGauge;
    engine::Handle<engine::ui::Text> StarText;
    engine::Handle<engine::ui::Button> chestButton;
    engine::Handle<engine::Animator> chestAnimator;
    bool IsEditMode = false;  // test mode keeps the chest button usable
    int _totalStar = 0;       // the star total read when the meter is created
    int _boxColumnCount = -1;  // the opening count last shown
    int showStarCount = 0;
    int showRemainStarCount = kStarsPerChest;

    // Stars beyond the used ones (may be negative when a bonus box used more).
    static int Gathered(int totalStars, int openCount) { return totalStars - kStarsPerChest * openCount; }
    // The chest may be opened now: 20 stars beyond the used ones, by the stored values.
    static bool CanOpen(const PlayerData& player);
    // "n / 20".
    static std::string Text(int gathered);

    // Adds the meter to the world map's left column (a build step of the main scene).
    static void Register();

    void Start() override;
    void Update() override;

    void SwitchingBoxButton();
    // The meter's button: the chest popup.
    void OpenStarChest();
    // One more star shown (the star fly-in's landing).
    void GetStar();
    void OnTestMode();
    // The button is usable.
    bool ButtonEnabled() const;
};

}  // namespace game
