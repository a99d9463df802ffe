#pragma once
// A developer label of the frame rate and frame time, smoothed over frames
// ("60 fps 16.7 ms"). Outside development builds it hides itself.
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game {

class FPSDisplay : public platform::Behaviour {
    HF_TYPE_BODY(FPSDisplay)
public:
    bool developerOnly = true;

    void Start() override;
    void Update() override;

    // "{fps:0} fps {ms:0.0} ms".
    static std::string Format(float milliseconds, float framesPerSecond);
    float Smoothed() const { return smoothed_; }

private:
    platform::WeakRef<platform::Text> label_;
    float smoothed_ = 0.0f;
    float milliseconds_ = 0.0f;
    float framesPerSecond_ = 0.0f;
};
HF_TYPE(FPSDisplay, "Survival.Building.FPSDisplay", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FPSDisplay, developerOnly)

} // namespace game
