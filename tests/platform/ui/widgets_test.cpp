/*
 * Exercises the overlay's small widgets: panels, covers, the dimming layer, the sign-in button and
 * the message banner. Most tests build an object with a canvas group and a quick alpha tween, call
 * the widget, step the engine past the tween's end and then read the alpha and the touch flags.
 * The button and banner fixtures add the wiring those widgets need before their first call. The
 * banner also needs a localization manager, which turns its keys into text in the current
 * language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/animator.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/overlay_content.h"
#include "platform/ui/cover_panels.h"
#include "platform/ui/overlay_fade_controller.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/simple_panel.h"
#include "platform/ui/vask_message_banner.h"
#include "runtime/tweens_vask.h"

using namespace Corvane::Quorbit::UI;
using Corvane::Quorbit::TarnLocalizationManager;
using Corvane::Quorbit::TarnLocalizedText;
using host::CanvasGroup;
using host::SceneObject;

namespace {

class WidgetsTest : public overlaytest::OverlayContentTest {
  protected:
    // An object faded by a quick alpha tween on its canvas group, starting hidden.
    SceneObject* Faded(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<CanvasGroup>()->alpha = 0;
        auto* tween = object->AddComponent<TweenAlpha_Vask>();
        tween->from = 0;
        tween->to = 1;
        tween->duration = 0.2f;
        // The tween starts disabled so that the alpha stays at 0 until a widget plays it.
        tween->SetEnabled(false);
        return object;
    }
    static float Alpha(SceneObject* object) { return object->GetComponent<CanvasGroup>()->alpha; }
};

TEST_F(WidgetsTest, SimplePanelFindsItsTweenAndRecordsWhatItAskedFor) {
    SceneObject* object = Faded("Panel");
    auto* panel = object->AddComponent<SimplePanel>();
    panel->Show();
    // A second Show while already showing must change nothing; the Toggle below then has to hide
    // the panel, which it does only if the recorded state is still a plain true.
    panel->Show();
    EXPECT_TRUE(panel->showing);
    // One step is 0.1 s at normal time scale, so three steps make 0.3 s and outlast the 0.2 s
    // tween.
    Step(3);
    EXPECT_EQ(Alpha(object), 1);

    panel->Toggle();
    EXPECT_FALSE(panel->showing);
    Step(3);
    EXPECT_EQ(Alpha(object), 0);

    panel->Toggle();
    EXPECT_TRUE(panel->showing);
    Step(3);
    EXPECT_EQ(Alpha(object), 1);
    panel->Hide();
    EXPECT_FALSE(panel->showing);
    Step(3);
    EXPECT_EQ(Alpha(object), 0);
}

TEST_F(WidgetsTest, CoversCatchTapsOnlyWhileShown) {
    SceneObject* loadingObject = Faded("Loading");
    auto* loading = loadingObject->AddComponent<LoadingPanel>();
    SceneObject* errorObject = Faded("Error");
    auto* label = SceneObject::Create("Message", errorObject)->AddComponent<host::Text>();
    auto* error = errorObject->AddComponent<ErrorPanel>();
    // The label is assigned by hand, and Show writes the message into it.
    error->errorLabel = label;
    Step();

    loading->Show();
    error->Show("Login error: 500");
    Step(3);
    EXPECT_TRUE(loadingObject->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(errorObject->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(Alpha(loadingObject), 1);
    EXPECT_EQ(Alpha(errorObject), 1);
    EXPECT_EQ(label->text, "Login error: 500");

    loading->Hide();
    error->Hide();
    Step(3);
    EXPECT_FALSE(loadingObject->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(errorObject->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(Alpha(loadingObject), 0);
    EXPECT_EQ(Alpha(errorObject), 0);
}

TEST_F(WidgetsTest, TheDimmingLayerCatchesTapsWhileDark) {
    SceneObject* object = Faded("Fade");
    auto* fade = object->AddComponent<OverlayFadeController>();
    fade->fadeTween = object->GetComponent<TweenAlpha_Vask>();
    fade->canvasGroup = object->GetComponent<CanvasGroup>();
    fade->darkImage = SceneObject::Create("Dark", object)->AddComponent<host::Image>();
    // The third pass darkens again, which shows that a layer that has been cleared can be used
    // once more.
    for (bool dark : {true, false, true}) {
        SCOPED_TRACE(dark);
        dark ? fade->Darken() : fade->Undarken();
        Step(3);
        EXPECT_EQ(Alpha(object), dark ? 1 : 0);
        // All three touch flags have to follow the darkness, since a layer left catching taps at
        // alpha 0 would block what lies beneath it unseen.
        EXPECT_EQ(fade->canvasGroup->blocksRaycasts, dark);
        EXPECT_EQ(fade->canvasGroup->interactable, dark);
        EXPECT_EQ(fade->darkImage->raycastTarget, dark);
    }
}

TEST_F(WidgetsTest, ADarkenerPlaysItsTweenBothWays) {
    SceneObject* object = Faded("Darkener");
    auto* darkener = object->AddComponent<Vask_Darkener>();
    darkener->tween = object->GetComponent<TweenAlpha_Vask>();
    darkener->Darken();
    Step(3);
    EXPECT_EQ(Alpha(object), 1);
    darkener->UnDarken();
    Step(3);
    EXPECT_EQ(Alpha(object), 0);
}

TEST_F(WidgetsTest, ATransparentGroupNeverSwallowsTaps) {
    struct Case {
        float alpha;
        bool catches;
    };
    // The limit lies at exactly 0: an alpha of 0.001 still catches taps, although it can hardly be
    // seen.
    for (Case c : {Case{0.001f, true}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.alpha);
        SceneObject* object = SceneObject::Create("Group");
        auto* group = object->AddComponent<CanvasGroup>();
        object->AddComponent<AlphaSetsInteractable>();
        group->alpha = c.alpha;
        // Both flags start at the opposite of what is expected, so the case passes only if the
        // component writes them during the step. For alpha 0 they start true and must end false.
        group->blocksRaycasts = !c.catches;
        group->interactable = !c.catches;
        Step();
        EXPECT_EQ(group->blocksRaycasts, c.catches);
        EXPECT_EQ(group->interactable, c.catches);
        // The group is removed, with a step to let that take effect, before the next case creates
        // another of the same name.
        host::Destroy(object);
        Step();
    }
}

// Builds a button whose animator and image sit on one object and whose initials sit on a child
// with its own tween. The animation and the fading of the initials can therefore be checked apart
// from each other.
class QuorbitButtonTest : public WidgetsTest {
  protected:
    QuorbitButtonTest() {
        SceneObject* object = SceneObject::Create("QuorbitButton");
        animator = object->AddComponent<host::Animator>();
        button = object->AddComponent<QuorbitButton>();
        button->_button = object->AddComponent<host::Button>();
        button->_buttonImage = object->AddComponent<host::Image>();
        initials = Faded("Initials", object);
        button->_initialsText = initials->AddComponent<host::Text>();
        button->_initialsTween = initials->GetComponent<TweenAlpha_Vask>();
    }

    // A tap needs both the button to be interactable and its image to be a raycast target, so a
    // test that expects an untouchable button after hiding also checks the two separately.
    bool Touchable() const { return button->_button->interactable && button->_buttonImage->raycastTarget; }

    host::Animator* animator;
    QuorbitButton* button;
    SceneObject* initials;
};

TEST_F(QuorbitButtonTest, AppearPlaysOnlyFromHiddenButAlwaysMakesTouchable) {
    button->PlayAppearAnimation();
    EXPECT_EQ(animator->currentState(), "LoginButtonAppear");
    EXPECT_EQ(animator->playCount(), 1);
    // Touch is switched off while the button stays visible. The next appear call must restore
    // touch without a second play, so the count stays at 1.
    button->SetTouchable(false);
    button->PlayAppearAnimation();
    EXPECT_EQ(animator->playCount(), 1);
    EXPECT_TRUE(button->visible());
    EXPECT_TRUE(Touchable());
}

TEST_F(QuorbitButtonTest, DisappearPlaysOnlyFromVisibleAndFadesTheInitials) {
    // The flag is set first so that the call has something to clear even though the button is
    // hidden and no animation plays.
    button->_buttonImage->raycastTarget = true;
    button->PlayDisappearAnimation();
    EXPECT_EQ(animator->playCount(), 0);
    EXPECT_FALSE(button->_button->interactable);
    EXPECT_FALSE(button->_buttonImage->raycastTarget);

    button->PlayAppearAnimation();
    button->SetInitialsText("AB");
    button->ShowInitials();
    Step(3);
    EXPECT_EQ(Alpha(initials), 1);
    EXPECT_EQ(button->_initialsText->text, "AB");
    button->PlayDisappearAnimation();
    EXPECT_EQ(animator->currentState(), "LoginButtonDisappear");
    // The count is one appear plus one disappear; the call made while the button was still hidden
    // added nothing.
    EXPECT_EQ(animator->playCount(), 2);
    EXPECT_FALSE(button->visible());
    EXPECT_FALSE(Touchable());
    Step(3);
    EXPECT_EQ(Alpha(initials), 0);
}

// Sets up a banner with two text lines, each joining a label to a localized text, and a manager
// that knows two languages. The localization data is written before the manager exists, so that it
// is there to be loaded.
class BannerTest : public WidgetsTest {
  protected:
    BannerTest() {
        WriteLocalization(R"([
            {"Key": "Hello", "English": "Hello!", "Spanish": "¡Hola!"},
            {"Key": "SignIn?", "English": "Sign in?", "Spanish": "¿Inicias sesión?"}
        ])");
        SceneObject* canvas = SceneObject::Create("Canvas");
        panelObject = Faded("Banner", canvas);
        banner = panelObject->AddComponent<VaskMessageBanner>();
        banner->thisPanel = panelObject->AddComponent<SimplePanel>();
        banner->main = Line("Main", banner->mainTextLabel);
        banner->sub = Line("Sub", banner->subTextLabel);
        banner->showTime = 1;
        SceneObject* managerObject = SceneObject::Create("Localization");
        // The manager's object stays inactive until its canvas is set, so whatever runs on
        // activation already finds the canvas.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<TarnLocalizationManager>();
        manager->canvas = canvas;
        managerObject->SetActive(true);
        Step();
    }

    // Fills the label through the reference and returns the localized text on the same object, so
    // one call wires both of the banner's fields for a line.
    TarnLocalizedText* Line(const std::string& name, host::Ref<host::Text>& label) {
        SceneObject* object = SceneObject::Create(name, panelObject);
        label = object->AddComponent<host::Text>();
        return object->AddComponent<TarnLocalizedText>();
    }

    SceneObject* panelObject;
    VaskMessageBanner* banner;
    TarnLocalizationManager* manager;
};

TEST_F(BannerTest, ALiteralSubLineSurvivesALanguageChange) {
    // The third argument turns on the hide timer, and the fourth says whether the sub line is a
    // key to translate or literal text.
    banner->ShowMessage("Hello", "Ada Lovelace", false, false);
    EXPECT_TRUE(banner->thisPanel->showing);
    EXPECT_EQ(banner->mainTextLabel->text, "Hello!");
    EXPECT_EQ(banner->subTextLabel->text, "Ada Lovelace");
    // Index 1 is Spanish and 0 is English here. Only the main line changes, because the sub line
    // was given as literal text.
    manager->SetGameLanguage(1);
    EXPECT_EQ(banner->mainTextLabel->text, "¡Hola!");
    EXPECT_EQ(banner->subTextLabel->text, "Ada Lovelace");

    // Now the sub line is a key, so it must follow the language again even though the same label
    // held literal text before.
    banner->ShowMessage("Hello", "SignIn?", false, true);
    EXPECT_EQ(banner->subTextLabel->text, "¿Inicias sesión?");
    manager->SetGameLanguage(0);
    EXPECT_EQ(banner->subTextLabel->text, "Sign in?");
}

TEST_F(BannerTest, AnEarlierHideTimerHidesALaterMessage) {
    // At double speed each step of 0.1 s counts as 0.2 s of game time, the time the hide timer
    // runs on.
    engine.clock().timeScale = 2;
    banner->ShowMessage("Hello", "SignIn?", true, true);
    Step(3);  // 0.6 s of game time
    banner->ShowMessage("Hello", "Ada", false, false);
    EXPECT_TRUE(banner->thisPanel->showing);
    // These two steps bring the game time since the first message to 0.6 + 0.4 = 1.0 s, which is
    // its showTime. The second message asked for no timer and is hidden by the first one's.
    Step(2);
    EXPECT_FALSE(banner->thisPanel->showing) << "the first message's timer ran out";

    banner->ShowMessage("Hello", "Ada", false, false);
    // Twenty steps are 4 s of game time, four times showTime, so a leftover timer would have
    // hidden the banner by now.
    Step(20);
    EXPECT_TRUE(banner->thisPanel->showing) << "no timer without autoHide";
}

}  // namespace
