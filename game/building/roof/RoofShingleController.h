#pragma once
// A drawn roof shingle: on its first frame it shows the edge pieces of the
// room's walls on its cell and hides the others.
#include <vector>

#include "game/building/roof/RoofShingleItem.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RoofShingleController : public platform::Behaviour {
    HF_TYPE_BODY(RoofShingleController)
public:
    // The Left, Right, Top and Bottom pieces, in this order.
    std::vector<platform::WeakRef<platform::GameObject>> edges;
    // Given by the building assistant when it draws the roof.
    RoofShingleItem item;

    void Start() override;
};
HF_TYPE(RoofShingleController, "Survival.Building.RoofShingleController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RoofShingleController, edges)

} // namespace game
