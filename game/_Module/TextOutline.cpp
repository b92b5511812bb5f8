/*
 * Draws a text's outline with a ring of child copies. Start creates them, LateUpdate copies the
 * text's current look onto them and places them, and Dead destroys them together with the
 * component. A child's index is also its direction in the ring, so an extra child on this object
 * would shift the directions of the copies after it.
 */
#include "_Module/TextOutline.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace game {

engine::Vec3 TextOutline::Offset(int i) {
    static constexpr engine::Vec3 kOffsets[kCopies] = {{0, 1}, {1, 1}, {1, 0}, {1, -1},
                                                       {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    // The second modulo keeps negative indices in range: -1 % 8 is -1, plus 8 is 7, which picks
    // the up-left entry.
    return kOffsets[((i % kCopies) + kCopies) % kCopies];
}

void TextOutline::Start() {
    isDead = false;
    textMesh = gameObject()->GetComponent<engine::TextMesh>();
    for (int i = 0; i < kCopies; ++i) {
        engine::GameObject* copy = engine::GameObject::Create("outline", gameObject());
        copy->SetLocalScale(engine::Vec3::One());
        auto* t = copy->AddComponent<engine::TextMesh>();
        if (textMesh) t->sortingLayerName = textMesh->sortingLayerName;
        t->sortingOrder = correctionValue + kOrderAboveText;
    }
}

void TextOutline::LateUpdate() {
    if (isDead) return;
    engine::Camera* cam = engine::Camera::main();
    engine::TextMesh* text = textMesh.get();
    if (!cam || !text) return;
    const engine::Vec3 screenPos = cam->WorldToScreenPoint(gameObject()->position());
    // Squaring makes the outline fade faster than the text: at a text alpha of 0.5 the copies get
    // 0.25. An alpha set in outlineColor from outside is overwritten here.
    outlineColor.a = text->color.a * text->color.a;
    // With the defaults and resolutionDependant on, a 1920-pixel-wide screen exceeds 1024, so the
    // step goes from 0.2 to 0.4 pixels.
    float step = pixelSize;
    if (resolutionDependant &&
        (engine::Screen::width() > doubleResolution || engine::Screen::height() > doubleResolution))
        step *= 2;
    engine::GameObject* self = gameObject();
    for (int i = 0; i < self->childCount(); ++i) {
        engine::GameObject* child = self->GetChild(i);
        auto* copy = child->GetComponent<engine::TextMesh>();
        if (!copy) continue;
        copy->color = outlineColor;
        copy->text = text->text;
        copy->alignment = text->alignment;
        copy->anchor = text->anchor;
        copy->characterSize = text->characterSize;
        copy->font = text->font;
        copy->fontSize = text->fontSize;
        copy->fontStyle = text->fontStyle;
        copy->richText = text->richText;
        copy->tabSize = text->tabSize;
        copy->lineSpacing = text->lineSpacing;
        copy->offsetZ = text->offsetZ;
        // The shift is added in screen space and then converted back, so the step is measured in
        // pixels rather than world units.
        child->SetPosition(cam->ScreenToWorldPoint(screenPos + Offset(i) * step));
        copy->sortingLayerName = text->sortingLayerName;
        copy->sortingOrder = correctionValue + kOrderAboveText;
    }
}

void TextOutline::Dead() {
    // Set first so that a LateUpdate still arriving after this returns before it touches the
    // copies.
    isDead = true;
    engine::GameObject* self = gameObject();
    for (int i = 0; i < self->childCount(); ++i) engine::GameObject::Destroy(self->GetChild(i));
    engine::GameObject::Destroy(this);
}

}  // namespace game
