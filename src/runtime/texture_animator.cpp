/*
 * Plays frames through a chain of short routines: each ShowFrames run shows one frame, waits,
 * moves the index and starts its own successor. The newest handle sits in routine_, which Restart,
 * Play and Stop use to end the chain, so Play never leaves two running. The texture and sprite
 * arrays share the single index_.
 */
#include "runtime/texture_animator.h"

#include "host/engine.h"
#include "host/random.h"

namespace {

// An index the arrays do not cover shows nothing from that array.
template <class T>
const T* At(const std::vector<T>& frames, int index) {
    return index >= 0 && index < static_cast<int>(frames.size()) ? &frames[index] : nullptr;
}

}  // namespace

void TextureAnimator::Restart() {
    StopRoutine(routine_);
    meshRenderer_ = GetComponent<host::MeshRenderer>();
    spriteRenderer_ = GetComponent<host::SpriteRenderer>();
    image_ = GetComponent<host::Image>();
    if (isPlaying) Play(useThisStopOnEnd);
}

void TextureAnimator::Update() {
    // Catches isPlaying being set directly as a field before Play has ever run; after the first
    // Play, everStarted_ keeps this from starting a chain.
    if (isPlaying && !everStarted_) Play(useThisStopOnEnd);
}

void TextureAnimator::Play(bool stopAtEnd) {
    isPlaying = true;
    stopOnEnd = stopAtEnd;
    StopRoutine(routine_);
    index_ = 0;
    everStarted_ = true;
    routine_ = StartRoutine(ShowFrames());
}

void TextureAnimator::Stop() {
    isPlaying = false;
    StopRoutine(routine_);
}

void TextureAnimator::SetTextureFrames(const std::vector<host::Texture>& newFrames, bool) {
    // An equal list leaves index_ alone, so passing the same frames repeatedly does not hold the
    // animation at its start.
    if (newFrames == textureFrames) return;
    textureFrames = newFrames;
    index_ = 0;
}

void TextureAnimator::SetTextureFrames(const std::vector<host::Sprite>& newFrames, bool) {
    if (newFrames == spriteFrames) return;
    spriteFrames = newFrames;
    index_ = 0;
}

host::Routine TextureAnimator::ShowFrames() {
    ShowFrame();
    // The upper bound is exclusive, so the jitter is -1, 0 or 1: at 10 fps the wait is 1/9, 1/10
    // or 1/11 of a second.
    const int jitter = randomize ? host::Random::Range(-1, 2) : 0;
    co_yield host::WaitForSeconds{1 / (fps + static_cast<float>(jitter))};
    KillAtEnd();
    AdvanceIndex();
    // KillAtEnd may just have destroyed the parent, and Stop clears isPlaying; either one ends the
    // chain here.
    if (isPlaying && !IsMarkedForDestroy()) routine_ = StartRoutine(ShowFrames());
}

void TextureAnimator::ShowFrame() {
    if (const host::Texture* texture = At(textureFrames, index_); texture && meshRenderer_)
        meshRenderer_->material.mainTexture = *texture;
    const host::Sprite* sprite = At(spriteFrames, index_);
    if (sprite && spriteRenderer_) spriteRenderer_->sprite = *sprite;
    if (sprite && image_) image_->sprite = *sprite;
}

void TextureAnimator::KillAtEnd() {
    if (!killOnEnd) return;
    for (size_t count : {textureFrames.size(), spriteFrames.size()}) {
        if (count > 0 && static_cast<size_t>(index_) + 1 >= count) host::Destroy(gameObject()->parent());
    }
}

void TextureAnimator::AdvanceIndex() {
    for (size_t count : {textureFrames.size(), spriteFrames.size()}) {
        if (count == 0) continue;
        // With three frames in one array the index goes 0, 1, 2 and then back to 0; with stopOnEnd
        // it stays at 2 while the chain keeps showing that frame.
        if (static_cast<size_t>(index_) + 1 < count) {
            ++index_;
        } else if (!stopOnEnd) {
            index_ = 0;
        }
    }
}
