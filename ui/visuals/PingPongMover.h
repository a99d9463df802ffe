#pragma once
// Moves its object back and forth by `offset` (local units) over `duration`
// seconds each way, from its first frame on. Scenes use it for moving targets.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace game::visuals {

class PingPongMover : public platform::Behaviour {
    HF_TYPE_BODY(PingPongMover)
public:
    void Start() override;

    platform::Vector3 offset{10, 0, 0};
    float duration = 2;
};
HF_TYPE(PingPongMover, "Tessary.UI.PingPongMover", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PingPongMover, offset, duration)

}  // namespace game::visuals
