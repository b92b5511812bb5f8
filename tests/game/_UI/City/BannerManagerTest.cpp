// The lobby's cross-promotion banner: which promoted game it picks, what it shows and where a
// press goes.

#include "_UI/City/BannerManager.h"

#include <gtest/gtest.h>

#include <set>

#include "07. Settings/StaticGameSettings.h"
#include "CityFixture.h"
#include "engine/Random.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace game;
using engine::ui::UiInspect;

namespace {

// Entries named by their store page; `shown` says which are shown.
std::vector<OtherGame> Games(const std::vector<bool>& shown) {
    std::vector<OtherGame> games;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string n = std::to_string(i);
        // The index ends the sprite id and both addresses, so a test can read back which entry was
        // chosen: entry 1 gives promo:test:1 and an Android page ending in /aos/1. The game value
        // is the same throughout and tells nothing.
        games.push_back({engine::Sprite::Make("promo:test:" + n), EOtherGame::WORD_LANTERN,
                         "https://store.invalid/aos/" + n, "https://store.invalid/ios/" + n, shown[i]});
    }
    return games;
}

class BannerManagerTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The list of opened addresses is reached through static calls and outlives a test, so it
        // is cleared on both sides; a leftover address would break the exact comparisons with
        // Opened().
        engine::UrlOpener::Reset();
    }
    void TearDown() override {
        engine::UrlOpener::Reset();
        CityTest::TearDown();
    }
    // A banner with its picture over the given games, run once.
    BannerManager* Banner(std::vector<OtherGame> games) {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* image = engine::ui::UiFactory::Picture(canvas->gameObject(), "Banner", "", {150, 190});
        auto* banner = image->gameObject()->AddComponent<BannerManager>();
        banner->bannerImage = image;
        // The picture and the games have to be in place before the frame below runs, because the
        // tests read the choice and the sprite right after it.
        banner->otherGames = std::move(games);
        rt().Step();
        return banner;
    }
    static std::string Shown(const BannerManager* b) {
        const auto* image = b->bannerImage.get();
        // A missing picture and a picture without a sprite both read as an empty string, so a
        // caller can compare without a null check.
        return image && image->sprite ? image->sprite->id() : "";
    }
};

}  // namespace

// The result is an index into the whole list, hidden entries included: with only the fourth of
// eight shown, 3 is expected, not 0. Without a candidate the optional stays empty.
TEST(BannerManager, PicksOnlyAShownGame) {
    struct Case {
        const char* what;
        std::vector<bool> shown;
        std::optional<size_t> picked;
    };
    const Case cases[] = {
        {"an empty list", {}, std::nullopt},
        {"none shown", {false, false, false}, std::nullopt},
        {"one shown among many", {false, false, false, true, false, false, false, false}, 3},
        {"the only one", {true}, 0},
    };
    for (const Case& c : cases) {
        // With at most one candidate the random state must not matter, so each case has to give
        // the same answer under three seeds.
        for (std::uint32_t seed : {1u, 7u, 12345u}) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            engine::Random::InitState(seed);
            EXPECT_EQ(BannerManager::Pick(Games(c.shown)), c.picked);
        }
    }
}

TEST(BannerManager, TheSameSeedPicksTheSameGameAndSeedsVaryThePick) {
    const std::vector<OtherGame> games = Games({true, false, true, true});
    std::set<size_t> picked;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const auto first = BannerManager::Pick(games);
        // The first pick may have advanced the generator, so it is seeded again to give the second
        // pick the same starting state.
        engine::Random::InitState(seed);
        ASSERT_EQ(BannerManager::Pick(games), first) << seed;
        ASSERT_TRUE(first);
        picked.insert(*first);
    }
    // Entry 1 is hidden. Equality with the full set proves two things: the hidden entry did not
    // come up, and each shown one came up at least once in forty seeds.
    EXPECT_EQ(picked, (std::set<size_t>{0, 2, 3}));
}

TEST_F(BannerManagerTest, ShowsTheChosenGameAndOpensItsAndroidStorePage) {
    BannerManager* banner = Banner(Games({false, true, false}));
    ASSERT_TRUE(banner->otherGame);
    EXPECT_EQ(Shown(banner), "promo:test:1");
    banner->OnClickBanner();
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://store.invalid/aos/1"});
}

TEST_F(BannerManagerTest, WithNothingToShowNothingIsChosenAndAPressDoesNothing) {
    // An empty list and a list with only hidden entries must end the same way: no choice, no
    // sprite, and a press that opens no address.
    for (const std::vector<bool>& shown : {std::vector<bool>{}, std::vector<bool>{false, false}}) {
        SCOPED_TRACE(shown.size());
        BannerManager* banner = Banner(Games(shown));
        EXPECT_FALSE(banner->otherGame);
        EXPECT_EQ(Shown(banner), "");
        banner->OnClickBanner();
        EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    }
}

TEST_F(BannerManagerTest, TheLobbysBannerShowsAPromotedGameAndItsPressOpensThatGamesSetting) {
    ASSERT_TRUE(BootToMap());
    // With the flag off the main scene comes up as it does after a stage, without the intro over
    // the banner.
    LoadingImageManager::_isGameStart = false;
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    auto* banner = rt().FindObjectOfType<BannerManager>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->otherGame);
    // No seed is set here, so either promoted game may be up; the expected address follows the
    // banner's own choice instead of a fixed one.
    const std::string aos = banner->otherGame->game == EOtherGame::WORD_LANTERN ? StaticGameSettings::WordLanternAOSURL()
                                                                                : StaticGameSettings::PebbleSortAOSURL();
    EXPECT_EQ(Shown(banner), banner->otherGame->sprite->id());
    ASSERT_TRUE(UiInspect::Press("CrossPromotion/Button"));
    rt().Step();
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{aos});
}
