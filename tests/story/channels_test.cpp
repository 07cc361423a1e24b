/*
 * Checks how story event channels deliver a raise to their listeners. AddListener wires a
 * GameEventListener to a channel while its object is inactive, and going live puts it on the
 * channel's list; a raise then runs the response that fits the channel's payload, which writes a
 * line into the inherited journal. The tests compare that journal, or the list itself, after
 * listeners join, leave or raise again in mid-raise. Later tests reach the channels through named
 * operations in the type registry, through a scene authored in JSON and through raiser components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/engine.h"
#include "host/json.h"
#include "host/registry.h"
#include "host/scene_builder.h"
#include "story/game_event_listener.h"
#include "story/game_event_raiser.h"
#include "story/game_events.h"
#include "story/register_story.h"
#include "support/engine_fixture.h"

using host::LogLevel;
using host::Ref;
using host::SceneObject;
using testsupport::EngineTest;

namespace {

// std::to_string writes a float with six decimals, so {0.5, 2} becomes "0.500000,2.000000". The
// comma is added once text holds something, so there is none in front, and an empty list gives an
// empty string.
std::string Join(const std::vector<float>& values) {
    std::string text;
    for (float value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

// Integers need no decimals: {3, 1, 4} becomes "3,1,4".
std::string Join(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

class ChannelsTest : public EngineTest {
  protected:
    // A listener on its own object named `tag`, wired before it goes live, whose nine responses
    // each journal "tag kind value".
    GameEventListener* AddListener(GameEvent& channel, const std::string& tag) {
        SceneObject* object = SceneObject::Create(tag);
        // On a live object AddComponent alone already warns about a missing gameEvent, as
        // AListenerWithoutAChannelWarnsAndHearsNothing shows, so the object stays inactive until
        // the channel is set.
        object->SetActive(false);
        auto* listener = object->AddComponent<GameEventListener>();
        listener->gameEvent = &channel;
        // The tag is captured by value because the responses run long after the parameter
        // reference has ended. Tests may add further responses to the same listener; those run
        // after this one, so the journal line is written first.
        listener->basicResponse.Add([this, tag] { journal.push_back(tag + " basic"); });
        listener->floatResponse.Add([this, tag](float v) { Note(tag + " float " + std::to_string(v)); });
        listener->intResponse.Add([this, tag](int v) { Note(tag + " int " + std::to_string(v)); });
        listener->floatArrayResponse.Add(
            [this, tag](const std::vector<float>& v) { Note(tag + " floats " + Join(v)); });
        listener->intArrayResponse.Add(
            [this, tag](const std::vector<int>& v) { Note(tag + " ints " + Join(v)); });
        // An empty reference is journalled as "none" instead of being followed to a name.
        listener->sceneObjectResponse.Add(
            [this, tag](Ref<SceneObject> v) { Note(tag + " object " + (v ? v->name() : "none")); });
        listener->dataResponse.Add([this, tag](const EventData&) { Note(tag + " data"); });
        listener->stringResponse.Add([this, tag](const std::string& v) { Note(tag + " string " + v); });
        // Going live registers the listener on its channel, so the order of AddListener calls is
        // the order of the channel's list.
        object->SetActive(true);
        return listener;
    }

    void Note(const std::string& entry) { journal.push_back(entry); }

    // Names come out in list order, oldest registration first, which is the reverse of the order
    // in which Raise calls them.
    std::vector<std::string> Registered(const GameEvent& channel) const {
        std::vector<std::string> names;
        for (const auto& listener : channel.listeners) names.push_back(listener->gameObject()->name());
        return names;
    }

    // A plain member and not a registry asset, so a new empty channel comes with each test's
    // fixture.
    BasicGameEvent basic;
};

TEST_F(ChannelsTest, RaiseCallsTheLatestRegisteredFirstAndAnEmptyChannelDoesNothing) {
    basic.Raise();
    EXPECT_TRUE(journal.empty());

    AddListener(basic, "A");
    AddListener(basic, "B");
    AddListener(basic, "C");
    basic.Raise();

    EXPECT_EQ(journal, (std::vector<std::string>{"C basic", "B basic", "A basic"}));
}

TEST_F(ChannelsTest, RegisteringTwiceKeepsOneEntryAndUnregisteringAStrangerChangesNothing) {
    GameEventListener* a = AddListener(basic, "A");
    GameEventListener* b = AddListener(basic, "B");
    // A second registration neither adds an entry nor moves A to the end: the list stays A, B.
    basic.RegisterListener(a);
    StringGameEvent other;
    GameEventListener* stranger = AddListener(other, "S");
    // The stranger is live on another channel and was never on this one, so nothing may be removed
    // here.
    basic.UnregisterListener(stranger);

    EXPECT_EQ(Registered(basic), (std::vector<std::string>{"A", "B"}));
    basic.UnregisterListener(b);
    EXPECT_EQ(Registered(basic), (std::vector<std::string>{"A"}));
}

TEST_F(ChannelsTest, AListenerIsRegisteredOnlyWhileLiveAndComesBackAtTheEnd) {
    GameEventListener* a = AddListener(basic, "A");
    AddListener(basic, "B");

    // Going inactive takes A off the list at once, with no Step needed before the raise.
    a->gameObject()->SetActive(false);
    basic.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"B basic"}));

    // Coming back is a new registration, so A goes behind B. The order changes from A, B to B, A,
    // and the next raise would call A first.
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Registered(basic), (std::vector<std::string>{"B", "A"}));

    // Disabling the component alone has the same effect as switching off its whole object.
    a->SetEnabled(false);
    EXPECT_EQ(Registered(basic), (std::vector<std::string>{"B"}));
    a->SetEnabled(true);
    host::Destroy(a->gameObject());
    // The list is read after a frame has passed, so the test does not fix whether the listener
    // leaves at Destroy or during the Step.
    Step();
    EXPECT_EQ(Registered(basic), (std::vector<std::string>{"B"}));
}

TEST_F(ChannelsTest, AListenerThatLeavesDuringARaiseSkipsNobodyAndCallsNobodyTwice) {
    AddListener(basic, "A");
    GameEventListener* b = AddListener(basic, "B");
    AddListener(basic, "C");
    // This runs after B's journal response, so B is recorded and then leaves in the middle of the
    // walk. The list shrinks from A, B, C to A, C and C moves from index 2 to 1; the walk must go
    // on to A without calling C again.
    b->basicResponse.Add([b] { b->gameObject()->SetActive(false); });

    basic.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"C basic", "B basic", "A basic"}));

    // The second raise shows that B really left and was not just passed over once.
    journal.clear();
    basic.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"C basic", "A basic"}));
}

TEST_F(ChannelsTest, AListenerRemovedByAnotherDuringARaiseIsNotCalled) {
    GameEventListener* a = AddListener(basic, "A");
    AddListener(basic, "B");
    GameEventListener* c = AddListener(basic, "C");
    // C registered last and is called first, so it removes A before A's turn. A raise that walked
    // a copy of the list without checking it again would still call A.
    c->basicResponse.Add([a] { a->gameObject()->SetActive(false); });

    basic.Raise();

    EXPECT_EQ(journal, (std::vector<std::string>{"C basic", "B basic"}));
}

TEST_F(ChannelsTest, AListenerRegisteredDuringARaiseWaitsForTheNextOne) {
    GameEventListener* a = AddListener(basic, "A");
    GameEventListener* d = AddListener(basic, "D");
    // D leaves the list again before the raise, so A is alone on it when the walk begins.
    d->gameObject()->SetActive(false);
    // D joins at the end while A is being called. The running raise ends with A, and the next one
    // starts with D because D is now the latest. Activating D a second time changes nothing.
    a->basicResponse.Add([d] { d->gameObject()->SetActive(true); });

    basic.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"A basic"}));

    journal.clear();
    basic.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"D basic", "A basic"}));
}

TEST_F(ChannelsTest, ANestedRaiseWalksTheWholeListBeforeTheOuterOneGoesOn) {
    AddListener(basic, "A");
    GameEventListener* b = AddListener(basic, "B");
    bool nested = false;
    // The outer raise calls B, which journals and then raises again; the inner raise journals B
    // and A, and then the outer one reaches A. That gives B, B, A, A. The flag stops the inner
    // call of B from raising a third time, which would recurse without end.
    b->basicResponse.Add([this, &nested] {
        if (nested) return;
        nested = true;
        basic.Raise();
    });

    basic.Raise();

    EXPECT_EQ(journal, (std::vector<std::string>{"B basic", "B basic", "A basic", "A basic"}));
}

TEST_F(ChannelsTest, AnUnloadedChannelForgetsItsListeners) {
    AddListener(basic, "A");
    // OnDisable is called directly to act out the unloading. The listener's object stays live, yet
    // the channel drops it, so the following raise reaches nobody.
    basic.OnDisable();
    basic.Raise();
    EXPECT_TRUE(basic.listeners.empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ChannelsTest, DebugMessageCountsTheReceivers) {
    struct Case {
        int listeners;
        std::string line;
    };
    // The singular "receiver" belongs to a count of exactly one; zero takes the plural like two.
    const Case cases[] = {{0, "Event 'Door' called with 0 receivers."},
                          {1, "Event 'Door' called with 1 receiver."},
                          {2, "Event 'Door' called with 2 receivers."}};
    for (const Case& c : cases) {
        // A new channel for each case starts the count at zero, whatever listeners earlier cases
        // left in the scene.
        BasicGameEvent channel;
        channel.SetName("Door");
        for (int i = 0; i < c.listeners; ++i) AddListener(channel, "L" + std::to_string(i));
        // Clearing here drops whatever the wiring logged, so the comparison below sees the output
        // of DebugMessage alone.
        log.Clear();
        channel.DebugMessage();
        EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{c.line}) << c.listeners;
    }
}

// What a scene may bind on each kind through a callback that names the channel asset.
TEST_F(ChannelsTest, EveryKindOffersItsBindableOperationsToCallbacks) {
    struct Case {
        std::unique_ptr<GameEvent> channel;
        host::OpValue payload;  // monostate: no Raise to bind
        std::string heard;
    };
    // FindAssetOp below looks in this same registry, so the story types have to be registered
    // before the first lookup.
    RegisterStoryTypes(host::Registry::Instance());
    // A default-constructed value, handed to DebugMessage and also to Raise on the basic and data
    // channels, whose responses are still expected to run.
    const host::OpValue none;
    Case cases[] = {
        {std::make_unique<BasicGameEvent>(), none, "tap basic"},
        {std::make_unique<StringGameEvent>(), std::string("hi"), "tap string hi"},
        {std::make_unique<IntGameEvent>(), 3, "tap int 3"},
        {std::make_unique<FloatGameEvent>(), 0.5f, "tap float 0.500000"},
        {std::make_unique<DataGameEvent>(), none, "tap data"},
        {std::make_unique<FloatArrayGameEvent>(), std::vector<float>{0.5f, 2},
         "tap floats 0.500000,2.000000"},
        {std::make_unique<IntArrayGameEvent>(), std::vector<int>{3, 4}, "tap ints 3,4"},
        {std::make_unique<SceneObjectGameEvent>(), Ref<SceneObject>(SceneObject::Create("Cat")),
         "tap object Cat"},
    };
    for (Case& c : cases) {
        // The operations are looked up and called through the base type, just as a callback that
        // knows an asset but not its class would do.
        GameEvent& channel = *c.channel;
        channel.SetName("Door");
        GameEventListener* listener = AddListener(channel, "tap");
        const host::Registry& registry = host::Registry::Instance();
        const host::Operation* debug = registry.FindAssetOp(channel, "DebugMessage");
        // A fatal check, because the pointer is followed right after it. A missing Raise is a
        // plain failure below, since the call there is guarded.
        ASSERT_NE(debug, nullptr) << typeid(channel).name();
        log.Clear();
        debug->call(channel, none);
        EXPECT_EQ(log.Texts(LogLevel::Info),
                  std::vector<std::string>{"Event 'Door' called with 1 receiver."});

        const host::Operation* raise = registry.FindAssetOp(channel, "Raise");
        EXPECT_EQ(raise != nullptr, !c.heard.empty()) << typeid(channel).name();
        // The DebugMessage call above ran with the listener attached, so the journal is emptied to
        // leave the Raise as the sole source of entries.
        journal.clear();
        if (raise) raise->call(channel, c.payload);
        EXPECT_EQ(journal, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard})
            << typeid(channel).name();
        // The listener goes while its channel still exists, as the channel belongs to the cases
        // array and outlives the loop.
        host::Destroy(listener->gameObject());
        Step();
    }
}

// A scene's callback raises a list or a scene object written in the file.
TEST_F(ChannelsTest, AnAuthoredCallbackRaisesListsAndSceneObjects) {
    RegisterStoryTypes(host::Registry::Instance());
    // Name and id are set before the channel is moved into the registry, because the JSON below
    // finds the channels by these names. The result keeps the concrete type, so go->Raise() needs
    // no cast.
    auto add = [](auto channel, const char* name, int id) {
        channel->SetName(name);
        channel->SetInstanceID(id);
        return host::AssetRegistry::Instance().Add(std::move(channel));
    };
    auto* go = add(std::make_unique<BasicGameEvent>(), "Go", 901);
    auto* levels = add(std::make_unique<FloatArrayGameEvent>(), "Levels", 902);
    auto* counts = add(std::make_unique<IntArrayGameEvent>(), "Counts", 903);
    auto* picked = add(std::make_unique<SceneObjectGameEvent>(), "Picked", 904);
    // The form of "arg" follows the channel's payload: number lists for Levels and Counts, an
    // object path for Picked. Room/Cat names a child of the very tree being built, and the integer
    // 2 in the float list is heard as 2.000000.
    auto node = host::ParseJson(R"({"name": "Room", "components": [
        {"type": "GameEventListener", "fields": {"gameEvent": {"asset": "Go"}, "basicResponse": [
            {"asset": "Levels", "call": "Raise", "arg": [0.5, 2]},
            {"asset": "Counts", "call": "Raise", "arg": [3, 4]},
            {"asset": "Picked", "call": "Raise", "arg": {"object": "Room/Cat"}}]}}],
        "children": [{"name": "Cat"}]})");
    ASSERT_TRUE(node);
    host::SceneBuilder builder;
    // Build takes a span of roots, and this one covers the single parsed node in place. The
    // assertion on node above must pass first, since an empty result cannot be dereferenced.
    ASSERT_TRUE(builder.Build(std::span<const host::Json>(&*node, 1))) << builder.error();
    engine.ActiveScene().Add(std::move(builder.TakeRoots().front()));
    Step();
    // The explicit base type lets three different channel classes share one list. These listeners
    // are wired before Go is raised, so they hear what the authored callbacks send.
    for (GameEvent* channel : std::initializer_list<GameEvent*>{levels, counts, picked})
        AddListener(*channel, "heard");

    // One raise of Go runs the three authored callbacks in the order they are written, which sets
    // the order of the journal lines.
    go->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"heard floats 0.500000,2.000000", "heard ints 3,4",
                                                 "heard object Cat"}));
}

// Each kind of channel reaches only the response of its own payload type.
struct PayloadCase {
    // Used as the failure message, so a failing row can be told from the others.
    std::string kind;
    std::function<std::unique_ptr<GameEvent>()> make;
    // The row's raise casts the channel down to a concrete class with static_cast, which checks
    // nothing at run time. It must name the same class as the row's make, or the behaviour is
    // undefined.
    std::function<void(GameEvent&, SceneObject* cat)> raise;
    std::string expected;
};

// Gives the concrete channels one function signature, returning the base pointer that
// PayloadCase::make expects.
template <class T>
std::unique_ptr<GameEvent> Make() {
    return std::make_unique<T>();
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PayloadCase>& PayloadCases() {
    static const std::vector<PayloadCase> cases = {
        {"basic", Make<BasicGameEvent>,
         [](GameEvent& c, SceneObject*) { static_cast<BasicGameEvent&>(c).Raise(); }, "L basic"},
        {"string", Make<StringGameEvent>,
         [](GameEvent& c, SceneObject*) { static_cast<StringGameEvent&>(c).Raise("interactWith_cat"); },
         "L string interactWith_cat"},
        {"int", Make<IntGameEvent>,
         [](GameEvent& c, SceneObject*) { static_cast<IntGameEvent&>(c).Raise(-7); }, "L int -7"},
        {"float", Make<FloatGameEvent>,
         [](GameEvent& c, SceneObject*) { static_cast<FloatGameEvent&>(c).Raise(0.5f); }, "L float 0.500000"},
        {"float array", Make<FloatArrayGameEvent>,
         [](GameEvent& c, SceneObject*) {
             static_cast<FloatArrayGameEvent&>(c).Raise({1.5f, 2});
         },
         "L floats 1.500000,2.000000"},
        {"int array", Make<IntArrayGameEvent>,
         [](GameEvent& c, SceneObject*) {
             static_cast<IntArrayGameEvent&>(c).Raise({3, 1, 4});
         },
         "L ints 3,1,4"},
        {"scene object", Make<SceneObjectGameEvent>,
         [](GameEvent& c, SceneObject* cat) { static_cast<SceneObjectGameEvent&>(c).Raise(cat); },
         "L object Cat"},
        {"data", Make<DataGameEvent>,
         [](GameEvent& c, SceneObject*) { static_cast<DataGameEvent&>(c).Raise(EventData{}); }, "L data"},
    };
    return cases;
}

TEST_F(ChannelsTest, EachKindRunsOnlyTheResponseOfItsPayload) {
    // Made once outside the loop, so the same object is still there for the scene object row after
    // the Steps of earlier rows.
    SceneObject* cat = SceneObject::Create("Cat");
    for (const PayloadCase& c : PayloadCases()) {
        std::unique_ptr<GameEvent> channel = c.make();
        GameEventListener* listener = AddListener(*channel, "L");
        journal.clear();
        c.raise(*channel, cat);
        // The listener has a response for each payload kind, so a journal of exactly one line also
        // proves that the other responses stayed silent.
        EXPECT_EQ(journal, std::vector<std::string>{c.expected}) << c.kind;
        host::Destroy(listener->gameObject());
        Step();
    }
}

TEST_F(ChannelsTest, AStringChannelDoesNotRunTheBasicResponse) {
    StringGameEvent channel;
    GameEventListener* listener = AddListener(channel, "L");
    // With the string response emptied, the basic response is still wired and would journal "L
    // basic". An empty journal therefore means that a string channel does not fall back to it.
    listener->stringResponse.Clear();

    channel.Raise("dialogClick");

    EXPECT_TRUE(journal.empty());
}

TEST_F(ChannelsTest, AListenerWithoutAChannelWarnsAndHearsNothing) {
    SceneObject* object = SceneObject::Create("Deaf");
    // The object is active from its creation, so the component goes live inside this call with no
    // gameEvent set, and the warning is there without a Step.
    object->AddComponent<GameEventListener>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameEventListener without a gameEvent on Deaf"));
}

// Adds raiser components to the channel fixture, wired while inactive in the same way as the
// listeners.
class RaisersTest : public ChannelsTest {
  protected:
    // T has to be written at the call, because it cannot be deduced from a lambda passed as a
    // std::function. The wire callback sets the fields before the raiser goes live.
    template <class T>
    T* AddRaiser(const std::function<void(T&)>& wire) {
        SceneObject* object = SceneObject::Create("Raiser");
        object->SetActive(false);
        T* raiser = object->AddComponent<T>();
        wire(*raiser);
        object->SetActive(true);
        return raiser;
    }
};

TEST_F(RaisersTest, GameEventRaiserRaisesItsChannel) {
    AddListener(basic, "A");
    auto* raiser = AddRaiser<GameEventRaiser>([this](GameEventRaiser& r) { r.gameEvent = &basic; });
    raiser->RaiseEvent();
    EXPECT_EQ(journal, (std::vector<std::string>{"A basic"}));
}

TEST_F(RaisersTest, MultipleEventRaiserRaisesInArrayOrderAndAnEmptyArrayNothing) {
    BasicGameEvent second;
    AddListener(basic, "First");
    AddListener(second, "Second");
    auto* raiser = AddRaiser<MultipleEventRaiser>([&](MultipleEventRaiser& r) {
        // The array order is the opposite of the order in which the listeners were made, so the
        // expected journal can only come from the array.
        r.gameEvents = {&second, &basic};
    });
    // Nothing is wired here: gameEvents keeps its default and raising it must be harmless.
    auto* empty = AddRaiser<MultipleEventRaiser>([](MultipleEventRaiser&) {});

    empty->RaiseEvents();
    EXPECT_TRUE(journal.empty());
    raiser->RaiseEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Second basic", "First basic"}));
}

}  // namespace
