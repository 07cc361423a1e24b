/*
 * Takes apart the texts authored with "|" between their parts and builds the keys and names that
 * the checks compare and print. The functions keep no state and give new strings, so results
 * outlive the views passed in.
 */
#include "content_checker/data_formats.h"

#include "content_checker/vocabulary.h"
#include "presentation/markup.h"
#include "rooms/interactable_object.h"

namespace checker {

namespace {

constexpr char kSeparator = '|';

}  // namespace

std::pair<std::string, std::string> FirstTwoParts(std::string_view data) {
    const size_t bar = data.find(kSeparator);
    if (bar == std::string_view::npos) return {std::string(data), ""};
    // Without a second bar `end` is npos, and the length below is then too long, which substr cuts
    // to the end: "A|B" and "A|B|C" both give "A" and "B".
    const size_t end = data.find(kSeparator, bar + 1);
    return {std::string(data.substr(0, bar)), std::string(data.substr(bar + 1, end - bar - 1))};
}

std::pair<std::string, std::string> DialogueOf(std::string_view startDialogueText) {
    // Only a text with no bar at all gets the quest "none"; "|id" gives an empty quest name.
    if (startDialogueText.find(kSeparator) == std::string_view::npos)
        return {std::string(vocabulary::kNoQuest), std::string(startDialogueText)};
    return FirstTwoParts(startDialogueText);
}

std::string DialogueKey(std::string_view quest, std::string_view id) {
    return std::string(quest) + kSeparator + std::string(id);
}

std::string ImageName(std::string_view imageSpec) {
    return markup::Without(markup::Without(imageSpec, vocabulary::kPositionLeft), vocabulary::kPositionRight);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsInteraction(std::string_view trigger) { return markup::Has(trigger, kInteractWithPrefix); }

}  // namespace checker
