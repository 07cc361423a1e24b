/*
 * Translates the text before the line gets it, so the typed and the spoken words agree.
 */
#include "presentation/simple_text_box.h"

#include "host/translation.h"
#include "presentation/panel_parts.h"

void SimpleTextBox::ShowText(const std::string& text) {
    line_.Show(label, host::Translation::Translate(text));
    panel::Play(showTween, true);
}

void SimpleTextBox::Hide() {
    line_.Close();
    panel::Play(showTween, false);
}
