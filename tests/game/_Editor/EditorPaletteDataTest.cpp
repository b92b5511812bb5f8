/*
 * Covers the three ways a palette is obtained: parsing the shipped file, refusing bad text and
 * falling back when the file is missing. Parse returns an empty result and fills the error text,
 * while Load still returns a usable palette. Both good paths end by filling a sprite container,
 * which is then asked for its entries.
 */
#include "_Editor/EditorPaletteData.h"

#include <gtest/gtest.h>

#include "_Module/SpriteContainer.h"
#include "engine/LogCapture.h"
#include "engine/TempAssetRoot.h"

namespace game {

TEST(EditorPaletteData, TheShippedPaletteReadsAndFillsTheCatalogue) {
    std::string error;
    const auto text = engine::Assets::ReadText(EditorPaletteData::kAsset);
    ASSERT_TRUE(text);
    const auto d = EditorPaletteData::Parse(*text, error);
    ASSERT_TRUE(d) << error;
    EXPECT_FALSE(d->groups.empty());
    SpriteContainer c;
    d->FillCatalogue(c);
    // The normal block in six colours of one hit point; cell kinds one entry each; four drops.
    const auto normal = c.GetCountOfContainer(EID::NORMAL);
    // Stops here on a wrong count, because the next check reads the last entry.
    ASSERT_EQ(normal.size(), 6u);
    EXPECT_EQ(normal.back().hp.size(), 1u);
    EXPECT_EQ(c.GetCountOfContainer(ExceptionList::IDTILE).size(), 5u);
    EXPECT_EQ(c.GetCountOfContainer(ExceptionList::IDGRAVITY).size(), 4u);
    EXPECT_TRUE(c.GetMissionImage(EID::DROP_RELIC3));
}

TEST(EditorPaletteData, BadPaletteTextIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each row breaks one thing, and the error must hold the path down to it with its indexes, as
    // in groups[0].kinds[0].hp. A hit point count of 0 is refused, and colors may not be left out.
    const Case cases[] = {
        {"[1]", "not a JSON object"},
        {"{}", "groups"},
        {R"({"groups":[{"kinds":[{"id":"NOPE","colors":["RED"]}]}]})", "groups[0].kinds[0].id"},
        {R"({"groups":[{"kinds":[{"id":"BOX","colors":["PINK"]}]}]})", "groups[0].kinds[0].colors[0]"},
        {R"({"groups":[{"kinds":[{"id":"BOX","colors":["NONE"],"hp":0}]}]})", "groups[0].kinds[0].hp"},
        {R"({"groups":[{"kinds":[{"id":"BOX"}]}]})", "groups[0].kinds[0].colors"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(EditorPaletteData::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(EditorPaletteData, AMissingPaletteFileFallsBackToTheBuiltInOneAndSaysSo) {
    // Must be in place before Load, which then finds no palette file. The fallback has to be
    // reported twice, to the caller through the string and in the log.
    TempAssetRoot root;  // empty: no palette file
    engine::LogCapture log;
    std::string why;
    const EditorPaletteData d = EditorPaletteData::Load(&why);
    EXPECT_NE(why.find("Editor/EditorPalette.json"), std::string::npos) << why;
    EXPECT_TRUE(log.Contains("built-in palette"));
    ASSERT_FALSE(d.groups.empty());
    SpriteContainer c;
    d.FillCatalogue(c);
    // The built-in palette offers the same six normal entries as the shipped one.
    EXPECT_EQ(c.GetCountOfContainer(EID::NORMAL).size(), 6u);
}

}  // namespace game
