#pragma once
// Puts its UI element at its parent's origin during its first three frames
// (layouts that settle late may move it meanwhile). A rect keeps its anchors:
// its anchored position is shifted so that its local position is zero.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SetZeroPosition : public platform::Behaviour {
    HF_TYPE_BODY(SetZeroPosition)
public:
    static constexpr std::int32_t kFrames = 3;

    std::int32_t FramesDone() const { return frames_; }

protected:
    void Update() override;

private:
    void Zero();

    std::int32_t frames_ = 0;
};
HF_TYPE(SetZeroPosition, "Survival.UI.SetZeroPosition", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
