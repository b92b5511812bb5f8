/*
 * Looks the order up in a fixed table; the image tint is the same colour with only its alpha
 * changed.
 */
#include "_Editor/EditorOrderColors.h"

namespace game {

engine::Color EditorOrderColors::Hue(int order) {
    switch (order) {
        case 1: return {1, 1, 1, 1};
        case 2: return {1, 1, 0, 1};
        case 3: return {0, 1, 0, 1};
        case 4: return {0, 0, 1, 1};
        case 5: return {0, 1, 1, 1};
        case 6: return {1, 0, 0, 1};
        case 7: return {0.5f, 0.5f, 0.5f, 1};
        case 8: return {0, 0, 0, 1};
        default: return {0, 0, 0, 0};
    }
}

engine::Color EditorOrderColors::ImageTint(int order) {
    engine::Color c = Hue(order);
    // An order outside the table has alpha 0 and must keep it, or it would look like order 8.
    if (c.a > 0) c.a = 0.5f;
    return c;
}

}  // namespace game
