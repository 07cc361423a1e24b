/*
 * Builds the scenes and minigame templates for the minigame tests as JSON, and offers the helpers
 * that launch and inspect them. The small builders at the top return pieces that refer to one
 * another by object path, component type or asset name, and the knife and quiz templates are
 * assembled from these. MinigameWorld registers the types and writes the assets first; then a test
 * loads a room or menu, writes its templates and launches one by name. LoadRoom connects event
 * channels to loader, room and text box through listeners, so a launch or a finished puzzle
 * travels the same way as in play. What the channels carry is read back from the journal.
 */
#include "minigame_world.h"

#include <algorithm>

#include "host/asset_registry.h"
#include "host/registry.h"
#include "minigames/register_minigames.h"
#include "rooms/room_controller.h"
#include "story/game_events.h"

namespace minigametest {

using host::Json;

namespace {

// ---- Template and scene pieces

Json ObjectRef(const std::string& path) { return {{"object", path}}; }
// Paths start at a root object, as in "Quiz/Answer0/Label", so a renamed object must be renamed in
// each reference to it.
Json ComponentRef(const std::string& path, const std::string& type) {
    return {{"object", path}, {"component", type}};
}
Json AssetRef(const std::string& name) { return {{"asset", name}}; }

// The default is an empty object, so "fields" is not null for a component without settings.
Json Component(const std::string& type, Json fields = Json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

Json Object(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Works on its own copy, so the piece passed in stays active for other uses.
Json Inactive(Json object) {
    object["active"] = false;
    return object;
}

Json Box(float x, float y, float width = 120, float height = 40) {
    return Component("RectTransform", {{"anchoredPosition", {x, y}}, {"sizeDelta", {width, height}}});
}

// Authored disabled: it runs only when played.
Json Fade(float duration) {
    Json fade = Component("TweenAlpha", {{"from", 0}, {"to", 1}, {"duration", duration}});
    fade["enabled"] = false;
    return fade;
}

// Texts take no taps, so they never cover the buttons.
Json Label(const std::string& name) { return Object(name, {Component("Text", {{"raycastTarget", false}})}); }

// The call is wrapped in an explicit array because onClick holds a list, even of one.
Json Button(const std::string& name, float x, float y, Json call) {
    return Object(name,
                  {Box(x, y), Component("Image"), Component("Button", {{"onClick", Json::array({call})}})});
}

// ---- The knife puzzle

Json Colour(host::Color c) { return {c.r, c.g, c.b, c.a}; }

// Each reference begins with root, so the cards of a second puzzle named Spoon point at Spoon's
// own marks and not at Knife's.
Json KnifeAnswer(const std::string& root, int i) {
    const std::string name = "Answer" + std::to_string(i);
    const std::string path = root + "/" + name;
    // The cards sit at x = -400, -200, 0, 200 and 400; at the default width of 120 that leaves 80
    // between neighbours, so a tap hits one card. The click passes i, so the five buttons can
    // share one method.
    Json card = Button(name, -400.0f + 200.0f * i, 250, Call(root, "KnifeMinigame", "ClickedKnifeButton", i));
    card["components"].push_back(Component("ToolCard", {{"background", ComponentRef(path, "Image")},
                                                        {"rightMark", ObjectRef(path + "/Right")},
                                                        {"wrongMark", ObjectRef(path + "/Wrong")},
                                                        {"rightTint", Colour(kRightTint)},
                                                        {"wrongTint", Colour(kWrongTint)}}));
    // Both marks start hidden and are shown by a pick.
    card["children"] = {Inactive(Object("Right")), Inactive(Object("Wrong"))};
    return card;
}

Json KnifeAnswers(const std::string& root) {
    Json answers = Json::array();
    for (int i = 0; i < 5; ++i) answers.push_back(KnifeAnswer(root, i));
    return answers;
}

// Listed in the same order as KnifeAnswers builds them, so entry i is the card whose button sends
// i.
Json KnifeCards(const std::string& root) {
    Json cards = Json::array();
    for (int i = 0; i < 5; ++i)
        cards.push_back(ComponentRef(root + "/Answer" + std::to_string(i), "ToolCard"));
    return cards;
}

// ---- The quiz

Json QuizQuestions(const QuizSpec& spec) {
    Json questions = Json::array();
    for (const QuestionSpec& question : spec.questions)
        questions.push_back({{"questionImage", nullptr},
                             {"correctAnswerIndex", question.correctAnswerIndex},
                             {"feedbackLines", question.feedbackLines},
                             {"numberOfAnswers", question.numberOfAnswers}});
    return questions;
}

// position names and places the object, while index is the answer it stands for. They may differ:
// with toggleIndexes {2, 0}, Answer0 carries index 2 and Answer1 index 0.
Json QuizAnswer(int position, int index) {
    const std::string name = "Answer" + std::to_string(position);
    const std::string path = "Quiz/" + name;
    return Object(name,
                  {Box(-450.0f + 300.0f * position, 0, 200, 60), Component("Image"),
                   Component("Toggle", {{"onValueChanged",
                                         Json::array({Call("Quiz", "QuizMinigame", "AnswerSelected")})}}),
                   Component("QuizAnswerToggle", {{"index", index},
                                                  {"label", ComponentRef(path + "/Label", "Text")},
                                                  {"correctLabel", ObjectRef(path + "/Correct")},
                                                  {"checkmark", ObjectRef(path + "/Check")},
                                                  {"xcross", ObjectRef(path + "/Cross")}})},
                  {Label("Label"), Object("Correct"), Object("Check"), Object("Cross")});
}

Json QuizMinigameFields(const QuizSpec& spec) {
    // References go by position, not by index, to match the names that QuizAnswer gives the
    // objects.
    Json toggles = Json::array();
    for (size_t i = 0; i < spec.toggleIndexes.size(); ++i)
        toggles.push_back(ComponentRef("Quiz/Answer" + std::to_string(i), "QuizAnswerToggle"));
    // The paths here must match the objects built by QuizChildren and QuizAnswer; a child renamed
    // there has to be renamed here too.
    return {{"questions", QuizQuestions(spec)},
            {"answerToggles", toggles},
            {"questionImage", ComponentRef("Quiz/Picture", "Image")},
            {"quizCoverObject", ObjectRef("Quiz/Cover")},
            {"quizOverObject", ObjectRef("Quiz/Over")},
            {"finalGradePageObject", ObjectRef("Quiz/Final")},
            {"reviewBanner", ObjectRef("Quiz/Review")},
            {"resultLabel", ComponentRef("Quiz/Final/Result", "Text")},
            {"submitChickenboxTween", ComponentRef("Quiz/Box", "TweenAlpha")},
            {"submitButton", ObjectRef("Quiz/Submit")},
            {"questionTitleLabel", ComponentRef("Quiz/Title", "Text")},
            {"questionCountLabel", ComponentRef("Quiz/Count", "Text")},
            {"scoreLabel", ComponentRef("Quiz/Final/Score", "Text")},
            {"backButton", ComponentRef("Quiz/Back", "Button")},
            {"textBox", ComponentRef("Quiz/Feedback", "SimpleTextBox")},
            // Authored like the rest, though nothing reads them.
            {"timerLabel", ComponentRef("Quiz/Timer", "Text")},
            {"nextButton", ComponentRef("Quiz/Next", "Button")},
            {"nextButtonLabel", ComponentRef("Quiz/NextCaption", "Text")},
            {"correctMark", ObjectRef("Quiz/Answer0/Correct")},
            {"incorrectMark", ObjectRef("Quiz/Answer0/Cross")},
            {"achievementEarning", spec.achievementEarning},
            {"mainMenuVersion", spec.mainMenuVersion},
            {"completionistAchivementEarning", spec.completionistAchivementEarning}};
}

Json QuizChildren(const QuizSpec& spec) {
    // Leaves the argument out, so these buttons say what was clicked through the method they call.
    auto quizCall = [](const std::string& op) { return Call("Quiz", "QuizMinigame", op); };
    Json children = {
        Button("Cover", -500, 300, quizCall("ClickedQuizCover")),
        Object("Picture", {Component("Image", {{"raycastTarget", false}})}),
        Label("Title"),
        Label("Count"),
        Label("Timer"),
        Label("NextCaption"),
    };
    // One answer for each entry of toggleIndexes, the same count that QuizMinigameFields refers
    // to.
    for (size_t i = 0; i < spec.toggleIndexes.size(); ++i)
        children.push_back(QuizAnswer(static_cast<int>(i), spec.toggleIndexes[i]));
    // Over, Review and Final start inactive. Box and Feedback are active from the start but have
    // an alpha of 0 and a disabled fade, so they stay unseen until that fade is played. The
    // elements of a braced list are const, so the loop takes each one by value before moving it
    // on.
    for (Json child : {
             Button("Next", 300, -150, quizCall("ClickedNextButton")),
             Button("Back", -300, -150, quizCall("ClickedBackButton")),
             Button("Submit", 0, -150, quizCall("ClickedSubmitButton")),
             Inactive(Object("Over")),
             Inactive(Object("Review")),
             Object("Box", {Box(0, -250, 400, 80), Component("CanvasGroup", {{"alpha", 0}}), Fade(0.2f)},
                    {Button("Confirm", -100, 0, quizCall("ClickedConfirmSubmissionButton")),
                     Button("Cancel", 100, 0, quizCall("ClickedCancelSubmissionButton"))}),
             Object(
                 "Feedback",
                 {Box(0, 200, 600, 60), Component("CanvasGroup", {{"alpha", 0}}), Fade(0.2f),
                  Component("Image"),
                  Component("Button", {{"onClick", Json::array({quizCall("AdvanceFeedback")})}}),
                  Component("SimpleTextBox", {{"label", ComponentRef("Quiz/Feedback/Label", "Text")},
                                              {"showTween", ComponentRef("Quiz/Feedback", "TweenAlpha")}})},
                 {Label("Label")}),
             Inactive(Object(
                 "Final", Json::array(),
                 {Label("Score"), Label("Result"), Button("Close", 500, -300, quizCall("DestroyMe"))})),
         })
        children.push_back(std::move(child));
    return children;
}

}  // namespace

// Without an argument the "arg" key is left out, and a listener's call then gets what the event
// carries; that is how LoadMinigame receives the template name in LoadRoom.
Json Call(const std::string& path, const std::string& type, const std::string& op, Json arg) {
    Json call = {{"object", path}, {"component", type}, {"call", op}};
    // Tests for null and not for a false value, so an argument of 0 or false is still written.
    // ClickedKnifeButton for the first card depends on it.
    if (!arg.is_null()) call["arg"] = std::move(arg);
    return call;
}

// response names the listener field that takes the call: stringResponse for a channel that carries
// text, basicResponse for one that carries nothing.
Json Listener(const std::string& channel, const std::string& response, Json call) {
    return Object("Listens" + channel, {Component("GameEventListener", {{"gameEvent", AssetRef(channel)},
                                                                        {response, Json::array({call})}})});
}

// The root takes the spec's name, which the tests also use as the file name, so Launch, Shown and
// the paths inside agree. The puzzle speaks through ShowText and hears TextBoxClosed through the
// listener on its own root. Just before removal its ChannelLog journals "removing" and the name,
// as in "removing Knife".
Json KnifeTemplate(const KnifeSpec& spec) {
    const std::string& root = spec.name;
    return Object(
        root,
        {Component("Canvas", {{"sortingOrder", 5}}),
         Component("MinigameData", {{"minigameID", spec.minigameID}}),
         Component("MultipleEventRaiser", {{"gameEvents", Json::array({AssetRef("MinigameFinished")})}}),
         Component("ChannelLog", {{"tag", "removing"}}),
         Component("DestroyMe",
                   {{"eventsPreDestruction", Json::array({Call(root, "ChannelLog", "Heard", root)})},
                    {"destructionDelay", spec.destructionDelay}}),
         Component("KnifeMinigame", {{"showTextBoxEvent", AssetRef("ShowText")},
                                     {"button0Response", "response 0"},
                                     {"button1Response", "response 1"},
                                     {"button2Response", "response 2"},
                                     {"button3Response", "response 3"},
                                     {"button4Response", "response 4"},
                                     {"correctIndex", spec.correctIndex},
                                     {"achievementEarning", spec.achievementEarning},
                                     {"toolCards", KnifeCards(root)},
                                     {"responseDelay", spec.responseDelay}}),
         Component("GameEventListener",
                   {{"gameEvent", AssetRef("TextBoxClosed")},
                    {"basicResponse", Json::array({Call(root, "KnifeMinigame", "HandleTextBoxClosed")})}})},
        KnifeAnswers(root));
}

// The root is always "Quiz", since the paths in its fields and children are fixed to that name;
// the spec changes the ID and the contents.
Json QuizTemplate(const QuizSpec& spec) {
    return Object("Quiz",
                  {Component("Canvas", {{"sortingOrder", 10}}), Component("CanvasGroup"), Fade(0.5f),
                   Component("MinigameData", {{"minigameID", spec.minigameID}}),
                   Component("QuizMinigame", QuizMinigameFields(spec))},
                  QuizChildren(spec));
}

// Runs before a test can load a scene, because the scenes name these component types and refer to
// these assets.
MinigameWorld::MinigameWorld() {
    RegisterMinigameTypes(host::Registry::Instance());
    WriteAsset("StringGameEvent", "LaunchMinigame", 40);
    WriteAsset("BasicGameEvent", "MinigameFinished", 41);
    WriteAsset("QuestManager", "QuestManager", 42);
}

// Launch takes the same name without folder or extension: "Knife" is read from Prefabs/Knife.json.
// Writing the name again replaces the template.
void MinigameWorld::WriteTemplate(std::string_view name, const Json& root) {
    WriteFile("Prefabs/" + std::string(name) + ".json", root.dump(2));
}

// Loads the room with its loader, text box and journal listeners, and places the objects in extra
// beside them. It has to come before Launch, Loader and RoomLocked, which all need these objects.
void MinigameWorld::LoadRoom(const std::vector<Json>& extra) {
    std::string objects;
    // LoadScene takes the objects as bare text without outer brackets, so they are joined by
    // commas here, with none before the first.
    auto add = [&objects](const std::string& object) { objects += (objects.empty() ? "" : ",\n") + object; };
    add(Object("Room", {Component("RoomController", {{"questManager", AssetRef("QuestManager")}})}).dump());
    // The sender sits on the loader's own object, and the loader reaches it by path to announce
    // completions on QuestTrigger.
    add(Object("Loader", {Component("MinigameLoader",
                                    {{"preventInteractionEvent", AssetRef("PreventInteraction")},
                                     {"allowInteractionEvent", AssetRef("AllowInteraction")},
                                     {"questTriggerSender", ComponentRef("Loader", "QuestTriggerSender")}}),
                          Component("QuestTriggerSender", {{"questTriggerEvent", AssetRef("QuestTrigger")}})})
            .dump());
    // No argument is given, so the text raised on LaunchMinigame becomes the template name.
    add(Listener("LaunchMinigame", "stringResponse", Call("Loader", "MinigameLoader", "LoadMinigame"))
            .dump());
    // This closes the circle: a solved puzzle raises MinigameFinished, and the loader removes it.
    add(Listener("MinigameFinished", "basicResponse", Call("Loader", "MinigameLoader", "DestroyMinigame"))
            .dump());
    // This listener and the next turn the loader's two events into the room's lock, which
    // RoomLocked reads.
    add(Listener("PreventInteraction", "basicResponse",
                 Call("Room", "RoomController", "PreventRoomInteractionEventRecieved"))
            .dump());
    add(Listener("AllowInteraction", "basicResponse",
                 Call("Room", "RoomController", "AllowRoomInteractionEventRecieved"))
            .dump());
    for (const Json& object : extra) add(object.dump());
    // The panel pieces come as text already, so they are added without dump.
    add(presentationtest::PanelUi());
    add(presentationtest::PanelListeners());
    add(presentationtest::PanelJournals());
    add(presentationtest::Heard("MinigameFinished", "finished"));
    LoadScene("Room", objects);
    // Whatever the room raises while it starts up is let through and then forgotten, so a test's
    // journal begins empty. The log is not cleared.
    Settle();
    journal.clear();
}

// Loads the main menu with a game saver and one achievement row for each ID. The ID names the row
// object too, so the icon of a row is found at "Rows/<id>/Icon".
void MinigameWorld::LoadMenu(const Strings& rows) {
    Json labels = Json::array();
    for (const std::string& id : rows)
        labels.push_back(Object(
            id,
            {Component("AchievementLabel", {{"id", id}, {"earnedIcon", ObjectRef("Rows/" + id + "/Icon")}})},
            {Object("Icon")}));
    const Json objects = {
        Object("GameSaver", {Component("GameSaver", {{"saveFileName", "save"},
                                                     {"questManager", AssetRef("QuestManager")},
                                                     {"gameData", AssetRef("GameData")},
                                                     {"objectStates", AssetRef("ObjectStates")}})}),
        Object("Menu",
               {Component("Canvas"), Component("MainMenuController", {{"gameData", AssetRef("GameData")}})},
               {Button("Practice", 0, 0, Call("Menu", "MainMenuController", "ShowPracticeQuiz"))}),
        Object("Rows", Json::array(), labels),
    };
    // Cuts the array's opening and closing bracket, turning "[{...},{...}]" into the bare list
    // that LoadScene takes.
    std::string text = objects.dump();
    LoadScene("Menu", text.substr(1, text.size() - 2));
    Settle();
    journal.clear();
}

// Raises the channel instead of calling the loader, so the listener from LoadRoom is part of what
// is tested; without that room nothing answers.
void MinigameWorld::Launch(const std::string& templateName) {
    host::AssetRegistry::Instance().Find<StringGameEvent>("LaunchMinigame")->Raise(templateName);
}

MinigameLoader& MinigameWorld::Loader() const { return *Get<MinigameLoader>("Loader"); }

bool MinigameWorld::RoomLocked() const { return !Get<RoomController>("Room")->canInteractWithRoom; }

// Gives the trigger names without their tag, so "trigger KnifeCompleted" becomes "KnifeCompleted".
// The dialogClick lines are dropped so that tests can compare the list with completions alone.
Strings MinigameWorld::Triggers() const {
    Strings triggers;
    for (const std::string& line : JournalOf({"trigger"}))
        if (line != "trigger dialogClick") triggers.push_back(line.substr(line.find(' ') + 1));
    return triggers;
}

// Keeps whole lines in the order they were journaled, so the order of different tags can be
// compared as well.
Strings MinigameWorld::JournalOf(const Strings& tags) const {
    Strings lines;
    for (const std::string& line : journal) {
        // The tag ends at the first space. A line without one, such as "prevent", is its own tag,
        // because find then returns npos and substr takes it all.
        const std::string tag = line.substr(0, line.find(' '));
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) lines.push_back(line);
    }
    return lines;
}

// Counts exact matches, so "Minigames: 1" does not count "Minigames: 18".
int MinigameWorld::InfoCount(const std::string& line) const {
    const Strings infos = log.Texts(host::LogLevel::Info);
    return static_cast<int>(std::count(infos.begin(), infos.end(), line));
}

// A root name alone asks whether the object exists. A longer path is split at its first slash, so
// "Quiz/Final/Score" asks whether "Final/Score" is visible within "Quiz".
bool MinigameWorld::Shown(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return Find(path) != nullptr;
    return Visible(path.substr(0, slash), path.substr(slash + 1));
}

}  // namespace minigametest
