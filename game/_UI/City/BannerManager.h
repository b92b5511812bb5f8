#pragma once
// The lobby's cross-promotion banner: when it first runs it picks one of the promoted games
// that is shown (a random draw of up to 1001 picks) and shows its picture; pressing it opens
// that game's store page. With no game to show nothing is chosen and a press does nothing.

#include <optional>
#include <vector>

#include "_UI/City/OtherGame.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class BannerManager : public engine::Component {
public:
    static constexpr int kPicks = 1001;

    std::vector<OtherGame> otherGames;  // set by the scene
    engine::Handle<engine::ui::Image> bannerImage;
    std::optional<OtherGame> otherGame;  // the chosen game, none when nothing is shown

    // Puts the banner in the main scene's left widget column with the promoted games.
    static void Register();

    void Start() override;
    // The banner's button: the chosen game's store page.
    void OnClickBanner();

    // The index of the first of up to kPicks random picks (from the game's one random source)
    // whose entry is shown; none for an empty list or when no pick finds one.
    static std::optional<size_t> Pick(const std::vector<OtherGame>& games);
};

}  // namespace game
