/*
 * Pins down how scene objects and their components live: the order of their callbacks, deferred
 * destruction, references that turn empty, hierarchy lookups and transforms. Recorder components
 * write tagged callback names into a shared journal, and a call to Step runs a frame, so comparing
 * the journal after chosen steps shows which callbacks ran and in what order. Changes made between
 * steps matter, as some take effect at once and others at the end of the frame.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "support/engine_fixture.h"

using host::Ref;
using host::SceneObject;
using host::Vector3;
using testsupport::EngineTest;
using testsupport::Recorder;

namespace {

class ObjectModelTest : public EngineTest {
  protected:
    // The object takes ownership of the component; the returned pointer is for looking at it and
    // goes stale once the component is destroyed.
    Recorder* Add(SceneObject* object, const std::string& tag) {
        // Set the journal before Awake runs: build the component detached, then attach it.
        auto recorder = std::make_unique<Recorder>();
        recorder->journal = &journal;
        recorder->tag = tag;
        return static_cast<Recorder*>(object->AddComponent(std::move(recorder)));
    }
};

TEST_F(ObjectModelTest, RefReadsEmptyOnceTargetIsDestroyedAtEndOfFrame) {
    SceneObject* object = SceneObject::Create("Lamp");
    Ref<SceneObject> ref = object;
    Ref<Recorder> component = Add(object, "a");
    host::Destroy(object);
    EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(engine.FindObject("Lamp"), nullptr);
}

// The second object may get the place the first one left, and a reference that checked just the
// place would then point to the wrong object.
TEST_F(ObjectModelTest, RefToReusedSlotStaysEmpty) {
    Ref<SceneObject> stale;
    {
        auto object = std::make_unique<SceneObject>("Old");
        stale = object.get();
    }
    auto fresh = std::make_unique<SceneObject>("New");
    EXPECT_FALSE(stale);
    EXPECT_EQ(Ref<SceneObject>(fresh.get())->name(), "New");
}

TEST_F(ObjectModelTest, LifecycleOrderAcrossFramesAndDestruction) {
    SceneObject* object = SceneObject::Create("Thing");
    Add(object, "a");
    Add(object, "b");
    Step();
    host::Destroy(object);
    Step();
    // Awake and OnEnable run in pairs as each component is attached, while Start and Update each
    // go through both components before the next phase. Destruction likewise finishes both
    // OnDisable calls before the first OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                 "b.Start", "a.Update", "b.Update", "a.OnDisable",
                                                 "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(ObjectModelTest, MarkedObjectGetsNoUpdateAndChildrenGoFirst) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    Add(parent, "p");
    Add(child, "c");
    Step();
    // Leaves out the first frame's entries, so an Update of a marked object would show up in the
    // comparison below.
    journal.clear();
    host::Destroy(parent);
    Step();
    // The child completes both of its callbacks before the parent's first one, although just the
    // parent was marked.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(ObjectModelTest, InactiveObjectDefersAwakeUntilActivated) {
    SceneObject* object = SceneObject::Create("Hidden");
    // Must come before the component is attached, since attaching to an active object runs Awake
    // straight away.
    object->SetActive(false);
    Add(object, "a");
    Step();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    Step();
    // No Step follows, so the OnDisable expected below has to run inside this call.
    object->SetActive(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
}

TEST_F(ObjectModelTest, DisabledComponentIsAwakeButNotLive) {
    SceneObject* object = SceneObject::Create("Obj");
    Recorder* recorder = Add(object, "a");
    // Awake and OnEnable have already run by now. Disabling adds OnDisable at once, and the next
    // frame gives neither Start nor Update; both wait for the frame after it is enabled again.
    recorder->SetEnabled(false);
    Step();
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                                 "a.Start", "a.Update"}));
}

TEST_F(ObjectModelTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : host::Component {
        // A local struct cannot reach the fixture's members, so it gets the journal through a
        // pointer.
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would create another object and add its Awake
            // and OnEnable to the journal.
            if (spawned) return;
            spawned = true;
            auto recorder = std::make_unique<Recorder>();
            recorder->journal = journal;
            recorder->tag = "n";
            SceneObject::Create("New")->AddComponent(std::move(recorder));
        }
    };
    auto spawner = std::make_unique<Spawner>();
    spawner->journal = &journal;
    SceneObject::Create("Spawner")->AddComponent(std::move(spawner));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start", "n.Update"}));
}

TEST_F(ObjectModelTest, ReparentingKeepsWorldPlacement) {
    SceneObject* a = SceneObject::Create("A");
    a->transform().localPosition = {10, 0, 0};
    a->transform().localScale = {2, 2, 2};
    SceneObject* b = SceneObject::Create("B");
    b->transform().localPosition = {14, 4, 0};
    b->SetParent(a);
    // World placement is kept by undoing the parent's: (14 - 10) / 2 = 2 and (4 - 0) / 2 = 2, and
    // the scale becomes 1 / 2 = 0.5. These values are exact in binary, so plain equality works.
    EXPECT_EQ(b->transform().localPosition, (Vector3{2, 2, 0}));
    EXPECT_EQ(b->transform().position(), (Vector3{14, 4, 0}));
    EXPECT_EQ(b->transform().localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    // With false the local values stay as they are, so without a parent the local (2, 2, 0)
    // becomes the world position.
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->transform().position(), (Vector3{2, 2, 0}));
}

TEST_F(ObjectModelTest, RotationAppliesToChildWorldPosition) {
    SceneObject* a = SceneObject::Create("A");
    // A quarter turn about z carries the child's local (1, 0, 0) to (0, 1, 0); the sine and cosine
    // are rounded, hence the tolerance below.
    a->transform().localRotation = host::Quaternion::Euler(0, 0, 90);
    SceneObject* b = SceneObject::Create("B", a);
    b->transform().localPosition = {1, 0, 0};
    Vector3 world = b->transform().position();
    EXPECT_NEAR(world.x, 0, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
}

TEST_F(ObjectModelTest, LookupsFollowHierarchyOrderAndActiveSwitches) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* first = SceneObject::Create("First", root);
    SceneObject* second = SceneObject::Create("Second", root);
    Recorder* r1 = Add(first, "1");
    Recorder* r2 = Add(second, "2");
    // Attached last but listed first below, which shows that results follow the hierarchy and not
    // the order of attaching.
    Recorder* r0 = Add(root, "0");
    EXPECT_EQ(engine.FindComponents<Recorder>(), (std::vector<Recorder*>{r0, r1, r2}));
    second->SetActive(false);
    EXPECT_EQ(engine.FindComponents<Recorder>(), (std::vector<Recorder*>{r0, r1}));
    // Passing true includes components on inactive objects, so r2 is back in the list.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{r0, r1, r2}));
    EXPECT_EQ(engine.FindObject("Root/Second"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(engine.FindObject("First"), first);
    // Unlike the engine's search, looking among an object's children finds inactive ones too.
    EXPECT_EQ(root->Find("Second"), second);
    EXPECT_EQ(second->Path(), "Root/Second");
    EXPECT_EQ(r2->GetComponent<Recorder>(), r2);
    // The search begins at the object itself, so its own r2 is found before the root's r0.
    EXPECT_EQ(second->GetComponentInParent<Recorder>(), r2);
}

TEST_F(ObjectModelTest, SurvivorsStayWhenTheirSceneIsUnloaded) {
    host::Scene& scene = engine.CreateScene("Room");
    // New objects go to the active scene, so without this call Temp would not belong to the scene
    // being unloaded.
    engine.SetActiveScene(scene);
    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    Ref<SceneObject> temp = SceneObject::Create("Temp");
    engine.UnloadScene(scene);
    // No Step is needed: unloading destroys the scene's objects at once, unlike host::Destroy.
    EXPECT_FALSE(temp);
    EXPECT_EQ(engine.FindObject("Keeper"), keeper);
    EXPECT_TRUE(keeper->survivesSceneChanges());
}

TEST_F(ObjectModelTest, DelayedDestroyWaitsForGameTime) {
    Ref<SceneObject> object = SceneObject::Create("Soon");
    engine.Destroy(object.get(), 0.25f);
    // The test depends on the fixture's frame length: the delay of 0.25 must still be running
    // after two frames and be over by the end of the third.
    Step(2);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(ObjectModelTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject* object = SceneObject::Create("Obj");
    Recorder* a = Add(object, "a");
    Add(object, "b");
    // Marked before its first frame, so the component has been woken but must go without ever
    // getting an Update.
    host::Destroy(a);
    Step();
    // Stops here if the count is wrong; the journal checks below make sense only once the
    // component is gone.
    ASSERT_EQ(object->components().size(), 1u);
    EXPECT_EQ(journal.front(), "a.Awake");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "a.Update"), journal.end());
}

}  // namespace
