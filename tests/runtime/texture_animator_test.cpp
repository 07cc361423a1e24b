/*
 * Checks how an animator steps through sprites and textures: looping, holding or destroying at the
 * end, stopping, swapping frames and randomized waits. Make configures an animator and activates
 * its object, which starts playback, and Shown records the sprite name after each engine frame.
 * Because the first engine frame after activation starts the play over, the first picture is seen
 * both on activation and after that frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "host/engine.h"
#include "host/random.h"
#include "host/render/renderer.h"
#include "host/ui/graphic.h"
#include "runtime/texture_animator.h"

using host::SceneObject;
using Names = std::vector<std::string>;

namespace {

// An animator on an image under a holder object, with four frames, at 8 frames a second stepped
// at 1/8 s, so that every frame of the animation lasts exactly one engine frame.
class TextureAnimatorTest : public runtimetest::ContentTest {
  protected:
    // An eighth of a second is exact in binary, so summed frame times carry no rounding error that
    // could shift a change by a frame.
    static constexpr float kFrame = 0.125f;

    TextureAnimator* Make(bool stopOnEnd, bool killOnEnd, float fps = 8, bool randomize = false) {
        // The object stays inactive while its fields are filled in, so that playback begins with
        // the frames and options already set.
        animated->SetActive(false);
        image = animated->AddComponent<host::Image>();
        animator = animated->AddComponent<TextureAnimator>();
        animator->isPlaying = true;
        animator->fps = fps;
        animator->randomize = randomize;
        animator->spriteFrames = frames;
        animator->useThisStopOnEnd = stopOnEnd;
        animator->killOnEnd = killOnEnd;
        animated->SetActive(true);  // plays at once
        return animator;
    }

    // The frame the image shows after each of `count` engine frames.
    Names Shown(int count, float dt = kFrame) {
        Names shown;
        for (int i = 0; i < count; ++i) {
            Step(1, dt);
            shown.push_back(image->sprite.name());
        }
        return shown;
    }

    std::vector<host::Sprite> frames{Picture("f0"), Picture("f1"), Picture("f2"), Picture("f3")};
    // The holder is declared before the animated object because members are initialized in
    // declaration order and the second needs the first as its parent.
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* animated = SceneObject::Create("Animated", holder);
    host::Image* image = nullptr;
    TextureAnimator* animator = nullptr;
};

TEST_F(TextureAnimatorTest, LoopsThroughItsFramesFromItsFirstFrame) {
    Make(false, false);
    EXPECT_EQ(image->sprite.name(), "f0") << "shown as soon as it is enabled";
    EXPECT_EQ(Shown(6), (Names{"f0", "f1", "f2", "f3", "f0", "f1"}));
}

TEST_F(TextureAnimatorTest, StopOnEndHoldsTheLastFrame) {
    Make(true, false);
    // Frame 4 reaches f3 and later frames repeat it; isPlaying stays true although the picture no
    // longer changes.
    EXPECT_EQ(Shown(7), (Names{"f0", "f1", "f2", "f3", "f3", "f3", "f3"}));
    EXPECT_TRUE(animator->isPlaying);
}

TEST_F(TextureAnimatorTest, KillOnEndDestroysTheParentOneFrameTimeAfterTheLastFrame) {
    Make(true, true);
    // The reference turns empty once its object is destroyed, so it can be tested afterwards where
    // the raw pointer could not be used.
    host::Ref<SceneObject> parent = holder;
    EXPECT_EQ(Shown(4), (Names{"f0", "f1", "f2", "f3"}));
    EXPECT_TRUE(parent);
    Step(1, kFrame);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureAnimatorTest, StopHoldsTheCurrentFrameAndPlayStartsOver) {
    Make(false, false);
    Shown(2);
    animator->Stop();
    EXPECT_EQ(Shown(3), (Names{"f1", "f1", "f1"}));
    animator->Play(false);
    EXPECT_EQ(image->sprite.name(), "f0");
    // Unlike the play begun on activation, this one is not started over by the next engine frame,
    // so f1 follows at once.
    EXPECT_EQ(Shown(2), (Names{"f1", "f2"}));
}

TEST_F(TextureAnimatorTest, NewFramesStartOverButTheSameFramesChangeNothing) {
    Make(false, false);
    Shown(3);
    animator->SetTextureFrames(frames, true);
    // Three engine frames have shown f0, f1 and f2, so the index is 2, and passing an equal set
    // leaves it there.
    EXPECT_EQ(animator->frameIndex(), 2);
    animator->SetTextureFrames(std::vector<host::Sprite>{frames[3], frames[2]}, false);
    EXPECT_EQ(animator->frameIndex(), 0);
    // The new set starts at index 0 with f3, so the next frame shows f2 and the one after wraps
    // round to f3.
    EXPECT_EQ(Shown(2), (Names{"f2", "f3"}));
}

TEST_F(TextureAnimatorTest, WithBothArraysTheIndexMovesOncePerArray) {
    auto* mesh = animated->AddComponent<host::MeshRenderer>();
    Make(false, false);
    animator->textureFrames = {frames[0].texture(), frames[1].texture(), frames[2].texture(),
                               frames[3].texture()};
    animator->Play(false);
    // Sprites and textures share one index and each array moves it on by one, so a tick advances
    // it by two: 0, 2, then back to 0 in a set of four.
    EXPECT_EQ(Shown(4), (Names{"f0", "f2", "f0", "f2"}));
    EXPECT_EQ(mesh->material.mainTexture.name(), "f2");
}

TEST_F(TextureAnimatorTest, AnIndexBeyondAShortArrayShowsNothingFromIt) {
    auto* mesh = animated->AddComponent<host::MeshRenderer>();
    Make(false, false);
    animator->textureFrames = {frames[0].texture()};
    // The only texture belongs to index 0, so the mesh keeps f0 while the index moves past the end
    // of that array.
    EXPECT_EQ(Shown(3), (Names{"f0", "f1", "f1"}));
    EXPECT_EQ(mesh->material.mainTexture.name(), "f0");
}

// With randomize at 10 frames a second each wait is 1/9, 1/10 or 1/11 s, drawn from the shared
// generator: at 1/1024 s frames, 114, 103 or 94 frames.
TEST_F(TextureAnimatorTest, RandomizedWaitsFollowTheDraws) {
    host::Random::InitState(11);
    Make(false, false, 10, true);  // the first draw, for a play that the first frame starts over

    std::vector<int> intervals;
    std::string last = image->sprite.name();
    // Counts engine frames since the last visible change; the restart on frame 1 shows the same
    // picture again and so does not count as one.
    int since = 0;
    while (intervals.size() < 12) {
        Step(1, 1.0f / 1024);
        ++since;
        if (image->sprite.name() != last) {
            intervals.push_back(since);
            last = image->sprite.name();
            since = 0;
        }
    }
    // A separate generator with the same seed replays the animator's draws, and the first is
    // thrown away because it belonged to the play that was started over.
    host::Rng draws(11);
    draws.Range(-1, 2);
    // Indexed by draw + 1: a draw of -1 gives 1/9 s, or 1024 / 9 = 113.8 frames, rounded up to
    // 114; 0 gives 103 and 1 gives 94.
    const int framesFor[] = {114, 103, 94};
    std::vector<int> expected;
    for (size_t i = 0; i < intervals.size(); ++i) expected.push_back(framesFor[draws.Range(-1, 2) + 1]);
    expected.front() += 1;  // the first wait starts on frame 1, where the animator starts over
    EXPECT_EQ(intervals, expected);
    // The first entry is left out because the extra frame added above would put a fourth value in
    // the set.
    EXPECT_EQ(std::set<int>(expected.begin() + 1, expected.end()), (std::set<int>{94, 103, 114}))
        << "every wait occurs";
}

}  // namespace
