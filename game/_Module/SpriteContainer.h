#pragma once
// The catalogue that turns a piece's kind, colour and hit points into its sprite, and a
// mission's kind into its icon. Scene component (not a singleton); users find it as the
// scene object named "SpriteContainer". Read-only once the scene has filled it.

#include <vector>

#include "_Module/BlockSpriteInfo.h"
#include "_Module/ExceptionSpriteInfo.h"
#include "_Module/MissionImage.h"
#include "engine/Component.h"

namespace game {

class SpriteContainer : public engine::Component {
public:
    std::vector<BlockSpriteInfo> list;
    std::vector<ExceptionSpriteInfo> exceptions;
    std::vector<MissionImage> MissionImages;

    engine::SpritePtr GetSpriteOrNull(EID _id, EColor _color, int _hp) const;
    engine::SpritePtr GetSpriteOrNull(ExceptionList exception, EColor _color, int _hp) const;
    std::vector<HpColorMatrix> GetCountOfContainer(EID _id) const;
    std::vector<HpColorMatrix> GetCountOfContainer(ExceptionList exception) const;
    engine::SpritePtr GetMissionImage(EID iD) const;

    // The scene object's name by which users find the catalogue.
    static constexpr const char* kObjectName = "SpriteContainer";
    static SpriteContainer* FindInScene();
};

}  // namespace game
