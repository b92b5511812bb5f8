#pragma once
// The main scene's background picture, one per 150 stages of progress.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class BackgroundStorage : public engine::Component {
public:
    static constexpr int kStagesPerPicture = 150;

    std::vector<engine::SpritePtr> backgroundSprites;
    engine::SpritePtr nonSprite;
    engine::Handle<engine::ui::Image> mainSpriteImage;

    void Start() override;
    // The picture's index for a furthest stage reached of `presentLevel`.
    static int PictureIndex(int presentLevel);
};

}  // namespace game
