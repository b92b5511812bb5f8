#pragma once
// One slot of the roulette wheel: its picture and the amount written on it. The amount is only
// shown; what a slot pays is fixed by its number (RoulettePopup::PrizeOf).

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RouletteItemStatus : public engine::Component {
public:
    engine::Handle<engine::ui::Image> mImage;
    engine::Handle<engine::ui::Text> mText;

    engine::ui::Image* GetImage() const { return mImage.get(); }
    // The text as a whole number; 0 when it is none.
    int GetIntValue() const;
    void ChangeItem(const std::string& sprite, const std::string& text);
};

}  // namespace game
