#pragma once
// Fills the saving box for the stars a clear newly earned: 30, 60 and 90 coins for a stage's
// first, second and third star, each cut so the box never passes its capacity. The coins are
// stored at once, star by star, and the widget on the map follows the stored value.

#include <vector>

namespace game {

class PlayerData;

class SavingAnim {
public:
    // Coins for star number `star` (1..3); 0 for any other number.
    static int CoinsForStar(int star);
    // The amount each newly earned star adds to a box holding `stored`, in star order
    // (stars BeforeStar + 1 .. GetStar); stars that add nothing are left out.
    static std::vector<int> Amounts(int stored, int BeforeStar, int GetStar);
    // Stores the coins of this clear in `player`; returns the coins added.
    static int StartAnim(PlayerData& player, int BeforeStar, int GetStar);
};

}  // namespace game
