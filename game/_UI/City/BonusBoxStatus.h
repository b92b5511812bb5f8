#pragma once
// The bonus-stage box on the world map: the stars gathered toward the box ("n / 30" and a
// gauge), counted from the star total less 30 for every box already opened. With a full box
// a press opens it and plays the bonus stage; before that a press does nothing.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class BonusBoxStatus : public engine::Component {
public:
    static constexpr int kStarsPerBox = 30;

    engine::Handle<engine::ui::Text> statusText;
    engine::Handle<engine::ui::Image> gaugeImage;
    engine::Handle<engine::GameObject> readyMark;  // shown while the box can be opened
    int gathered = -1;  // the value shown; -1 so the first check always draws

    // The stars gathered toward the next box (0 when fewer than the boxes opened so far used).
    static int Gathered(int totalStars, int boxesOpened);

    // Adds the widget to the world map's right column (a build step of the main scene).
    static void Register();

    void Update() override;
    void Redraw();
    void OnClickBox();
};

}  // namespace game
