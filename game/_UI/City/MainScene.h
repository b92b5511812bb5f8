#pragma once
// The main scene ("MainScene"), built in code: the world map with its background and
// wallpaper, the PLAY button, the theme button, the title intro of the first arrival, the
// stage-2 tutorial and the popup layer.
//
// Lobby widgets: later features put their buttons in the two widget columns at the map's
// sides with AddWidget (each takes the next place down its column). The scene builds the
// columns before anything else asks for them, so a feature's own Register() may add its
// widget from a builder hook (AddBuildStep). The stage path winds between the columns, so a
// widget never covers a stage button however the map scrolls: a widget keeps everything it
// draws inside its node (kWidgetSize wide).

#include <functional>
#include <string>

#include "engine/Vector.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class MainScene {
public:
    static constexpr const char* kName = "MainScene";
    static constexpr float kTopBarHeight = 150;
    static constexpr float kBottomBarHeight = 260;
    static constexpr float kWidgetSize = 150;
    static constexpr float kWidgetGap = 24;
    // The columns' centres, this far either side of the middle (inside the scroll bar).
    static constexpr float kWidgetColumnX = 420;
    // Everything the map's rows draw stays within this distance of the middle.
    static constexpr float kPathHalfWidth = kWidgetColumnX - kWidgetSize / 2 - 10;

    enum class Side { Left, Right };

    static void Register();
    // A node of the given size at the next free place of a widget column (only while the
    // main scene is the active one; null otherwise).
    static engine::ui::RectTransform* AddWidget(Side side, const std::string& name,
                                                engine::Vec2 size = {kWidgetSize, kWidgetSize});
    // Runs after the scene's own objects are built, every time the scene is built (features
    // add their widgets and objects here). Steps run in the order they were added.
    static void AddBuildStep(const std::string& key, std::function<void()> step);
};

}  // namespace game
