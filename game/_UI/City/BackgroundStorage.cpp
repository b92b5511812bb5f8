/*
 * Turns the player's level into a picture index once, at Start, and puts that picture on the main
 * image.
 */
#include "_UI/City/BackgroundStorage.h"

#include <algorithm>

#include "07. Settings/StaticGameSettings.h"
#include "_Small Function/PlayerData.h"

namespace game {

int BackgroundStorage::PictureIndex(int presentLevel) {
    // Integer division groups the levels: 149 gives picture 0 and 150 gives 1, as long as the cap
    // at TotalStage - 1 is not lower.
    return std::min(StaticGameSettings::TotalStage - 1, presentLevel) / kStagesPerPicture;
}

void BackgroundStorage::Start() {
    engine::ui::Image* image = mainSpriteImage.get();
    const PlayerData* player = PlayerData::GetInstance();
    if (!image || !player) return;
    const int i = PictureIndex(player->PresentLevel());
    image->sprite = i >= 0 && i < static_cast<int>(backgroundSprites.size()) ? backgroundSprites[static_cast<size_t>(i)]
                                                                              : nonSprite;
}

}  // namespace game
