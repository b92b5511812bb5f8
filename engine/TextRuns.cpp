/*
 * Decodes a line, classes each character by direction, groups the characters into runs in reading
 * order, and then reorders the runs for the screen. A single right-to-left character anywhere
 * makes the whole line right-to-left. Only whole runs are moved; the text inside each one stays in
 * reading order, so whoever draws a run must honour its rightToLeft flag.
 */
#include "engine/TextRuns.h"

#include <algorithm>

namespace engine {

namespace {
enum class Kind { Ltr, Rtl, Neutral };

Kind KindOf(char32_t c) {
    if (TextRuns::IsRightToLeft(c)) return Kind::Rtl;
    if (c < 0x80) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return alnum ? Kind::Ltr : Kind::Neutral;
    }
    // No-break space and the general punctuation block are neutral like ASCII punctuation;
    // everything else beyond ASCII that is not right-to-left counts as a left-to-right letter.
    if (c == 0xA0 || (c >= 0x2000 && c <= 0x206F)) return Kind::Neutral;
    return Kind::Ltr;
}
}  // namespace

bool TextRuns::IsRightToLeft(char32_t c) {
    // Hebrew, Arabic and neighbouring blocks, then the Hebrew and Arabic presentation forms.
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::vector<char32_t> TextRuns::Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // Checked before the loop, so a sequence cut off by the end of the string is never read
        // past it.
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 0x2) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so good text after a bad byte survives: E2 41 42 gives
            // U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// Writes six bits per continuation byte, with the rest in the lead byte: U+20AC becomes E2 82 AC.
void TextRuns::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::vector<TextRuns::Run> TextRuns::Split(const std::string& utf8, const std::function<int(char32_t)>& fontFor,
                                           const std::function<bool(int, char32_t)>& provides) {
    const auto cps = Decode(utf8);
    std::vector<Kind> kinds(cps.size());
    bool lineRtl = false;
    for (size_t i = 0; i < cps.size(); ++i) {
        kinds[i] = KindOf(cps[i]);
        lineRtl = lineRtl || kinds[i] == Kind::Rtl;
    }
    std::vector<Run> runs;  // reading order
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        bool rtl;
        int font;
        if (kinds[i] == Kind::Neutral) {
            // Joins the current run when the next strong letter reads the same way.
            size_t next = cps.size();
            for (size_t k = i + 1; k < cps.size(); ++k)
                if (kinds[k] != Kind::Neutral) {
                    next = k;
                    break;
                }
            // With no letter left after it, a trailing neutral takes the line's direction as its
            // next side.
            const bool nextRtl = next < cps.size() ? kinds[next] == Kind::Rtl : lineRtl;
            rtl = runs.empty() || runs.back().rightToLeft == nextRtl ? nextRtl : lineRtl;
            // The font must have the character too; otherwise a space or mark may start a new run
            // even though the direction agrees.
            if (!runs.empty() && runs.back().rightToLeft == rtl && provides(runs.back().font, c)) {
                TextRuns::Append(runs.back().text, c);
                continue;
            }
            // Else it opens the run of the letter that follows, when that font has it.
            font = next < cps.size() && provides(fontFor(cps[next]), c) ? fontFor(cps[next]) : fontFor(c);
        } else {
            rtl = kinds[i] == Kind::Rtl;
            font = fontFor(c);
        }
        if (runs.empty() || runs.back().rightToLeft != rtl || runs.back().font != font) runs.push_back({"", font, rtl});
        TextRuns::Append(runs.back().text, c);
    }
    if (!lineRtl) return runs;
    // Right-to-left line: the runs go from the right; stretches of left-to-right runs keep their order.
    std::reverse(runs.begin(), runs.end());
    // Reversing everything also reversed neighbouring left-to-right runs, which differ only in
    // font. With R for right-to-left, reading order R1 L1 L2 R2 becomes R2 L2 L1 R1, and this pass
    // restores R2 L1 L2 R1.
    for (size_t i = 0; i < runs.size();) {
        size_t j = i;
        while (j < runs.size() && !runs[j].rightToLeft) ++j;
        std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
        // When j equals i the run is right-to-left and is stepped over, which keeps the loop
        // advancing.
        i = j == i ? i + 1 : j;
    }
    return runs;
}

}  // namespace engine
