#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device_env.h"
#include "host/settings.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "platform/account/current_ludor.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/localization/tarn_localized_text.h"
#include "platform/overlay_content.h"
#include "support/log_capture.h"

using Corvane::Quorbit::Language;
using Corvane::Quorbit::TarnLocalizationManager;
using Corvane::Quorbit::TarnLocalizedText;
using host::LogLevel;
using host::SceneObject;

namespace {

// "Blank" has no Spanish text on purpose, for the rule that an empty text leaves a label
// unchanged.
constexpr const char* kItems = R"([
    {"Key": "Hello", "English": "Hello!", "Spanish": "¡Hola!"},
    {"Key": "SignIn", "English": "Sign in", "Spanish": "Iniciar sesión"},
    {"Key": "Blank", "English": "Profile", "Spanish": ""}
])";

// The flags become isSized, isChangedPosition and suppress on the label. The key also names the
// label's object, so keys within one canvas should differ.
struct LabelCase {
    const char* key;
    bool sized;
    bool moved;
    bool suppress;
};

class LocalizationTest : public overlaytest::OverlayContentTest {
  protected:
    // A canvas with one label per case, and the manager over it (created inactive, so its
    // references are set before it wakes).
    TarnLocalizationManager* Manager(const std::vector<LabelCase>& cases) {
        host::Translation::ChooseAtStartUp();
        for (const LabelCase& c : cases) Label(c);
        SceneObject* object = SceneObject::Create("Localization");
        object->SetActive(false);
        auto* manager = object->AddComponent<TarnLocalizationManager>();
        manager->canvas = canvas;
        object->SetActive(true);
        return manager;
    }

    TarnLocalizedText* Label(const LabelCase& c) {
        SceneObject* object = SceneObject::Create(c.key, canvas);
        auto* text = object->AddComponent<host::Text>();
        // The starting text and size 20 differ from what either language gives (24 and 18), so a
        // label the manager has touched can be told from one it left alone.
        text->text = "authored";
        text->fontSize = 20;
        auto* label = object->AddComponent<TarnLocalizedText>();
        label->key = c.key;
        label->englishSize = 24;
        label->spanishSize = 18;
        label->isSized = c.sized;
        label->isChangedPosition = c.moved;
        label->englishPosition = {10, 20};
        label->spanishPosition = {-30, 40};
        label->suppress = c.suppress;
        return label;
    }

    // Finds the label by its object's name, which stays the first key even after SetKey has given
    // the label another one.
    host::Text& TextOf(const char* key) { return *canvas->Find(key)->GetComponent<host::Text>(); }
    host::Vector3 PositionOf(const char* key) { return canvas->Find(key)->transform().localPosition; }

    void TearDown() override {
        host::Translation::SetLanguage(host::Translation::kEnglish);
        overlaytest::OverlayContentTest::TearDown();
    }

    // Made once the base fixture is constructed, and so there before any helper hangs labels under
    // it.
    SceneObject* canvas = SceneObject::Create("Canvas");
};

TEST_F(LocalizationTest, AFirstStartOnASpanishDeviceShowsAndStoresSpanish) {
    testsupport::ScopedEnv env{{"LC_ALL", "es_MX.UTF-8"}};
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({{"Hello", true, true, false}});
    EXPECT_EQ(host::Settings::GetInt("Language", -1), 1);
    EXPECT_EQ(manager->GameLanguage(), Language::SPANISH);
    EXPECT_TRUE(manager->GetIsReady());
    EXPECT_EQ(TextOf("Hello").text, "authored") << "labels wait for the manager's first frame";
    Step();
    EXPECT_EQ(TextOf("Hello").text, "¡Hola!");
    EXPECT_EQ(TextOf("Hello").fontSize, 18);
    EXPECT_EQ(PositionOf("Hello").x, -30);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Data loaded, dictionary contains: 3 entries"));
}

