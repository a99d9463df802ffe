#pragma once
// The parts of a survivor's appearance model that its worn items cover: the
// head, the bare body and the body worn under a jacket, the legs and the
// feet, the root of the model and the root of its ragdoll. A corpse dressed
// again from its saved looks hides and shows these.

#include "game/actors/character/RagdollParts.h"
#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SurvivorPartsHolder : public platform::Component {
    HF_TYPE_BODY(SurvivorPartsHolder)
public:
    platform::WeakRef<platform::GameObject> Head;
    platform::WeakRef<platform::GameObject> Body;
    platform::WeakRef<platform::GameObject> Legs;
    // The body shown under a worn jacket.
    platform::WeakRef<platform::GameObject> secondBody;
    platform::WeakRef<platform::GameObject> feet;
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<RagdollParts> ragdollRoot;
};
HF_TYPE(SurvivorPartsHolder, "Survival.Bots.SurvivorPartsHolder", HF_BASES(platform::Component), .module = "Game")
HF_RECORD(SurvivorPartsHolder, Head, Body, Legs, secondBody, feet, root, ragdollRoot)

} // namespace game
