#pragma once
// The editor's input fields read decimal integers: surrounding spaces and a sign are allowed,
// anything else (letters, a fraction, a number too large for an int) reads as 0.

#include <optional>
#include <string_view>

namespace game {

class EditorInput {
public:
    static int ToInt(std::string_view text) { return Parse(text).value_or(0); }
    static std::optional<int> Parse(std::string_view text);
};

}  // namespace game
