#pragma once
// The rows the shop and offer popups list. No store is connected to this game: an offer's
// buy button tells the player so (the message popup) and grants nothing.

#include <string>

#include "engine/Vector.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class ShopRows {
public:
    static constexpr float kRowWidth = 820;
    static constexpr float kRowHeight = 150;
    static constexpr const char* kStoreNotConnectedTerm = "StoreNotConnected";

    // A row named `name`: a title term, a price text and a "Buy" button (returned).
    static engine::ui::Button* OfferRow(engine::GameObject* parent, const std::string& name,
                                        const std::string& titleTerm, const std::string& price, engine::Vec2 offset);
    // The message that no store is connected; nothing is granted.
    static void StoreNotConnected();
};

}  // namespace game
