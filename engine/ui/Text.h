#pragma once
// A node's text: either a literal, or a localisation term whose translation has "{0}", "{1}"...
// filled with the format arguments. A term's text is translated again whenever the language
// (or the term table) changes. Drawn inside the node's rectangle, wrapped at its width.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    float fontSize = 40;  // reference units
    bool bold = true;
    Align alignment = Align::Center;
    bool wrap = true;

    Text() { raycastTarget = false; }

    // A literal (drops the term).
    void SetText(std::string literal);
    // A term with its arguments, translated now and on every language change.
    void SetTerm(std::string term, std::vector<std::string> args = {});
    void SetArgs(std::vector<std::string> args);

    // What is shown.
    const std::string& text() const;
    const std::string& term() const { return term_; }
    const std::vector<std::string>& args() const { return args_; }

    // "{n}" replaced by args[n]; placeholders without an argument stay as they are.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& args);

private:
    std::string term_;
    std::vector<std::string> args_;
    mutable std::string shown_;
    mutable unsigned long revision_ = 0;  // 0: a literal, nothing to translate
};

}  // namespace engine::ui
