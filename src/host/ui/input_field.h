#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/callbacks.h"
#include "host/input/edit_key.h"
#include "host/ref.h"
#include "host/ui/selectable.h"

namespace host {

class Graphic;
class Text;

// A single line of text the player types. A tap on the field starts an edit (it takes the
// keyboard's focus, with the caret at the end); a tap anywhere else, Enter or Tab end it. While it
// has the focus, typed and pasted text goes in at the caret (control characters dropped, no
// further than characterLimit characters; 0 is no limit) and the edit keys work on it.
//
// The field shows its text in textComponent (a password as one dot a character) and its
// placeholder only while the text is empty. onValueChanged is raised with the new text whenever
// it changes; onEndEdit when the player is done with it.
class InputField : public Selectable {
  public:
    enum class ContentType { Standard = 0, Password = 1 };
    // What a password field shows for each character.
    static constexpr std::string_view kPasswordDot = "\u2022";

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Callbacks<std::string> onValueChanged;
    Callbacks<std::string> onEndEdit;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("text", text_);
        v("contentType", contentType);
        v("characterLimit", characterLimit);
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("onValueChanged", onValueChanged);
        v("onEndEdit", onEndEdit);
    }

    const std::string& text() const { return text_; }
    // Cut to characterLimit; the caret goes to the end.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // What textComponent shows: the text, or a dot per character for a password.
    std::string displayText() const;

    // The field being typed into, if any.
    static InputField* Focused();
    bool isFocused() const { return Focused() == this; }
    // Starts an edit (when the field takes input), ending another field's.
    void ActivateInputField();
    // Ends this field's edit (EndEdit). Nothing when it is not being edited.
    void DeactivateInputField();
    // The player is done with the field: it loses the focus, if it had it, and raises onEndEdit.
    void EndEdit();

    // Typing, while focused.
    void Type(std::string_view typed);
    void Press(EditKey key);
    // The caret, in characters from the start, and in bytes into displayText().
    size_t caretPosition() const;
    size_t displayCaret() const;

    bool AnswersClicks() const override { return true; }
    void Click() override { ActivateInputField(); }
    void Start() override { Refresh(); }
    void OnDisable() override;

  private:
    void Change(std::string text, size_t caret);
    void FocusNext();
    // Puts the text on textComponent and shows or hides the placeholder.
    void Refresh();

    std::string text_;
    size_t caret_ = 0;  // bytes into text_
};

}  // namespace host
