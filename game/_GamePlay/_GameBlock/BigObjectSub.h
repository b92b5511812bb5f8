#pragma once
// One part of a big object: its picture, animator, colour, cell offset from the object's
// left-top cell and the side it faces. A part is present while its object is active.

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/Vector2Int.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

class BigObjectSub : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> subRenderer;
    engine::Handle<engine::Animator> animator;
    EColor color = EColor::NONE;
    Vector2Int Matrix{0, 0};
    EDirection Direction = EDirection::NONE;
    bool Damaged = false;

    EColor Color() const { return color; }
    void SetColor(EColor c) { color = c; }
    engine::SpriteRenderer* Renderer() const { return subRenderer.get(); }
    void SetSprite(engine::SpritePtr sprite);
    bool IsActive() const;
    void SetActive(bool value);
    // Plays the part's "Damage"; a part that cannot play it hides itself on the next frame, as
    // the end of the animation would have done.
    void PlayDamage();
};

}  // namespace game
