#pragma once
// Puts a trigger's window where the trigger is: when the trigger on the same
// object is used, its window (a world-space one, shared by several objects)
// takes this object's position and rotation, then turns by rotationOffset and
// moves by positionOffset in its own space. A trigger without a window moves
// nothing; the release does nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"

namespace game::general {
class Trigger;
}

namespace game::inventory {

class WorldSpacePositioner : public platform::Behaviour, public general::ITriggerUseHandler {
    HF_TYPE_BODY(WorldSpacePositioner)
public:
    platform::Vector3 positionOffset;
    // Degrees.
    platform::Vector3 rotationOffset;

    general::Trigger* trigger() const { return trigger_.Get(); }
    // Moves the trigger's window here; false when there is no window.
    bool Reposition();

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;

protected:
    void Awake() override;

private:
    platform::WeakRef<general::Trigger> trigger_;
};
HF_TYPE(WorldSpacePositioner, "Tessary.Inventory.UI.WorldSpacePositioner",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WorldSpacePositioner, positionOffset, rotationOffset)

}  // namespace game::inventory
