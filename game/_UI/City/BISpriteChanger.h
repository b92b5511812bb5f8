#pragma once
// The title logo of the intro by language: the Japanese and the two Chinese players see the
// title lettered in their own script; every other language keeps the scene's logo. A player
// without a chosen language gets the logo of the device's language.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SystemLanguage.h"
#include "engine/ui/Image.h"

namespace game {

class BISpriteChanger : public engine::Component {
public:
    // Which logo a language shows.
    enum class ELogo { SCENE, JAPANESE, CHINESE_SW, CHINESE_TW };

    engine::Handle<engine::ui::Image> _biImage;
    engine::SpritePtr _japaneseBI;
    engine::SpritePtr _chineseBI_SW;
    engine::SpritePtr _chineseBI_TW;

    void Start() override;

    // The logo of a stored language number (0: none chosen, the device's language decides).
    static ELogo LogoFor(int numLanguage, engine::SystemLanguage device);
};

}  // namespace game
