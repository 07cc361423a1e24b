#pragma once

namespace host {

// The keys that edit the text field being typed into. Front ends map their keyboards onto these;
// typed and pasted text comes separately, as text.
enum class EditKey {
    Backspace,  // deletes the character before the caret
    Delete,     // deletes the character after it
    Left,
    Right,
    Home,
    End,
    Tab,    // ends the edit and moves on to the next field
    Enter,  // ends the edit
};

}  // namespace host
