/*
 * Reports texts the player reads that have no Spanish, or whose Spanish still looks English.
 * CheckLanguages loads the catalogue first, then hands one TextCheck to two collectors: one for
 * the texts of scene and template components, one for dialogues, quests and achievements. The
 * collectors decide what counts as readable and which file to name; TextCheck looks up each text
 * and LeftInEnglish judges the translation found.
 */
#include "content_checker/language_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_checker/content.h"
#include "content_checker/problems.h"
#include "content_checker/vocabulary.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "minigames/knife_minigame.h"
#include "minigames/quiz_minigame.h"
#include "rooms/room_controller.h"
#include "story/achievement_manager.h"

namespace checker {

namespace {

const char* const kCatalogueFile = "Texts/Spanish.json";
const char* const kNoCatalogue = "no Spanish catalogue: the story can only be played in English";
const char* const kEngineTexts = "(the engine's achievements)";
// Dialogue lines that only command the panels; a tap hint carries its words after the marker.
constexpr std::array<std::string_view, 4> kCommands = {vocabulary::kShowImage, vocabulary::kHideImage,
                                                       vocabulary::kSetCharState, vocabulary::kShowButton};
// Words that stay as they are in Spanish: the story's names and units.
const std::set<std::string, std::less<>> kSame = {"orrin", "sprocket", "veltrane", "blockara",
                                                  "cm",    "mm",       "kg"};
// English words that Spanish never uses: one of them in a Spanish text is a text left English.
const std::set<std::string, std::less<>> kEnglishOnly = {
    "the", "and", "you",  "your",  "with",  "this", "that", "is",  "are", "it",   "its", "of",
    "to",  "for", "what", "where", "which", "will", "can",  "not", "was", "from", "now", "there"};

// Splits at everything that is not a letter and lowercases the rest, so "Orrin: 20 cm" gives
// "orrin" and "cm", and "don't" gives "don" and "t". In the "C" locale the bytes of an accented
// UTF-8 letter are separators too, so "está" gives "est".
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is emptied before the next word
            // is gathered.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A problem takes one line of the report.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Only the start of the line counts: a command word further in leaves the line a text to
// translate.
bool IsCommand(std::string_view line) {
    for (std::string_view command : kCommands)
        if (line.starts_with(command)) return true;
    return false;
}

// One text the player reads, checked where it was found.
class TextCheck {
  public:
    explicit TextCheck(Problems& problems) : problems_(problems) {}

    void operator()(std::string_view file, const std::string& english) {
        // Answer letters and the like stay as they are.
        const std::vector<std::string> words = Words(english);
        // A text needs a word of two letters or more to be checked: "B", "12" and an empty text
        // pass, while "5 cm" must be in the catalogue.
        if (std::none_of(words.begin(), words.end(), [](const std::string& word) { return word.size() > 1; }))
            return;
        const std::optional<std::string> spanish = host::Translation::Spanish(english);
        if (!spanish) {
            problems_.Add(file, "no Spanish for: " + OneLine(english));
        } else if (LeftInEnglish(english, *spanish)) {
            problems_.Add(file, "Spanish left in English: " + OneLine(*spanish));
        }
    }

  private:
    Problems& problems_;
};

void CheckObjectTexts(const Content& content, TextCheck& check) {
    content.ForEach<host::Text>([&](const ObjectFile& file, const host::Text& label) {
        // Labels without autoTranslate are passed over, whatever they show.
        if (label.autoTranslate) check(file.file, label.text);
    });
    content.ForEach<KnifeMinigame>([&](const ObjectFile& file, const KnifeMinigame& puzzle) {
        for (const std::string* response :
             {&puzzle.button0Response, &puzzle.button1Response, &puzzle.button2Response,
              &puzzle.button3Response, &puzzle.button4Response})
            check(file.file, *response);
    });
    content.ForEach<QuizMinigame>([&](const ObjectFile& file, const QuizMinigame& quiz) {
        for (const QuizQuestion& question : quiz.questions) {
            check(file.file, question.questionText);
            for (const std::string& answer : question.answerTexts) check(file.file, answer);
            for (const std::string& line : question.feedbackLines) check(file.file, line);
        }
    });
    content.ForEach<RoomController>([&](const ObjectFile&, const RoomController& room) {
        if (!room.interactableStringsDict) return;
        // The problem names the file of the dictionary, where the text is written, and not the
        // scene that uses it. A dictionary shared by two rooms is gone through once for each.
        for (const auto& [id, text] : room.interactableStringsDict->Dictionary().pairs())
            check(content.FileOf(*room.interactableStringsDict), text);
    });
}

void CheckStoryTexts(const Content& content, TextCheck& check) {
    for (const DialogueEntry& entry : content.dialogues)
        for (const std::string& line : entry.dialogue->lines)
            if (!IsCommand(line)) check(entry.file, line);
    for (const Quest* quest : content.quests) {
        const std::string file = content.FileOf(*quest);
        check(file, quest->questName);
        check(file, quest->questObjective);
        for (const QuestItem& item : quest->questItems) check(file, item.objective);
    }
    AchievementManager::Init();
    for (const Achievement& achievement : AchievementManager::achievements) {
        // These texts come from no content file, so a fixed label takes the place of the file
        // name.
        check(kEngineTexts, achievement.displayName);
        check(kEngineTexts, achievement.description);
    }
}

}  // namespace

// Two tests in order. One word of kEnglishOnly condemns the Spanish even if the rest is
// translated: "Abre the puerta" is reported. Otherwise only a translation identical to the English
// is suspect, and then one word of three letters or more outside kSame is enough. "Sprocket" kept
// as "Sprocket" passes and so does "OK", but "Animal" for "Animal" is reported until kSame lists
// it.
bool LeftInEnglish(const std::string& english, const std::string& spanish) {
    for (const std::string& word : Words(spanish))
        if (kEnglishOnly.contains(word)) return true;
    if (spanish != english) return false;
    for (const std::string& word : Words(spanish))
        if (word.size() >= 3 && !kSame.contains(word)) return true;
    return false;
}

void CheckLanguages(const Content& content, Problems& problems) {
    // Without the catalogue one problem stands for all, instead of one for each text.
    if (!host::Translation::LoadCatalogue()) {
        problems.Add(kCatalogueFile, kNoCatalogue);
        return;
    }
    TextCheck check(problems);
    CheckObjectTexts(content, check);
    CheckStoryTexts(content, check);
}

}  // namespace checker
