/*
 * Start asks LogoFor which logo applies and swaps the image's sprite to match. LogoFor goes by the
 * stored language number and turns to the device's language only when that number is 0.
 */
#include "_UI/City/BISpriteChanger.h"

#include "_Small Function/PlayerData.h"
#include "engine/DeviceInfo.h"

namespace game {

namespace {
constexpr int kJapanese = 10, kChineseSW = 11, kChineseTW = 12;
}  // namespace

BISpriteChanger::ELogo BISpriteChanger::LogoFor(int numLanguage, engine::SystemLanguage device) {
    switch (numLanguage) {
        case kJapanese: return ELogo::JAPANESE;
        case kChineseSW: return ELogo::CHINESE_SW;
        case kChineseTW: return ELogo::CHINESE_TW;
        case 0: break;
        // A chosen language outside these three wins over the device: number 5 on a Japanese
        // device still gives SCENE.
        default: return ELogo::SCENE;
    }
    using engine::SystemLanguage;
    switch (device) {
        case SystemLanguage::Japanese: return ELogo::JAPANESE;
        case SystemLanguage::ChineseSimplified: return ELogo::CHINESE_SW;
        case SystemLanguage::ChineseTraditional: return ELogo::CHINESE_TW;
        default: return ELogo::SCENE;  // plain Chinese without a script included
    }
}

void BISpriteChanger::Start() {
    engine::ui::Image* image = _biImage.get();
    const PlayerData* player = PlayerData::GetInstance();
    if (!image || !player) return;
    engine::SpritePtr logo;
    switch (LogoFor(player->NumLanguage(), engine::DeviceInfo::systemLanguage())) {
        case ELogo::JAPANESE: logo = _japaneseBI; break;
        case ELogo::CHINESE_SW: logo = _chineseBI_SW; break;
        case ELogo::CHINESE_TW: logo = _chineseBI_TW; break;
        case ELogo::SCENE: return;
    }
    // A logo with no sprite assigned leaves the scene's picture in place instead of blanking it.
    if (logo) image->sprite = logo;
}

}  // namespace game
