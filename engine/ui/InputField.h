#pragma once
// A one-line text entry. A click gives it the keyboard (UiEvents::focused); typed text and
// the backspace go to it, the return key or a click elsewhere ends the editing. An integer
// field takes only digits and one leading minus sign. `onValueChanged` fires on every change,
// typed or set by code (SetTextWithoutNotify changes it quietly); `onEndEdit` when editing
// ends. The text is shown by `textComponent`, or the placeholder while empty.

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit (counted in bytes)
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const;

    // --- from the event system
    void OnUiClick() override;
    void Type(const std::string& typed);
    void Backspace();
    void EndEdit();

    void Update() override;

private:
    std::string Accept(const std::string& current, const std::string& typed) const;
    void Show();
    std::string text_;
};

}  // namespace engine::ui
