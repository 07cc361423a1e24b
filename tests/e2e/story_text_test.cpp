#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/json.h"
#include "host/ui/canvas_group.h"

// What the shipped story says at the moments its state changes: while Orrin gets ready, once the
// charger hunt is over, after the test, and as a puzzle is solved; and how it is spelt.
namespace e2etest {
namespace {

using headless::WalkStep;
using Kind = WalkStep::Kind;
using Steps = std::vector<WalkStep>;

const char* const kCatchAll = "Orrin: Nothing I need there right now.";
const char* const kFixNote = "fix the ";

bool Mentions(const std::string& text, const std::string& word) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

class StoryTextTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
        walkthrough = Walkthrough();
    }

    void Run(const Steps& steps) {
        headless::Walkthrough part;
        part.steps = steps;
        Play(part, 0, steps.size());
    }
    void Tap(const std::string& path) {
        if (auto stuck = player().Tap(path)) FAIL() << "tap " << path << " in " << Scene() << ": " << *stuck;
    }
    void Advance() {
        if (auto stuck = player().Advance()) FAIL() << "advance in " << Scene() << ": " << *stuck;
    }
    // The transcript's lines from `from` on (an offset into `out`).
    std::vector<std::string> LinesSince(size_t from) const {
        std::vector<std::string> lines;
        const std::string text = out.str().substr(from);
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    // The walkthrough's steps, with each fix as a range of its own: [first, last).
    struct Fix {
        size_t first, last;
    };
    std::vector<Fix> Fixes() const {
        std::vector<Fix> fixes;
        const Steps& steps = walkthrough.steps;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!steps[i].note.starts_with(kFixNote)) continue;
            size_t last = i + 1;
            while (last < steps.size() && steps[last].note.empty() &&
                   (steps[last].kind != Kind::Tap || steps[last].target.find("Puzzle/") != std::string::npos))
                ++last;
            fixes.push_back({i, last});
        }
        return fixes;
    }
    Steps StepsOf(size_t first, size_t last) const {
        return Steps(walkthrough.steps.begin() + static_cast<long>(first),
                     walkthrough.steps.begin() + static_cast<long>(last));
    }

    headless::Walkthrough walkthrough;
};

WalkStep Step(Kind kind, const std::string& target = "", float seconds = 0) {
    WalkStep step;
    step.kind = kind;
    step.target = target;
    step.seconds = seconds;
    return step;
}

// Three fixes a room find the charger; the other ten come after, and none of them may still speak
// of the hunt.
TEST_F(StoryTextTest, FixesDoneAfterTheHuntSayNothingOfIt) {
    const std::vector<Fix> fixes = Fixes();
    ASSERT_EQ(fixes.size(), 19u);
    // In the walkthrough's order: the bedroom's seven, the kitchen's six, the living room's six.
    // The first three of each room are done before the charger is found, the others after.
    auto lateIn = [&](size_t first, size_t last) {
        return std::vector<Fix>(fixes.begin() + first, fixes.begin() + last);
    };
    const std::map<std::string, std::vector<Fix>> late = {
        {"Bedroom", lateIn(3, 7)}, {"Kitchen", lateIn(10, 13)}, {"LivingRoom", lateIn(16, 19)}};
    auto isLate = [&](size_t step) {
        for (const auto& [room, roomFixes] : late)
            for (const Fix& fix : roomFixes)
                if (step >= fix.first && step < fix.last) return true;
        return false;
    };
    Steps early;
    for (size_t i = 0; i < fixes[15].last; ++i)
        if (!isLate(i)) early.push_back(walkthrough.steps[i]);
    Run(early);
    // The third fix's dialogue ends, and Sprocket makes off with the hunt's answer.
    Advance();
    ASSERT_NE(out.str().find("Sprocket's ears prick up."), std::string::npos) << out.str();

    const size_t lateFrom = out.str().size();
    auto fixAll = [&](const std::string& room) {
        for (const Fix& fix : late.at(room)) Run(StepsOf(fix.first, fix.last));
    };
    fixAll("LivingRoom");
    Run({Step(Kind::Tap, "KitchenDoor"), Step(Kind::ExpectScene, "Kitchen"), Step(Kind::Wait, "", 0.5f)});
    fixAll("Kitchen");
    Run({Step(Kind::Tap, "BedroomDoor"), Step(Kind::ExpectScene, "Bedroom"), Step(Kind::Wait, "", 0.5f)});
    fixAll("Bedroom");
    const std::vector<std::string> said = LinesSince(lateFrom);
    int fixed = 0;
    for (const std::string& line : said) {
        if (line.starts_with(std::string("-- ") + kFixNote)) ++fixed;
        for (const char* word : {"charger", "search", "minutes"}) EXPECT_FALSE(Mentions(line, word)) << line;
    }
    EXPECT_EQ(fixed, 10) << out.str().substr(lateFrom);
}

