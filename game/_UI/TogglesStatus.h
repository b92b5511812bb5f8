#pragma once
// What one palette toggle selects (an object kind, a colour, hit points, a drop direction or a
// cell kind) and how it shows: its icon, turn, tint, place and caption. The palette lists keep
// one per entry and rewrite them when the selection hub refills them.

#include <string>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/ETileKind.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace game {

enum class StatusKinds { EID = 0, EColor = 1, EHP = 2, EDirection = 3, ETileKind = 4 };

struct ToggleStatus {
    StatusKinds _status = StatusKinds::EID;
    int Value = -1;  // -1: nothing to show, the entry is hidden
    engine::SpritePtr image;
    std::string text;
    EDirection direction = EDirection::DOWN;
    ETileKind tileKind = ETileKind::NORMAL;
};

// A colour list refill entry.
struct ColorAndSprite {
    EColor color = EColor::NONE;
    engine::SpritePtr sprite;
};

class TogglesStatus {
public:
    static constexpr float kIconBox = 70;  // icons fit a 70 x 70 box

    // The icon's size for a sprite of native size (w, h): scaled by min(70 / w, 70 / h), so it
    // fits the box with its proportions kept. A size without area gives the box itself.
    static engine::Vec2 FitIcon(engine::Vec2 native);

    ToggleStatus GetStatus() const { return _myStatus; }
    void SetColor(int value) { _myStatus.Value = value; }
    void SetHP(int value) { _myStatus.Value = value; }
    void SetDirection(EDirection d) { _myStatus.direction = d; }
    void SetTileKind(ETileKind k) { _myStatus.tileKind = k; }
    void Settext(std::string text) { _myStatus.text = std::move(text); }
    // The icon takes the sprite at its native size fitted into the box, unturned.
    void Setsprite(engine::SpritePtr sprite, engine::Vec2 native = {100, 100});

    ToggleStatus _myStatus;
    // How the entry shows.
    bool isOn = false;
    bool shown = false;
    float rotation = 0;  // degrees
    engine::Color tint{1, 1, 1, 1};
    engine::Vec2 localPosition{0, 0};
    engine::Vec2 iconSize{TogglesStatus::kIconBox, TogglesStatus::kIconBox};
};

}  // namespace game
