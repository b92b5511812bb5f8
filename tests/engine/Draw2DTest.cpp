/*
 * Checks text drawing with the real translations and fonts, in two steps. The first test asks the
 * fonts directly whether each letter of each term is covered, without drawing. The second draws
 * two translated lines per script on an offscreen canvas and judges them by measured width and by
 * the number of bright pixels. Both switch the current language, which is shared state, so the
 * fixture resets it before and after.
 */
#include "engine/Draw2D.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Localization.h"
#include "engine/OffscreenCanvas.h"
#include "engine/TextRuns.h"

using namespace engine;

namespace {
class Draw2DText : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        if (!TTF_WasInit()) TTF_Init();
    }
    void TearDown() override { Localization::Reset(); }
};

// Pixels clearly brighter than the black background.
int LitPixels(const std::vector<std::uint8_t>& rgba) {
    // Looks at the first of the four bytes of each pixel, red, which is enough because the text is
    // drawn white on black.
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > 128) ++n;
    return n;
}
}  // namespace

// No term shows a missing-letter box: some font of the language's chain has each of its letters.
TEST_F(Draw2DText, EveryLetterOfEveryTermHasAFontInItsLanguage) {
    ASSERT_TRUE(Localization::Load());
    for (const auto& language : Localization::Languages()) {
        std::vector<TTF_Font*> fonts;
        // A file that doesn't open is left out, so its letters count as covered only if another
        // font in the chain has them. The check below demands at least one open font.
        for (const auto& file : Draw2D::FontChain(language, true))
            if (TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), 16, file.index)) fonts.push_back(f);
        ASSERT_FALSE(fonts.empty()) << language;
        ASSERT_TRUE(Localization::SetCurrentLanguage(language));
        for (const auto& term : Localization::Terms()) {
            const std::string text = Localization::Translate(term);
            // Works on whole code points, not bytes, since a letter outside ASCII takes several
            // bytes in UTF-8 and the font is asked by code point.
            for (char32_t c : TextRuns::Decode(text)) {
                bool found = false;
                for (TTF_Font* f : fonts) found = found || TTF_GlyphIsProvided32(f, c);
                EXPECT_TRUE(found) << language << " '" << term << "' has no font for U+" << std::hex
                                   << static_cast<unsigned>(c);
            }
        }
        for (TTF_Font* f : fonts) TTF_CloseFont(f);
    }
}

// One line per script drawn in its language. TP_TEXT_SHOTS=<folder> keeps the pictures.
TEST_F(Draw2DText, DrawsALineInEveryScript) {
    ASSERT_TRUE(Localization::Load());
    const struct {
        const char* script;
        const char* language;
    } cases[] = {{"Latin", "French"}, {"Cyrillic", "Russian"}, {"Korean", "Korean"},
                 {"Japanese", "Japanese"}, {"Chinese", "Chinese (SW)"}, {"Thai", "Thai"},
                 {"Arabic", "Arabic"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        // A new canvas for each script keeps the pixels of one language out of the next one's
        // count.
        OffscreenCanvas canvas(640, 120);
        ASSERT_TRUE(canvas.ok());
        canvas.draw().Clear({0, 0, 0, 1});
        const std::string heading = Localization::Translate("Theme_Title");
        const std::string line = Localization::Translate("FiveMovesLeft");
        canvas.draw().Text(heading, {320, 30}, 28, {1, 1, 1, 1});
        canvas.draw().Text(line, {320, 85}, 28, {1, 1, 1, 1});
        const float width = canvas.draw().TextWidth(line, 28);
        EXPECT_GT(width, 40.0f) << c.script;
        // The canvas is 640 pixels wide, so a wider line could not fit on it. The lower bound
        // catches a line that measures as almost nothing.
        EXPECT_LT(width, 640.0f) << c.script;
        // The count covers the heading and the line together, so it shows that something was
        // drawn, not that each letter is right.
        EXPECT_GT(LitPixels(canvas.ReadRgba()), 300) << c.script;
        if (const char* dir = std::getenv("TP_TEXT_SHOTS")) {
            EXPECT_TRUE(canvas.SavePng(std::string(dir) + "/text-" + c.script + ".png"));
        }
    }
}
