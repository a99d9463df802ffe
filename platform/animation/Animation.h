#pragma once
// The legacy clip player: a list of clips, one playing at a time. Play starts
// at once (IsPlaying is true straight away); time advances in the animation
// phase on scaled time, sending the clip's events, and a clip that does not
// loop stops at its end.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedBehaviour.h"
#include "platform/animation/AnimationClip.h"
#include "platform/codec/Record.h"

namespace platform {

class Animation : public AnimatedBehaviour {
    HF_TYPE_BODY(Animation)
public:
    // Plays clip (the default clip); false when there is none.
    bool Play();
    // False when no clip has that name.
    bool Play(std::string_view name);
    void Stop();
    // Back to the start of the playing clip.
    void Rewind();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->Name() == name; }
    // Seconds into the playing clip.
    float Time() const { return static_cast<float>(time_); }
    AnimationClip* GetClip(std::string_view name) const;
    // The clips are not owned: the asset database (or the caller) keeps them.
    void AddClip(AnimationClip& clip);

    void OnEnable() override;
    void Animate(const AnimationFrame& frame) override;

    // Fields: "clip" and "clips" as {"$asset": path}, "playAutomatically".
    AnimationClip* clip = nullptr;
    std::vector<AnimationClip*> clips;
    bool playAutomatically = true;

private:
    AnimationClip* playing_ = nullptr;
    double time_ = 0;
    bool fresh_ = false;
};

HF_TYPE(Animation, "Platform.Animation.Animation", HF_BASES(AnimatedBehaviour), .module = "Platform")
HF_RECORD(Animation, clip, clips, playAutomatically)

}  // namespace platform
