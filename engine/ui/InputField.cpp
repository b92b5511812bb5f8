/*
 * Holds a line of text that changes by being set, typed into or shortened. New text passes through
 * Accept, which filters it; the result is stored, shown, and then announced, so listeners find the
 * field already up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/ui/UiEvents.h"

namespace engine::ui {

void InputField::SetText(const std::string& text) {
    // Filtered from empty, so the comparison is with what would really be stored: text that
    // differs only in refused characters fires nothing.
    const std::string accepted = Accept("", text);
    if (accepted == text_) return;
    text_ = accepted;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Accept("", text);
    Show();
}

bool InputField::isFocused() const { return UiEvents::focused() == this; }

void InputField::OnUiClick() { UiEvents::Focus(this); }

std::string InputField::Accept(const std::string& current, const std::string& typed) const {
    std::string out = current;
    for (char c : typed) {
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = c >= '0' && c <= '9';
            // A minus counts only as the first character kept: "-4-2a" becomes "-42".
            const bool sign = c == '-' && out.empty();
            if (!digit && !sign) continue;
        } else if (c == '\n' || c == '\r') {
            continue;
        }
        out += c;
    }
    return out;
}

void InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return;
    // Typed text is added at the end.
    const std::string next = Accept(text_, typed);
    if (next == text_) return;
    text_ = next;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!IsInteractable() || text_.empty()) return;
    // Whole UTF-8 characters: drop continuation bytes with their lead byte.
    size_t n = text_.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80) --n;
    // n is now the lead byte's index: for a lone two-byte character it goes from 1 to 0, and the
    // text becomes empty.
    text_.resize(n);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    // While focused, this only gives up the focus; onEndEdit fires from the call made when the
    // field no longer has it.
    if (UiEvents::focused() == this) UiEvents::Focus(nullptr);
    else onEndEdit.Invoke(text_);
}

void InputField::Show() {
    // Both parts are optional, and either may be gone.
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
}

// A text node with a term set is left alone here.
void InputField::Update() {
    // Keep the shown text right even when the text node was made after the field.
    if (Text* t = textComponent.get(); t && t->term().empty() && t->text() != text_) Show();
}

}  // namespace engine::ui
