#pragma once
// The four boosters as the popups show them, by slot (0 hammer, 1 cross, 2 bomb, 3 colour):
// the name and description terms and the picture. Slots 4-6 read as slots 1-3.

#include <string>

namespace game {

struct BoosterSlots {
    static constexpr int kCount = 4;
    // A slot within 0..3 for any slot the buy popup accepts (4-6 are 1-3); -1 otherwise.
    static int Normalise(int slot) {
        if (slot >= 0 && slot < kCount) return slot;
        if (slot >= 4 && slot <= 6) return slot - 3;
        return -1;
    }
    static const char* NameTerm(int slot) {
        static const char* names[kCount] = {"Hammer", "Cross Bomb", "Circular bomb", "Rainbow Bomb"};
        const int s = Normalise(slot);
        return s < 0 ? "" : names[s];
    }
    static const char* InfoTerm(int slot) {
        static const char* infos[kCount] = {"HammerInfo", "CrossBombInfo", "CircleBombInfo", "RainbowBombInfo"};
        const int s = Normalise(slot);
        return s < 0 ? "" : infos[s];
    }
    // The booster's picture (drawn by the booster painter).
    static std::string Picture(int slot) {
        const int s = Normalise(slot);
        return s < 0 ? std::string() : "booster:" + std::to_string(s + 1);
    }
};

}  // namespace game
