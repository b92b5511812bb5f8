/*
 * Fits an orthographic camera to the screen's shape at start and glides its object between
 * positions. Move raises the shared IsMoving flag; the first callback clears it, and the second
 * hands on the turn loop and runs onMoveEnd.
 */
#include "_GamePlay/CameraWork.h"

#include <memory>

#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"

namespace game {

float CameraWork::FitSize(float aspect) {
    // Written as a negated test so that NaN, the result of a 0 by 0 screen, also gets the base
    // size.
    if (!(aspect > 0)) return kBaseSize;
    // An aspect of 0.5 gives 0.5622189 / 0.5 * 6.67, about 7.5.
    return aspect >= kBaseAspect ? kBaseSize : kBaseAspect / aspect * kBaseSize;
}

void CameraWork::Start() {
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) {
        const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        camera->orthographicSize = FitSize(aspect);
    }
}

void CameraWork::SetPosition(float x, float y) { gameObject()->SetLocalPosition({x, y, 0}); }

void CameraWork::Move(float x, float y, float seconds, bool resumeTurnLoop) {
    glide_.Kill();
    IsMoving = true;
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Move(gameObject(), {x, y, -10}, seconds))
        .AppendCallback([] { IsMoving = false; })
        .AppendCallback([this, resumeTurnLoop] {
            if (resumeTurnLoop)
                if (LogicManager* loop = LogicManager::GetInstance())
                    loop->ChangeLogicState(std::make_shared<LogicStates::PopLogic>());
            if (onMoveEnd) onMoveEnd();
        })
        .SetTarget(gameObject());
    glide_ = s;
}

}  // namespace game
