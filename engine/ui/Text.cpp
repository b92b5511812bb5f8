/*
 * Holds either a literal or a term, and translates a term lazily: the setters mark the cached
 * string stale and text() rebuilds it when the revision differs from Localization's.
 */
#include "engine/ui/Text.h"

#include "engine/Localization.h"

namespace engine::ui {

void Text::SetText(std::string literal) {
    term_.clear();
    args_.clear();
    shown_ = std::move(literal);
    revision_ = 0;
}

void Text::SetTerm(std::string term, std::vector<std::string> args) {
    term_ = std::move(term);
    args_ = std::move(args);
    revision_ = ~0UL;  // translate at the next read
}

void Text::SetArgs(std::vector<std::string> args) {
    args_ = std::move(args);
    // A literal stays as shown; the arguments are stored without being applied.
    if (term_.empty()) return;
    revision_ = ~0UL;
}

const std::string& Text::text() const {
    if (!term_.empty() && revision_ != Localization::Revision()) {
        shown_ = Format(Localization::Translate(term_), args_);
        revision_ = Localization::Revision();
    }
    return shown_;
}

std::string Text::Format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i + 1);
            // Accepts one to three characters between the braces, so "{12}" passes (3 <= 4), "{}"
            // does not, and n stays below 1000.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                bool digits = true;
                size_t n = 0;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') digits = false;
                    else n = n * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                if (digits && n < args.size()) {
                    out += args[n];
                    // The loop's increment then steps past the brace. Inserted text is not scanned
                    // again, so a "{0}" inside an argument stays literal.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace engine::ui
