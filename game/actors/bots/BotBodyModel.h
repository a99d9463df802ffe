#pragma once
// The parts of one survivor model a bot can wear: the body-part objects the
// corpse records switch, the hand point where weapon and tool are held, the
// model root and the model's own ragdoll, which the bot's ragdoll takes over.

#include "game/actors/character/RagdollParts.h"
#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BotBodyModel : public platform::Component {
    HF_TYPE_BODY(BotBodyModel)
public:
    platform::WeakRef<platform::GameObject> Head, Hair, Face, Body, Legs, Feet, Hands, Extra;
    platform::WeakRef<platform::Transform> handPoint;
    platform::WeakRef<platform::Transform> modelRoot;
    platform::WeakRef<RagdollParts> ragdollParts;
};
HF_TYPE(BotBodyModel, "Survival.Bots.BotBodyModel", HF_BASES(platform::Component), .module = "Game")
HF_RECORD(BotBodyModel, Head, Hair, Face, Body, Legs, Feet, Hands, Extra, handPoint, modelRoot, ragdollParts)

} // namespace game
