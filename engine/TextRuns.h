#pragma once
// Splits one line of UTF-8 text into runs that are each drawn with one font in one direction,
// in the order they appear on screen from left to right. A line holding Arabic (or another
// right-to-left script) reads right to left: its runs are laid out from the right, while
// digits and Latin words inside it keep reading left to right. Spaces and punctuation join
// the run around them when both sides agree, else they follow the line's direction.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TextRuns {
public:
    struct Run {
        std::string text;  // UTF-8, in reading order
        int font = 0;      // index into the caller's font list
        bool rightToLeft = false;
        bool operator==(const Run&) const = default;
    };

    // fontFor gives the first font of the caller's list that has the letter (0 when none has).
    static std::vector<Run> Split(const std::string& utf8, const std::function<int(char32_t)>& fontFor,
                                  const std::function<bool(int font, char32_t)>& provides);

    static bool IsRightToLeft(char32_t c);
    // Malformed bytes decode as U+FFFD, one per byte.
    static std::vector<char32_t> Decode(const std::string& utf8);
    static void Append(std::string& out, char32_t c);
};

}  // namespace engine
