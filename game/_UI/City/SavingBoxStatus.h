#pragma once
// The saving box widget on the world map: "coins / 9000" and a gauge (at least a quarter full
// once the box holds anything). It redraws whenever the stored coins change; a press opens the
// saving box popup.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class SavingBoxStatus : public engine::Component {
public:
    static constexpr float gaugeMinValue = 0.25f;

    engine::Handle<engine::ui::Text> statusText;
    engine::Handle<engine::ui::Image> gaugeImage;
    int savingCoin = -1;  // the value shown; -1 so the first check always draws

    // The gauge fill for `shown` coins: 0 when empty, else at least a quarter.
    static float GaugeFill(int shown);
    static std::string StatusText(int shown);

    // Adds the widget to the world map's left column (a build step of the main scene).
    static void Register();

    void Update() override;
    void Redraw();
};

}  // namespace game
