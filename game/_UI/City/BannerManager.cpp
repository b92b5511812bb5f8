/*
 * Register adds a build step to the main scene that creates the widget, its button and the
 * BannerManager component, and gives the component its list of games. Start later draws one game
 * from that list and shows its picture, and OnClickBanner opens the address of the game drawn.
 */
#include "_UI/City/BannerManager.h"

#include "07. Settings/StaticGameSettings.h"
#include "_UI/City/MainScene.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

std::optional<size_t> BannerManager::Pick(const std::vector<OtherGame>& games) {
    if (games.empty()) return std::nullopt;
    const int count = static_cast<int>(games.size());
    // Draws are independent and can hit the same hidden entry repeatedly. The limit ends the loop
    // when every entry is hidden; shown entries have equal chances if the draw is even.
    for (int i = 0; i < kPicks; ++i) {
        const auto k = static_cast<size_t>(engine::Random::Range(0, count));
        if (games[k].isShow) return k;
    }
    return std::nullopt;
}

void BannerManager::Start() {
    const std::optional<size_t> chosen = Pick(otherGames);
    if (!chosen) return;
    // Stored as a copy, so a later change to otherGames does not affect what a press opens.
    otherGame = otherGames[*chosen];
    if (engine::ui::Image* image = bannerImage.get()) image->sprite = otherGame->sprite;
}

void BannerManager::OnClickBanner() {
    if (otherGame) engine::UrlOpener::Open(otherGame->address_aos);
}

void BannerManager::Register() {
    MainScene::AddBuildStep("CrossPromotionBanner", [] {
        const float w = MainScene::kWidgetSize, h = w + 40;
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Left, "CrossPromotion", {w, h});
        if (!node) return;
        auto* button = UiFactory::MakeButton(node->gameObject(), "Button", "", {w, h}, {0, 0}, false, {1, 1, 1, 1});
        // Nothing drawn until a game is chosen.
        auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
        if (!image) return;
        image->SetSprite("");
        auto* banner = node->gameObject()->AddComponent<BannerManager>();
        banner->bannerImage = image;
        // The list has to be filled before Start runs, since the draw happens only there.
        banner->otherGames = {
            {engine::Sprite::Make("promo:game:WORD_LANTERN"), EOtherGame::WORD_LANTERN,
             StaticGameSettings::WordLanternAOSURL(), StaticGameSettings::WordLanternIOSURL(), true},
            {engine::Sprite::Make("promo:game:PEBBLE_SORT"), EOtherGame::PEBBLE_SORT,
             StaticGameSettings::PebbleSortAOSURL(), StaticGameSettings::PebbleSortIOSURL(), true},
        };
        // The listener keeps a handle and resolves it at each press, so a null result makes the
        // press do nothing.
        engine::Handle<BannerManager> self(banner);
        button->onClick.AddListener([self] {
            if (BannerManager* b = self.get()) b->OnClickBanner();
        });
    });
}

}  // namespace game