TEST_F(LocalizationTest, AnEnglishDeviceStoresZero) {
    testsupport::ScopedEnv env{{"LC_ALL", "en_GB.UTF-8"}};
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({});
    EXPECT_EQ(host::Settings::GetInt("Language", -1), 0);
    EXPECT_EQ(manager->GameLanguage(), Language::ENGLISH);
}

TEST_F(LocalizationTest, TheStoredChoiceOutweighsTheDevice) {
    testsupport::ScopedEnv env{{"LC_ALL", "es_ES.UTF-8"}};
    host::Settings::SetInt("Language", 0);
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({{"Hello", false, false, false}});
    Step();
    EXPECT_EQ(manager->GameLanguage(), Language::ENGLISH);
    EXPECT_EQ(TextOf("Hello").text, "Hello!");
}

TEST_F(LocalizationTest, TheOverlaysSwitchIsTheGamesLanguage) {
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({});
    manager->SetGameLanguage(1);
    EXPECT_EQ(host::Translation::Language(), host::Translation::kSpanish);
    manager->SetGameLanguage(0);
    EXPECT_EQ(host::Translation::Language(), host::Translation::kEnglish);
}

TEST_F(LocalizationTest, SwitchingLanguageRefillsEveryCollectedLabel) {
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({
        {"Hello", true, true, false},
        {"SignIn", false, false, false},
        {"Blank", false, false, false},
        {"Unknown", false, false, false},
        {"Suppressed", true, true, true},
    });
    // This frame fills the labels in English first. The "Blank" label therefore holds "Profile"
    // when the switch to Spanish finds nothing for it.
    Step();
    manager->SetGameLanguage(1);
    EXPECT_EQ(manager->GameLanguage(), Language::SPANISH);
    EXPECT_EQ(host::Settings::GetInt("Language", -1), 1);

    struct Expected {
        const char* key;
        std::string text;
        int fontSize;
        host::Vector3 position;
    };
    // Only "Hello" takes the Spanish size and place. "SignIn" has neither flag and keeps size 20
    // at the origin, and "Suppressed" shows that suppress outweighs the other two flags, even for
    // a key the table lacks.
    const std::vector<Expected> spanish = {
        {"Hello", "¡Hola!", 18, {-30, 40, 0}},
        {"SignIn", "Iniciar sesión", 20, {0, 0, 0}},
        {"Blank", "Profile", 20, {0, 0, 0}},  // an empty text leaves the label as it was
        {"Unknown", "Localized text not found", 20, {0, 0, 0}},
        {"Suppressed", "authored", 20, {0, 0, 0}},
    };
    for (const Expected& e : spanish) {
        SCOPED_TRACE(e.key);
        // No frame runs after the switch, so SetGameLanguage itself must have refilled the labels.
        EXPECT_EQ(TextOf(e.key).text, e.text);
        EXPECT_EQ(TextOf(e.key).fontSize, e.fontSize);
        EXPECT_EQ(PositionOf(e.key).x, e.position.x);
        EXPECT_EQ(PositionOf(e.key).y, e.position.y);
    }

    manager->SetGameLanguage(0);
    EXPECT_EQ(TextOf("Hello").text, "Hello!");
    EXPECT_EQ(TextOf("Hello").fontSize, 24);
    EXPECT_EQ(PositionOf("Hello").y, 20);
    EXPECT_EQ(TextOf("Suppressed").text, "authored");
    EXPECT_EQ(host::Settings::GetInt("Language", -1), 0);
}

