/*
 * Exercises the registry that maps names to component and asset types, and SendMessage, which
 * calls registered operations by name. The fixture's base registers the test types before a test
 * body runs, so the tests look up entries that are already there. Operation tests build an object
 * with Counter components, send a message and read the effect from the counter's fields.
 */
#include "host/registry.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

using host::Registry;
using host::SceneObject;
using scenetest::Counter;
using scenetest::Plain;
using scenetest::Probe;

class RegistryTest : public scenetest::SceneFileTest {
  protected:
    // One registry serves the whole process, so types registered by one test are still there in
    // the next.
    Registry& registry = Registry::Instance();
};

TEST_F(RegistryTest, TypesAreFoundAndMadeByName) {
    const host::ComponentType* type = registry.Find("Counter");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name(), "Counter");
    // Lookup by name and lookup by C++ type must lead to the same entry, hence the comparison of
    // addresses.
    EXPECT_EQ(registry.TypeOf(typeid(Counter)), type);
    EXPECT_NE(dynamic_cast<Counter*>(type->Create().get()), nullptr);
    EXPECT_NE(dynamic_cast<Plain*>(registry.Create("Plain").get()), nullptr);

    EXPECT_EQ(registry.Find("Nobody"), nullptr);
    EXPECT_EQ(registry.Create("Nobody"), nullptr);
}

TEST_F(RegistryTest, TypeNameIsTheRegisteredName) {
    // This class is left out of the registry on purpose: its TypeName falls back to the name of
    // the base.
    class Unregistered : public host::Component {};
    SceneObject* object = SceneObject::Create("Thing");
    EXPECT_EQ(object->AddComponent<Probe>()->TypeName(), "Probe");
    EXPECT_EQ(object->AddComponent<Unregistered>()->TypeName(), "Component");
}

TEST_F(RegistryTest, RegisteringAgainKeepsTheEntryAndItsOperations) {
    // The second registration names no operations, yet Bump must still be found. The fixture
    // relies on this, since it registers the same types again for each test.
    host::ComponentType& first = registry.Component<Counter>("Counter");
    EXPECT_EQ(&first, registry.Find("Counter"));
    EXPECT_NE(first.FindOp("Bump"), nullptr);
    EXPECT_EQ(first.FindOp("Explode"), nullptr);
}

TEST_F(RegistryTest, SendMessageCallsTheOperationOnEveryComponentThatHasIt) {
    SceneObject* object = SceneObject::Create("Thing");
    auto* first = object->AddComponent<Counter>();
    // The Probe between the two counters has no operations, so the message must pass over it and
    // still reach the second counter.
    object->AddComponent<Probe>();
    auto* second = object->AddComponent<Counter>();

    host::SendMessage(*object, "Bump");
    EXPECT_EQ(first->total, 1);
    EXPECT_EQ(second->total, 1);

    // A message that nobody handles is no error and leaves the log without one.
    host::SendMessage(*object, "Explode");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RegistryTest, SendMessageWithAnArgumentMatchesTheOperationsKind) {
    struct Case {
        const char* op;
        host::OpValue arg;
        int total;
        std::string text;
        bool flag;
        float ratio;
    };
    // Each row gives the full state of a new Counter after one message. A string literal has to
    // arrive as text, although a pointer could also convert to bool. Kinds are matched without
    // conversion: the text "5" doesn't become the number 5 for Add, nor does 3 become text for
    // SetText.
    const Case cases[] = {
        {"Add", 5, 5, "", false, 0},
        {"SetText", std::string("hi"), 0, "hi", false, 0},
        {"SetText", "literal", 0, "literal", false, 0},
        {"SetFlag", true, 0, "", true, 0},
        {"SetRatio", 0.5f, 0, "", false, 0.5f},
        // An operation without an argument ignores the one sent.
        {"Bump", 7, 1, "", false, 0},
        // One of another kind is not called.
        {"Add", std::string("5"), 0, "", false, 0},
        {"SetText", 3, 0, "", false, 0},
        // Without an argument, only operations that take none are called.
        {"Add", {}, 0, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " with kind " + std::to_string(c.arg.index()));
        // A new object per case keeps totals from carrying over to the next row.
        SceneObject* object = SceneObject::Create("Thing");
        auto* counter = object->AddComponent<Counter>();
        host::SendMessage(*object, c.op, c.arg);
        EXPECT_EQ(counter->total, c.total);
        EXPECT_EQ(counter->text, c.text);
        EXPECT_EQ(counter->flag, c.flag);
        EXPECT_EQ(counter->ratio, c.ratio);
    }
}

TEST_F(RegistryTest, SendMessageSkipsComponentsOnTheirWayOut) {
    SceneObject* object = SceneObject::Create("Thing");
    auto* doomed = object->AddComponent<Counter>();
    auto* kept = object->AddComponent<Counter>();
    // Destroy takes effect later: the component can still be read below, but messages already pass
    // it by.
    host::Destroy(doomed);
    host::SendMessage(*object, "Bump");
    EXPECT_EQ(doomed->total, 0);
    EXPECT_EQ(kept->total, 1);
}

TEST_F(RegistryTest, AssetTypesAreLoadedByTheAssetRegistry) {
    // The "type" entry selects the registered asset type, and "fields" is read through
    // Note::Fields. LoadFolder returns how many assets it loaded.
    Write("assets/Hello", R"({"type": "Note", "name": "Hello", "instanceID": 71, "fields": {"text": "hi"}})");
    host::AssetRegistry& assets = host::AssetRegistry::Instance();
    EXPECT_EQ(assets.LoadFolder(host::Resources::Root() + "/assets"), 1);
    ASSERT_NE(assets.Find<scenetest::Note>("Hello"), nullptr);
    EXPECT_EQ(assets.Find<scenetest::Note>("Hello")->text, "hi");
}

}  // namespace
