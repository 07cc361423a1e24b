#pragma once

#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/picture.h"
#include "host/render/renderer.h"
#include "host/routine.h"
#include "host/scheduler.h"
#include "host/ui/graphic.h"

// A flip-book: shows its frames one after another on the mesh renderer, sprite renderer and image
// of its object, `fps` frames a second.
class TextureAnimator : public host::Component {
  public:
    bool isPlaying = false;
    float fps = 10;
    std::vector<host::Texture> textureFrames;
    std::vector<host::Sprite> spriteFrames;
    // Each wait is 1 / (fps - 1, fps or fps + 1), drawn at random.
    bool randomize = false;
    bool reverse = false;
    // Holds the last frame instead of looping.
    bool stopOnEnd = false;
    // Destroys the parent object once the last frame has been shown.
    bool killOnEnd = false;
    // The stopOnEnd used when the animator starts itself.
    bool useThisStopOnEnd = false;

    template <class V>
    void Fields(V& v) {
        v("isPlaying", isPlaying);
        v("fps", fps);
        v("textureFrames", textureFrames);
        v("spriteFrames", spriteFrames);
        v("randomize", randomize);
        v("reverse", reverse);
        v("stopOnEnd", stopOnEnd);
        v("killOnEnd", killOnEnd);
        v("useThisStopOnEnd", useThisStopOnEnd);
    }

    void Play(bool stopOnEnd);
    void Stop();
    // Replaces the frames and starts them over, unless they are the same frames in the same order.
    void SetTextureFrames(const std::vector<host::Texture>& newFrames, bool forceReload);
    void SetTextureFrames(const std::vector<host::Sprite>& newFrames, bool forceReload);

    int frameIndex() const { return index_; }

    void OnEnable() override { Restart(); }
    void Start() override { Restart(); }
    void Update() override;

  private:
    void Restart();
    // One frame shown per run; it starts itself again while playing.
    host::Routine ShowFrames();
    void ShowFrame();
    void KillAtEnd();
    void AdvanceIndex();

    int index_ = 0;
    host::RoutineHandle routine_;
    bool everStarted_ = false;
    host::Ref<host::MeshRenderer> meshRenderer_;
    host::Ref<host::SpriteRenderer> spriteRenderer_;
    host::Ref<host::Image> image_;
};
