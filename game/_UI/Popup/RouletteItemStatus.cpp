/*
 * Parses and replaces what one wheel slot shows, leaving out a picture or text that is not there.
 */
#include "_UI/Popup/RouletteItemStatus.h"

#include <charconv>

namespace game {

int RouletteItemStatus::GetIntValue() const {
    const engine::ui::Text* t = mText.get();
    if (!t) return 0;
    const std::string& s = t->text();
    int value = 0;
    // The whole text must be digits: "150" gives 150, while "150x", an empty text or an overflow
    // gives 0.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

void RouletteItemStatus::ChangeItem(const std::string& sprite, const std::string& text) {
    if (engine::ui::Image* img = mImage.get()) img->SetSprite(sprite);
    if (engine::ui::Text* t = mText.get()) t->SetText(text);
}

}  // namespace game
