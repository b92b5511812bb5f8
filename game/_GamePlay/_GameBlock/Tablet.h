#pragma once
// A picture lying under sand floors: collected (one TABLET item) once no sand is left on its
// area. Its large picture is drawn by this object.

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

class Tablet : public BigObject {
public:
    engine::Handle<engine::SpriteRenderer> bigObjSprite;

    void SetSprite(engine::SpritePtr sprite);
    // Clears the tablet once no TABLET_FLOOR stands on its area.
    void Check();
    void Clear() override;
    void Update() override { Check(); }

    // The flying item's picture by the tablet's area in cells.
    static int ValueForArea(int area);

private:
    bool isCleared_ = false;
};

}  // namespace game
