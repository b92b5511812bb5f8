#pragma once
// A rope piece: an obstacle drawn as two rope halves joining it to the previous and the next
// piece of its rope. A hit at 1 hit point sets the whole rope off, piece after piece outward
// from the hit piece, 0.09 s a step.

#include <array>

#include "_GamePlay/_GameBlock/ConnectionHpSetting.h"
#include "_GamePlay/_GameBlock/ConnectionOnMatrix.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class ObConnection : public ObstacleBlock {
public:
    // The side a kind enters from, the side it leaves to and the halves it shows.
    struct Shape {
        EDirection pre = EDirection::NONE;
        EDirection next = EDirection::NONE;
        bool left = false, right = false, up = false, down = false;
    };
    static Shape ShapeOf(EOneWay kind);
    static Vector2Int Offset(EDirection side);

    static constexpr float kChainStepSeconds = 0.09f;

    engine::Handle<engine::SpriteRenderer> connectionRenderer;
    std::array<ConnectionHpSetting, 4> connectionHpSettings;
    engine::Handle<engine::GameObject> leftRope;
    engine::Handle<engine::GameObject> rightRope;
    engine::Handle<engine::GameObject> upRope;
    engine::Handle<engine::GameObject> downRope;
    engine::Handle<Highlight> highlight;
    engine::AudioClipPtr destroySound;
    bool IsChainBomb = false;
    engine::Handle<GameTile> connectionTile;
    ConnectionOnMatrix connectionOnMatrix;
    engine::Handle<ObConnection> nextConnection;
    engine::Handle<ObConnection> preConnection;
    EDirection nextDirection = EDirection::NONE;
    EDirection preDirection = EDirection::NONE;

    const ConnectionProperty& Property() const { return connectionOnMatrix.property; }
    ObConnection* NextConnection() const { return nextConnection.get(); }
    ObConnection* PreConnection() const { return preConnection.get(); }
    void SetPreConnection(ObConnection* piece) { preConnection = piece; }
    void SetNextConnection(ObConnection* piece) { nextConnection = piece; }

    void Init() override;
    void Setting(EColor color_, EID id_, int hp_, int etc_) override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void SetHighlight(bool value) override;

    void SetSprite();
    void SettingConnection(GameTile* cell, const ConnectionOnMatrix& record);
    // Hides the halves that lead to no linked piece.
    void WrapUpConnection();
    void StartChainBomb(bool isNextDirection, bool isPreDirection);
    void SetAnim() {}

private:
    void Hit();
    engine::GameObject* HalfToward(EDirection side) const;
    engine::Routine ChainRoutine(bool isNextDirection, bool isPreDirection);
};

}  // namespace game
