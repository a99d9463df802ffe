#pragma once
// The frame of the building cursor: its body stretches to the selected
// object's size while the four corner markers, which must not stretch, follow
// their anchors on the body.
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SelectionFrame : public platform::Behaviour {
    HF_TYPE_BODY(SelectionFrame)
public:
    platform::WeakRef<platform::GameObject> body;
    // markers[k] is moved onto anchors[k].
    std::vector<platform::WeakRef<platform::GameObject>> markers;
    std::vector<platform::WeakRef<platform::GameObject>> anchors;

    // The body's scale becomes (size.x, its own y, size.z).
    void SetSize(platform::Vector3 size);
};
HF_TYPE(SelectionFrame, "Survival.Building.SelectionFrame", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SelectionFrame, body, markers, anchors)

} // namespace game
