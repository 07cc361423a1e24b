/*
 * Runs text editing for input fields, with one focus reference shared by them all. Typing,
 * deleting and SetText build a new string and hand it to Change, which stores it, updates the
 * display and then raises onValueChanged. SetTextWithoutNotify goes round Change, and caret keys
 * move the caret alone. The caret is a byte offset that must stay on a character boundary.
 */
#include "host/ui/input_field.h"

#include <algorithm>
#include <vector>

#include "host/engine.h"
#include "host/ui/graphic.h"
#include "host/utf8.h"

namespace host {

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

}  // namespace

void InputField::SetText(const std::string& text) {
    std::string limited = text;
    // The limit counts characters, so it is turned into a byte offset before the cut and no UTF-8
    // sequence is split.
    if (characterLimit > 0) limited.resize(utf8::OffsetOf(limited, static_cast<size_t>(characterLimit)));
    const size_t end = limited.size();
    Change(std::move(limited), end);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = text;
    caret_ = text_.size();
    Refresh();
}

std::string InputField::displayText() const {
    if (contentType != ContentType::Password) return text_;
    std::string dots;
    for (size_t i = utf8::Length(text_); i > 0; --i) dots += kPasswordDot;
    return dots;
}

InputField* InputField::Focused() {
    InputField* field = FocusedField().get();
    // A field that is held but inactive or disabled does not count as focused.
    return field && field->IsActiveAndEnabled() ? field : nullptr;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    // The other field raises onEndEdit before this one takes the focus.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusedField() = this;
    caret_ = text_.size();
}

void InputField::DeactivateInputField() {
    if (isFocused()) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the callback, so a handler already sees the field unfocused and can give the
    // focus to another.
    if (FocusedField().get() == this) FocusedField() = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
    if (!isFocused()) return;
    std::string kept = utf8::Printable(typed);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters there is room for 2. The min keeps the unsigned
        // subtraction from wrapping when SetTextWithoutNotify stored more than the limit.
        const size_t room = static_cast<size_t>(characterLimit) -
                            std::min(utf8::Length(text_), static_cast<size_t>(characterLimit));
        kept.resize(utf8::OffsetOf(kept, room));
    }
    if (kept.empty()) return;
    std::string text = text_;
    text.insert(caret_, kept);
    Change(std::move(text), caret_ + kept.size());
}

void InputField::Press(EditKey key) {
    if (!isFocused()) return;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) {
                // Removes a whole character: in "aé" with the caret at byte 3, `from` is 1 and two
                // bytes go.
                const size_t from = utf8::Previous(text_, caret_);
                Change(std::string(text_).erase(from, caret_ - from), from);
            }
            break;
        case EditKey::Delete:
            if (caret_ < text_.size())
                Change(std::string(text_).erase(caret_, utf8::Next(text_, caret_) - caret_), caret_);
            break;
        case EditKey::Left:
            caret_ = utf8::Previous(text_, caret_);
            break;
        case EditKey::Right:
            caret_ = utf8::Next(text_, caret_);
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = text_.size();
            break;
        case EditKey::Tab:
            FocusNext();
            break;
        case EditKey::Enter:
            DeactivateInputField();
            break;
    }
}

size_t InputField::caretPosition() const { return utf8::Length(std::string_view(text_).substr(0, caret_)); }

size_t InputField::displayCaret() const {
    // The dots differ in bytes from the real text: after "aé" the caret is 3 bytes into the text,
    // but 2 dots of 3 bytes, so 6, into the display.
    return contentType == ContentType::Password ? caretPosition() * kPasswordDot.size() : caret_;
}

// Drops the focus without EndEdit, so onEndEdit is not raised here.
void InputField::OnDisable() {
    // A field that is gone from the screen cannot be typed into.
    if (FocusedField().get() == this) FocusedField() = nullptr;
}

void InputField::Change(std::string text, size_t caret) {
    // Set before the comparison, so setting the same text still moves the caret, without a
    // notification.
    caret_ = caret;
    if (text == text_) return;
    text_ = std::move(text);
    // The display is updated first, so handlers of onValueChanged find it matching the text.
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::FocusNext() {
    // The next field in hierarchy order that takes input, round to the first.
    std::vector<InputField*> fields = Engine::Current().FindComponents<InputField>();
    // This field stays in the list even when it takes no input, since its place is where the
    // search for the next one starts.
    std::erase_if(fields, [this](InputField* field) { return field != this && !field->IsInteractable(); });
    auto self = std::find(fields.begin(), fields.end(), this);
    // Comes before the check below, so Tab ends the edit even when there is no other field to go
    // to.
    DeactivateInputField();
    if (self == fields.end() || fields.size() < 2) return;
    InputField* next = std::next(self) == fields.end() ? fields.front() : *std::next(self);
    next->ActivateInputField();
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = displayText();
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace host
