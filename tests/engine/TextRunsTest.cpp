#include "engine/TextRuns.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Two pretend fonts: 0 draws Latin letters, digits and punctuation; 1 draws Arabic and Thai
// letters, Arabic digits and spaces.
bool Provides(int font, char32_t c) {
    const bool script = TextRuns::IsRightToLeft(c) || (c >= 0x0E00 && c <= 0x0E7F);
    if (font == 1) return script || c == ' ';
    return !script;
}
int FontFor(char32_t c) { return Provides(0, c) ? 0 : 1; }

std::vector<TextRuns::Run> Split(const std::string& s) { return TextRuns::Split(s, FontFor, Provides); }
}  // namespace

TEST(TextRuns, SplitsALineIntoRunsInScreenOrder) {
    const std::string ba = "\u0628\u0627";   // two Arabic letters
    const std::string yom = "\u064A\u0648\u0645";
    const std::string thai = "\u0E15\u0E32";
    struct Case {
        std::string text;
        std::vector<TextRuns::Run> runs;
    } cases[] = {
        {"", {}},
        {"Shop", {{"Shop", 0, false}}},
        // Thai with a digit: the digit has its own font, reading order kept.
        {thai + " 5 " + thai, {{thai + " ", 1, false}, {"5 ", 0, false}, {thai, 1, false}}},
        // Arabic reads from the right.
        {ba + " " + yom, {{ba + " " + yom, 1, true}}},
        // A number inside Arabic stays left to right, and sits between the words.
        {ba + " 12 " + yom,
         {{" " + yom, 1, true}, {"12", 0, false}, {ba + " ", 1, true}}},
        // Two left-to-right runs in an Arabic line keep their order.
        {ba + " L5", {{"L5", 0, false}, {ba + " ", 1, true}}},
        // Punctuation at the end of an Arabic line follows the line.
        {ba + "!", {{"!", 0, true}, {ba, 1, true}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.runs) << c.text;
}

TEST(TextRuns, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextRuns::Decode("a\u00E9\u4E2D\U0001F600"), (std::vector<char32_t>{'a', 0xE9, 0x4E2D, 0x1F600}));
    EXPECT_EQ(TextRuns::Decode("a\xC3"), (std::vector<char32_t>{'a', 0xFFFD}));          // cut short
    EXPECT_EQ(TextRuns::Decode("\xFF" "b"), (std::vector<char32_t>{0xFFFD, 'b'}));        // no such lead byte
    EXPECT_EQ(TextRuns::Decode("\xE4\x41\x41"), (std::vector<char32_t>{0xFFFD, 'A', 'A'}));  // bad follow byte
    std::string back;
    for (char32_t c : TextRuns::Decode("x\u00E9\u4E2D\U0001F600")) TextRuns::Append(back, c);
    EXPECT_EQ(back, "x\u00E9\u4E2D\U0001F600");
}