TEST_F(LocalizationTest, AnUnknownLanguageIsRefused) {
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({{"Hello", false, false, false}});
    Step();
    // With the languages numbered 0 and 1, 2 is the first value out of range. The language, the
    // label and the stored setting must all stay as they were.
    manager->SetGameLanguage(2);
    EXPECT_EQ(manager->GameLanguage(), Language::ENGLISH);
    EXPECT_EQ(TextOf("Hello").text, "Hello!");
    EXPECT_EQ(host::Settings::GetInt("Language", -1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown language: 2"));
}

TEST_F(LocalizationTest, TheFirstItemOfADuplicatedKeyWins) {
    WriteLocalization(R"([
        {"Key": "Hello", "English": "First", "Spanish": "Primero"},
        {"Key": "Other", "English": "Other", "Spanish": "Otro"},
        {"Key": "Hello", "English": "Second", "Spanish": "Segundo"}
    ])");
    TarnLocalizationManager* manager = Manager({});
    EXPECT_EQ(manager->GetLocalizedValue("Hello"), "First");
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    // The duplicate gives two error lines in this order: the bare key, then the reason. The item
    // is dropped and loading goes on, so three items leave two entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Hello");
    EXPECT_NE(errors[1].find("same key"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Data loaded, dictionary contains: 2 entries"));
}

TEST_F(LocalizationTest, AnItemWithoutAKeyIsLoggedAndSkipped) {
    WriteLocalization(R"([
        {"English": "Nameless", "Spanish": "Sin nombre"},
        {"Key": "", "English": "Blank key", "Spanish": "Clave vacía"},
        {"Key": "Hello", "English": "Hello!", "Spanish": "¡Hola!"}
    ])");
    TarnLocalizationManager* manager = Manager({});
    EXPECT_EQ(manager->localizedText.count(""), 0u);
    EXPECT_EQ(manager->GetLocalizedValue(""), "Localized text not found");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Localization item without a key skipped: Nameless",
                                        "Localization item without a key skipped: Blank key"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Data loaded, dictionary contains: 1 entries"));
}

TEST_F(LocalizationTest, AMissingOrUnreadableFileLeavesAnEmptyTableAndIsStillReady) {
    struct Case {
        const char* name;
        bool write;
        const char* error;
    };
    // The missing case has to come first, since the second case writes the file and nothing
    // removes it in between.
    for (const Case& c : {Case{"missing", false, "Cannot find file!"},
                          Case{"not JSON", true, "TarnLocalizationFile: not JSON"}}) {
        SCOPED_TRACE(c.name);
        // The text breaks off inside the array, so it cannot be parsed.
        if (c.write) Write("TarnLocalizationFile.json", "{\"items\": [");
        // Clears the earlier case's error, so that exactly one is expected each time round.
        log.Clear();
        // A plain local manager on no object: it is not woken by a scene and loads only what the
        // next line asks for.
        TarnLocalizationManager manager;
        manager.LoadLocalizedText("TarnLocalizationFile");
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_TRUE(manager.localizedText.empty());
        EXPECT_EQ(manager.GetLocalizedValue("Hello"), "Localized text not found");
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

TEST_F(LocalizationTest, ALabelHiddenAtStartFollowsTheLanguageToo) {
    WriteLocalization(kItems);
    Label({"SignIn", false, false, false})->gameObject()->SetActive(false);
    TarnLocalizationManager* manager = Manager({});
    Step();
    manager->SetGameLanguage(1);
    EXPECT_EQ(TextOf("SignIn").text, "Iniciar sesión");
}

TEST_F(LocalizationTest, ALabelAddedLaterIsFilledOnlyThroughSetKey) {
    WriteLocalization(kItems);
    TarnLocalizationManager* manager = Manager({});
    Step();
    TarnLocalizedText* late = Label({"Hello", false, false, false});
    manager->SetGameLanguage(1);
    // The switch to Spanish passes this label by, because the manager collected its labels before
    // this one existed.
    EXPECT_EQ(TextOf("Hello").text, "authored");
    // Fills the label at once, and in the language now in force, Spanish.
    late->SetKey("SignIn");
    EXPECT_EQ(TextOf("Hello").text, "Iniciar sesión");
    // Collecting again brings the late label in, so the next switch reaches it, under its new key.
    manager->GetAllTextObjects();
    manager->SetGameLanguage(0);
    EXPECT_EQ(TextOf("Hello").text, "Sign in");
}

TEST_F(LocalizationTest, ASecondManagerRemovesItsObject) {
    WriteLocalization(kItems);
    TarnLocalizationManager* first = Manager({});
    SceneObject* second = SceneObject::Create("Second");
    second->AddComponent<TarnLocalizationManager>();
    // Gives the extra manager's object a frame to be removed; the first manager must still be the
    // instance afterwards.
    Step();
    EXPECT_EQ(TarnLocalizationManager::instance.get(), first);
    EXPECT_EQ(engine.FindObject("Second"), nullptr);
}

}  // namespace

// The shipped file: every key once, with both texts, including the ones the overlay's code names.
TEST(ShippedLocalization, HoldsEveryTextInBothLanguages) {
    // This test has no fixture, so it captures the log itself, and does so before loading, because
    // a duplicated key would show up only as an error there.
    testsupport::LogCapture log;
    const std::string previousRoot = host::Resources::Root();
    host::Resources::SetRoot(ORRIN_CONTENT_DIR);
    TarnLocalizationManager manager;
    manager.LoadLocalizedText("TarnLocalizationFile");
    // The root is shared by the whole process, so it goes back as soon as the table is in memory.
    host::Resources::SetRoot(previousRoot);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    for (const auto& [key, texts] : manager.localizedText) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(texts[0].empty());
        EXPECT_FALSE(texts[1].empty());
    }
    for (const char* key : {"Welcome", "Hello", "SignIn?", "Email1", "Email2"})
        EXPECT_TRUE(manager.localizedText.contains(key)) << key;
    // Index 1 is the Spanish text. It must still hold the placeholder, or the player's address
    // would have nowhere to go.
    EXPECT_NE(manager.localizedText["Email1"][1].find("{address}"), std::string::npos);
}

TEST_F(LocalizationTest, TheCertificateMessagesNameThePlayersAddressEverywhere) {
    WriteLocalization(R"([
        {"Key": "Email1", "English": "To {address}, really {address}?", "Spanish": "¿A {address}?"},
        {"Key": "Other", "English": "Keep {address}", "Spanish": "Guarda {address}"}
    ])");
    // The signed-in player is static state, so it is cleared before the test and again at its end
    // to keep other tests apart from it.
    Corvane::Quorbit::CurrentLudor::ClearLudor();
    TarnLocalizationManager* manager =
        Manager({{"Email1", false, false, false}, {"Other", false, false, false}});
    Step();
    // Both placeholders are replaced even when the address is empty, so "To {address}, really
    // {address}?" becomes "To , really ?".
    EXPECT_EQ(TextOf("Email1").text, "To , really ?") << "nobody signed in yet";
    Corvane::Quorbit::CurrentLudor::emailAddr = "ada@example.org";
    // Setting the address does not touch the labels. The placeholder is filled in when a label's
    // text is set, so the labels have to be set again.
    manager->SetAllTextObjects();
    EXPECT_EQ(TextOf("Email1").text, "To ada@example.org, really ada@example.org?");
    EXPECT_EQ(TextOf("Other").text, "Keep {address}") << "only the two certificate keys are filled in";
    manager->SetGameLanguage(1);
    EXPECT_EQ(TextOf("Email1").text, "¿A ada@example.org?");
    Corvane::Quorbit::CurrentLudor::ClearLudor();
}

TEST_F(LocalizationTest, AUiLabelMovesByItsRectangle) {
    WriteLocalization(kItems);
    TarnLocalizedText* label = Label({"Hello", false, true, false});
    // With a rectangle on its object, a label is moved by its anchored position and not by the
    // local position the other tests read.
    auto* rect = label->gameObject()->AddComponent<host::RectTransform>();
    TarnLocalizationManager* manager = Manager({});
    // No frame has run here, so the labels are collected by hand before the first switch.
    manager->GetAllTextObjects();
    manager->SetGameLanguage(1);
    EXPECT_EQ(rect->anchoredPosition.x, -30);
    EXPECT_EQ(rect->anchoredPosition.y, 40);
    manager->SetGameLanguage(0);
    EXPECT_EQ(rect->anchoredPosition.x, 10);
    EXPECT_EQ(rect->anchoredPosition.y, 20);
}
