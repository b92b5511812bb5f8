#pragma once
// Keeps a lightning effect flickering: while its object lives, every DelayTime seconds the
// "_MainTex" offset of each lightning material moves 0.167 along y (wrapping to 0 at 1). The
// materials are shared, so the offsets go back to (0, 0) when the effect goes.

#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Routine.h"

namespace game {

class LineRendererManager : public engine::Component {
public:
    static constexpr float kScrollStep = 0.167f;

    float DelayTime = 0.07f;
    std::vector<engine::MaterialPtr> LightningMat;

    // One scroll step of an offset's y.
    static float NextOffset(float y);

    void Awake() override;
    void OnDestroy() override { DestroyChild(); }
    // Destroys every child but the first and resets the materials.
    void DestroyChild();

private:
    engine::Routine Scroll();
};

}  // namespace game
