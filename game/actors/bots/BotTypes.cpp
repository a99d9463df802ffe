/*
 * Makes the bot classes known to the engine in two separate steps: the type registry, and the
 * component registry with its message table. The message table links an animation event's name to
 * a member function, which is how clips reach the bot, its AI and the sinks. A new scene component
 * of this group belongs in both lists, and an event it should answer needs its own message line.
 */
#include "game/actors/bots/BotTypes.h"

#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/bots/BotBodyModel.h"
#include "game/actors/bots/HumanBot.h"
#include "game/actors/bots/HumanBotAI.h"
#include "game/actors/bots/RandomMaterialPicker.h"
#include "game/actors/bots/RaiderBot.h"
#include "game/actors/bots/RaiderBotAI.h"
#include "game/actors/bots/SaverLoaderSurvivor.h"
#include "game/actors/bots/SaverLoaderSurvivorDeathAppearance.h"
#include "game/actors/bots/SurvivorPartsHolder.h"
#include "game/actors/bots/AnimationEventSink.h"
#include "game/actors/bots/AttackEventReceiver.h"
#include "game/actors/bots/IdleMovementController.h"
#include "game/actors/bots/MaterialAlphaDriver.h"
#include "game/actors/bots/PlayerKillSwitch.h"
#include "game/actors/character/RagdollDie.h"
// Field types the registrations copy and read.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The order here differs from the component list below, so compare the two by name and not by
// position when adding a type.
void RegisterBotTypes(platform::TypeRegistry& registry) {
    registry.Register<BotBodyModel>();
    registry.Register<HumanBot>();
    registry.Register<HumanBotAI>();
    registry.Register<RandomMaterialPicker>();
    registry.Register<RaiderBot>();
    registry.Register<RaiderBotAI>();
    registry.Register<SaverLoaderSurvivor>();
    registry.Register<IdleMovementController>();
    registry.Register<MaterialAlphaDriver>();
    registry.Register<AnimationEventSink>();
    registry.Register<IdleAnimationEventSink>();
    // Only in this list: the class is abstract (Hit and AttackCompleted are pure virtual) and
    // marked not creatable, so it is known as a base type but has no component registration.
    registry.Register<AttackEventReceiver>();
    registry.Register<PlayerKillSwitch>();
    registry.Register<SurvivorPartsHolder>();
    registry.Register<SaverLoaderSurvivorDeathAppearance>();
}

void RegisterBotComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<BotBodyModel>();
    ComponentRegistry::Register<HumanBot>();
    ComponentRegistry::Register<HumanBotAI>();
    ComponentRegistry::Register<RandomMaterialPicker>();
    ComponentRegistry::Register<RaiderBot>();
    ComponentRegistry::Register<RaiderBotAI>();
    ComponentRegistry::Register<SaverLoaderSurvivor>();
    ComponentRegistry::Register<SurvivorPartsHolder>();
    ComponentRegistry::Register<SaverLoaderSurvivorDeathAppearance>();
    // The bot and its AI share the object: each answers its own events.
    ComponentRegistry::RegisterMessage<HumanBot>("Shoot", &HumanBot::Shoot);
    ComponentRegistry::RegisterMessage<HumanBot>("IdleCompleted", &HumanBot::IdleCompleted);
    // "Aim" and "Relax" are registered for both classes. The bot's handler moves the weapon's
    // pose, while the AI has its own, so dropping either line silences only that half.
    ComponentRegistry::RegisterMessage<HumanBot>("Aim", &HumanBot::Aim);
    ComponentRegistry::RegisterMessage<HumanBot>("Relax", &HumanBot::Relax);
    ComponentRegistry::RegisterMessage<HumanBotAI>("Aim", &HumanBotAI::Aim);
    // A second name for the same AI handler. The bot has no "Aimed" line, so a clip that sends
    // "Aimed" instead of "Aim" reaches the AI but does not move the weapon to its aim pose.
    ComponentRegistry::RegisterMessage<HumanBotAI>("Aimed", &HumanBotAI::Aim);
    ComponentRegistry::RegisterMessage<HumanBotAI>("Relax", &HumanBotAI::Relax);
    // Registered for the AI alone; the bot class has no handler for the end of an attack in this
    // table.
    ComponentRegistry::RegisterMessage<HumanBotAI>("AttackCompleted", &HumanBotAI::AttackCompleted);
    ComponentRegistry::Register<IdleMovementController>();
    ComponentRegistry::Register<MaterialAlphaDriver>();
    ComponentRegistry::Register<AnimationEventSink>();
    ComponentRegistry::Register<IdleAnimationEventSink>();
    ComponentRegistry::Register<PlayerKillSwitch>();
    // The handlers are empty, but the lines are still needed: they give these events a receiver on
    // models that have no bot script.
    ComponentRegistry::RegisterMessage<AnimationEventSink>("IdleCompleted", &AnimationEventSink::IdleCompleted);
    ComponentRegistry::RegisterMessage<AnimationEventSink>("FootL", &AnimationEventSink::FootL);
    ComponentRegistry::RegisterMessage<AnimationEventSink>("FootR", &AnimationEventSink::FootR);
    ComponentRegistry::RegisterMessage<IdleAnimationEventSink>("IdleCompleted", &IdleAnimationEventSink::IdleCompleted);
    // A control or a clip in the scene calls it by this name.
    ComponentRegistry::RegisterMessage<PlayerKillSwitch>("Kill", &PlayerKillSwitch::Kill);
}

} // namespace game