// A broken thing tapped while Orrin gets ready says what is wrong with it; the catch-all is for
// things that need nothing, and once the test is over the way out answers instead.
TEST_F(StoryTextTest, TheCatchAllNeitherAnswersABrokenThingInTheIntroNorPlaysAfterTheTest) {
    struct Case {
        const char* tap;
        const char* says;
        bool catchAll;
    };
    auto check = [&](const Case& c) {
        SCOPED_TRACE(c.tap);
        const size_t from = out.str().size();
        log.Clear();
        Tap(c.tap);
        Advance();
        const std::string said = out.str().substr(from);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(log.Contains(host::LogLevel::Info, "RunQuestItem catchAll"), c.catchAll);
        EXPECT_EQ(said.find(kCatchAll) != std::string::npos, c.catchAll) << said;
    };
    const size_t wardrobe = Find(walkthrough, Kind::Tap, "Wardrobe");
    ASSERT_LT(wardrobe, walkthrough.steps.size());
    Play(walkthrough, 0, wardrobe);
    for (const Case& c :
         {Case{"DeskDrawer", "The desk drawer sticks halfway out again.", false},
          Case{"BedFrame", "The bed lets out a long creak.", false}, Case{"Laundry", kCatchAll, true}})
        check(c);

    const size_t leaving = Find(walkthrough, Kind::Tap, "FrontDoor/Open");
    ASSERT_LT(leaving, walkthrough.steps.size());
    Play(walkthrough, wardrobe, leaving);
    check({"Plant", "out the front door", false});
}

// The right tool's response read, the puzzle fades out over several frames, and Orrin has stepped
// back from the drawer he fixed, still facing it.
TEST_F(StoryTextTest, ASolvedPuzzleFadesOutAndOrrinStepsBackFromWhatHeFixed) {
    const std::vector<Fix> fixes = Fixes();
    ASSERT_FALSE(fixes.empty());
    ASSERT_EQ(walkthrough.steps[fixes[0].first].target, "DeskDrawer");
    // Up to the right tool's response, shown and not yet read.
    Play(walkthrough, 0, fixes[0].last - 1);
    const host::SceneObject* puzzle = game().engine().FindObject("DeskDrawerPuzzle");
    ASSERT_TRUE(puzzle);
    const int puzzleId = puzzle->instanceID();
    const host::SceneObject* orrin = game().engine().FindObject("Player");
    ASSERT_TRUE(orrin);
    const float standing = orrin->transform().position().x;
    const host::SceneObject* back = game().engine().FindObject("DeskDrawerStepBack");
    ASSERT_TRUE(back);
    ASSERT_NE(back->transform().position().x, standing) << "Orrin hides none of the drawer where he stands";

    Tap("Panels/TextPanel");
    std::vector<float> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        const host::SceneObject* still = game().engine().FindObject("DeskDrawerPuzzle");
        if (!still || still->instanceID() != puzzleId) break;
        alphas.push_back(still->GetComponent<host::CanvasGroup>()->alpha);
        player().Wait(Game::kFrameSeconds);
    }
    ASSERT_FALSE(alphas.empty());
    EXPECT_LT(alphas.size(), 60u) << "the puzzle never went";
    const auto between =
        std::count_if(alphas.begin(), alphas.end(), [](float a) { return a > 0.05f && a < 0.95f; });
    EXPECT_GE(between, 5) << "a cut, not a fade";
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << "the fade went back up";

    EXPECT_EQ(orrin->transform().position().x, back->transform().position().x);
    EXPECT_TRUE(game().engine().FindObject("Player/Right"));
}

// The first word of the text spelt the American way, or "".
std::string AmericanWordIn(const std::string& text) {
    static const std::set<std::string, std::less<>> words = {
        "color",      "colors",      "colored",    "favorite",    "favorites", "center", "centers",
        "centered",   "gray",        "cozy",       "pajamas",     "behavior",  "honor",  "neighbor",
        "neighbors",  "flavor",      "traveled",   "canceled",    "theater",   "liter",  "liters",
        "centimeter", "centimeters", "millimeter", "millimeters", "aluminum",  "mom"};
    static const std::vector<std::string> stems = {"organiz", "realiz", "recogniz", "apologiz"};
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            continue;
        }
        if (words.contains(word)) return word;
        for (const std::string& stem : stems)
            if (word.starts_with(stem)) return word;
        word.clear();
    }
    return "";
}

// The texts of a content file that reach the screen or are read aloud: dialogue lines, labels,
// responses, feedback, quiz questions and answers, and objectives; never ids, paths or triggers.
void CollectShownTexts(const host::Json& node, bool shown, std::vector<std::string>& texts) {
    static const std::set<std::string> kShownKeys = {"lines",           "text",
                                                     "button0Response", "button1Response",
                                                     "button2Response", "button3Response",
                                                     "button4Response", "feedbackLines",
                                                     "questionText",    "answerTexts",
                                                     "objective",       "questObjective"};
    if (node.is_string() && shown) texts.push_back(node.get<std::string>());
    if (node.is_array())
        for (const host::Json& element : node) CollectShownTexts(element, shown, texts);
    if (node.is_object())
        for (const auto& [key, value] : node.items())
            CollectShownTexts(value, kShownKeys.contains(key), texts);
}

// Every text a player reads in the story, its puzzles and its quizzes is spelt the British way.
TEST(StorySpellingTest, EveryTextThePlayerReadsHasTheOneSpelling) {
    std::vector<std::string> texts;
    for (const char* folder : {"Json", "Prefabs", "scenes", "assets/quests"})
        for (const auto& file :
             std::filesystem::directory_iterator(std::string(ORRIN_CONTENT_DIR) + "/" + folder))
            CollectShownTexts(host::Json::parse(host::Files::ReadAll(file.path().string()).value_or("{}")),
                              false, texts);
    ASSERT_GT(texts.size(), 300u);
    for (const std::string& text : texts) EXPECT_EQ(AmericanWordIn(text), "") << text;
}

}  // namespace
}  // namespace e2etest
