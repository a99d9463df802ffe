#pragma once
// Keeps its object at the current player's world position (rotation is left
// alone): when it becomes active, and after every frame's updates when
// followEveryFrame is set. Without a manager or a player it stays where it is.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class PositionAtPlayer : public platform::Behaviour {
    HF_TYPE_BODY(PositionAtPlayer)
public:
    bool followEveryFrame = false;

    void MoveToPlayer();

protected:
    void OnEnable() override { MoveToPlayer(); }
    void LateUpdate() override {
        if (followEveryFrame) MoveToPlayer();
    }
};
HF_TYPE(PositionAtPlayer, "Tessary.General.PositionAtPlayer", HF_BASES(platform::Behaviour))
HF_RECORD(PositionAtPlayer, followEveryFrame)

}  // namespace game::general
