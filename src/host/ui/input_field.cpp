#include "host/ui/input_field.h"

namespace host {

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    onValueChanged.Invoke(text_);
}

}  // namespace host
