/*
 * Writes the texts that come up on the game's labels to a stream. Once a frame Observe walks the
 * live components and decides for each kind of text whether it is shown whole; Look compares that
 * with the label's last state, so a text that stands still is printed once.
 */
#include "headless/transcript.h"

#include <algorithm>

#include "headless/game_state.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "presentation/epilogue_script.h"
#include "presentation/quest_started_popup.h"
#include "presentation/simple_text_box.h"
#include "presentation/text_display_panel.h"

namespace headless {

void Transcript::Observe() {
    // Marks each record as gone; Look unmarks those it meets, and the erase at the end drops the
    // rest. A label dropped this way prints again when it returns.
    for (auto& [id, seen] : seen_) seen.stillThere = false;
    ForEachLiveComponent([this](host::Component& component) {
        // A line being typed out is written once it is whole.
        if (const auto* panel = Exactly<TextDisplayPanel>(component)) {
            Look(panel->label.get(), panel->open && !panel->Typing());
        } else if (const auto* box = Exactly<SimpleTextBox>(component)) {
            // A box without a tween is always on screen.
            Look(box->label.get(), (!box->showTween || ShownBy(box->showTween)) && !box->Typing());
        } else if (const auto* popup = Exactly<QuestStartedPopup>(component)) {
            Look(popup->label.get(), ShownBy(popup->tween));
        } else if (const auto* epilogue = Exactly<EpilogueScript>(component)) {
            Look(epilogue->textBoxLabel.get(), !epilogue->Typing());
        }
    });
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.stillThere; });
}

void Transcript::Note(const std::string& note) {
    out_ << "-- " << host::Translation::Translate(note) << '\n';
}

void Transcript::Look(const host::Text* label, bool shown) {
    if (!label) return;
    Seen& seen = seen_[label->instanceID()];
    seen.stillThere = true;
    shown = shown && label->gameObject()->activeInHierarchy();
    const std::string text = label->DisplayedText();
    // "Hi" shown for ten frames prints once; hidden for a frame and shown again, it prints a
    // second time.
    const bool appeared = shown && (!seen.shown || seen.text != text);
    seen.shown = shown;
    seen.text = text;
    if (appeared) Print(text);
}

void Transcript::Print(const std::string& text) {
    if (text.empty()) return;
    // Line breaks become spaces, so each text stays one transcript line.
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    out_ << '[' << SceneName() << "] " << line << '\n';
}

}  // namespace headless
