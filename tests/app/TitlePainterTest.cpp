// The title logo's lettering: each language logo letters that language's title from the term
// table; the scene's logo, an unknown language and a missing table letter the built-in title.

#include "app/TitlePainter.h"

#include <gtest/gtest.h>

#include "engine/Localization.h"
#include "engine/TempAssetRoot.h"

TEST(TitlePainter, LettersTheTitleOfTheLogosLanguage) {
    engine::Localization::Reset();
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Tile Puzzle"},
        {"Japanese", "タイルパズル"},
        {"Chinese (SW)", "方块拼图"},
        {"Chinese (TW)", "方塊拼圖"},
        {"Elvish", "Tile Puzzle"},
    };
    for (auto [language, lettering] : cases) EXPECT_EQ(app::TitlePainter::Lettering(language), lettering) << language;
    {
        TempAssetRoot root;  // no term table at all
        engine::Localization::Reset();
        EXPECT_EQ(app::TitlePainter::Lettering("Japanese"), "Tile Puzzle");
    }
    engine::Localization::Reset();
}
