/*
 * Checks the helpers that reparent objects, list or look up children and copy a placement from one
 * object to another. They come in two forms, one taking transforms and one taking scene objects,
 * and the tests mix both on the same parent and child. Reparenting keeps the world placement first
 * and then applies whatever local position, rotation or static flag the chosen overload takes.
 */
#include <gtest/gtest.h>

#include "vector_expect.h"

#include "host/engine.h"
#include "runtime/transform_extensions.h"
#include "support/engine_fixture.h"

using host::Quaternion;
using host::SceneObject;
using host::Vector3;
using testsupport::EngineTest;
namespace SceneObjectExtensions = Corvane::Quorbit::SceneObjectExtensions;

using runtimetest::ExpectNear;

namespace {

class TransformExtensionsTest : public EngineTest {
  protected:
    // The members below are initialized before this body runs, so both objects exist by the time
    // they are placed.
    TransformExtensionsTest() {
        parent->transform().localPosition = {10, 0, 0};
        child->transform().localPosition = {1, 2, 3};
    }
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child");
};

TEST_F(TransformExtensionsTest, MakeChildOfKeepsTheWorldPlacementThenAppliesTheOptions) {
    TransformExtensions::MakeChildOf(child->transform(), parent);
    EXPECT_EQ(child->parent(), parent);
    // The parent sits at x = 10, so an unchanged world position means the local one was rewritten,
    // to (-9, 2, 3).
    ExpectNear(child->transform().position(), {1, 2, 3});

    // The given position is local to the parent: (0, 1, 0) under (10, 0, 0) lands at (10, 1, 0) in
    // the world.
    TransformExtensions::MakeChildOf(child->transform(), &parent->transform(), Vector3{0, 1, 0},
                                     Quaternion::Euler(0, 90, 0), true);
    ExpectNear(child->transform().position(), {10, 1, 0});
    EXPECT_EQ(child->transform().localRotation, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(child->isStatic);
}

TEST_F(TransformExtensionsTest, FormsWithoutTheStaticFlagClearIt) {
    child->isStatic = true;
    // An overload without the flag writes false instead of leaving the old value, so a caller that
    // wants a static child must pass true each time.
    TransformExtensions::MakeChildOf(child->transform(), parent, Quaternion::identity());
    EXPECT_FALSE(child->isStatic);
    child->isStatic = true;
    SceneObjectExtensions::MakeChildOf(*child, parent);
    EXPECT_FALSE(child->isStatic);
    SceneObjectExtensions::MakeChildOf(*child, &parent->transform(), Vector3{5, 5, 5}, true);
    EXPECT_TRUE(child->isStatic);
    EXPECT_EQ(child->transform().localPosition, (Vector3{5, 5, 5}));
}

TEST_F(TransformExtensionsTest, MakeChildOfNoParentMakesARoot) {
    SceneObjectExtensions::MakeChildOf(*child, parent);
    // The cast picks an overload, since a bare nullptr would fit both the scene object and the
    // transform parameter.
    TransformExtensions::MakeChildOf(child->transform(), static_cast<SceneObject*>(nullptr));
    EXPECT_EQ(child->parent(), nullptr);
    // Going under the parent and back out keeps the world position both times, so the child ends
    // where it began.
    ExpectNear(child->transform().position(), {1, 2, 3});
}

TEST_F(TransformExtensionsTest, ChildrenInOrderAndLookupByExactName) {
    // Two children share a name and the third differs only in case, so the lookups show that the
    // first match wins, that case counts and that a prefix such as "Twi" finds nothing.
    SceneObject* first = SceneObject::Create("Twin", parent);
    SceneObject* second = SceneObject::Create("Twin", parent);
    SceneObject* other = SceneObject::Create("twin", parent);
    EXPECT_EQ(
        TransformExtensions::GetChildren(parent->transform()),
        (std::vector<host::Transform*>{&first->transform(), &second->transform(), &other->transform()}));
    EXPECT_EQ(SceneObjectExtensions::GetChildSceneObjects(*parent),
              (std::vector<SceneObject*>{first, second, other}));
    EXPECT_EQ(SceneObjectExtensions::GetChildren(*parent).size(), 3u);
    EXPECT_EQ(TransformExtensions::GetChild(parent->transform(), "Twin"), &first->transform());
    EXPECT_EQ(TransformExtensions::GetChild(parent->transform(), "Nobody"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetChildSceneObject(*parent, "twin"), other);
    EXPECT_EQ(SceneObjectExtensions::GetChildSceneObject(*parent, "Twi"), nullptr);
}

TEST_F(TransformExtensionsTest, CopyTakesTheOtherPlacementAndStaysUnderItsParent) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->transform().localPosition = {0, 0, 5};
    holder->transform().localScale = {2, 2, 2};
    SceneObject* mover = SceneObject::Create("Mover", holder);
    SceneObject* model = SceneObject::Create("Model", parent);
    model->transform().localPosition = {1, 1, 1};
    model->transform().localRotation = Quaternion::Euler(0, 0, 90);
    model->transform().localScale = {3, 3, 3};

    // The copy is made in world space. The model stands at (11, 1, 1), and the mover's holder is
    // offset and doubled in size, so simply copying the local values would put the mover in the
    // wrong place.
    TransformExtensions::Copy(mover->transform(), model->transform());
    EXPECT_EQ(mover->parent(), holder);
    ExpectNear(mover->transform().position(), model->transform().position());
    ExpectNear(mover->transform().localScale, {1.5f, 1.5f, 1.5f});  // 3 in the world, under a 2
}

}  // namespace
