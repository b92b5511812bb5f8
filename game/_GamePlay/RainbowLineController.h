#pragma once
// One bolt of a colour-bomb lightning: its end point closes a share of the gap to the target
// each fixed step; on arrival the target takes the run's kind, and a moment later the bolt is
// finished, which the bomb counts.

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/EID.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace game {

class RainbowLineController : public engine::Component {
public:
    engine::Handle<engine::GameObject> endObject;  // the moving end point (a child)
    engine::Handle<engine::GameObject> whiteLine;
    engine::Handle<engine::GameObject> colorLine;
    float endObjectSpeed = 2;      // share of the remaining gap closed per second
    float destroyDelaytime = 0.1f;  // seconds a bolt stays after reaching its target
    float lineRange = 0.5f;         // arrival: squared distance below this
    GameBlock::Ref mainBlock;
    GameBlock::Ref targetBlock;
    engine::Handle<engine::GameObject> targetObject;
    float currentDestroyDelaytime = 0;
    bool isArrived = false;
    bool isClear = false;
    EID changeID = EID::NORMAL;

    void Init(GameBlock* mainblock, EID id);
    void SetTarget(engine::GameObject* target, GameBlock* targetblock);
    void FixedUpdate() override;
    bool IsArrive() const;
    void Clear();

private:
    engine::Vec3 TargetPosition() const;
    engine::Vec3 lastTargetPosition_{};
};

}  // namespace game
