/*
 * Sets the text before the tween plays forward; hiding reverses the tween and leaves the text in
 * the label.
 */
#include "presentation/simple_text_box.h"

#include "presentation/panel_parts.h"

void SimpleTextBox::ShowText(const std::string& text) {
    if (label) label->SetText(text);
    panel::Play(showTween, true);
}

void SimpleTextBox::Hide() { panel::Play(showTween, false); }
