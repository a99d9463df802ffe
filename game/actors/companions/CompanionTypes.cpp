/*
 * Enters the companion code in its registries in three separate steps: types by name, then
 * components with their asset type and messages, then the saved-data type. The five component
 * classes pass through the first two steps, and CompanionsData through the first and the last. No
 * step derives its entries from another, so a new type has to be added to each list that concerns
 * it.
 */
#include "game/actors/companions/CompanionTypes.h"

#include "framework/state/SavedDataType.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/CompanionService.h"
#include "game/actors/companions/CompanionSettings.h"
#include "game/actors/companions/CompanionSpawner.h"
#include "game/actors/companions/CompanionsDataHandler.h"
#include "game/core/RegisterAll.h"
#include "platform/engine/ComponentRegistration.h"

namespace game {

void RegisterCompanionTypes(platform::TypeRegistry& registry) {
    RegisterAll<CompanionsData, CompanionsDataHandler, CompanionService, CompanionSpawner, CompanionController,
                CompanionAI, CompanionSettings, CompanionCreatedEvent, CompanionDestroyedEvent,
                CompanionActivatedEvent, ConsumeCompanionTimeEvent, CompanionKilledEvent,
                CompanionInteractionDoneEvent, CompanionMoveCommand>(registry);
}

void RegisterCompanionComponents() {
    RegisterAllComponents<CompanionsDataHandler, CompanionService, CompanionSpawner, CompanionController, CompanionAI>();
    CompanionSettings::RegisterAssetType();
    using platform::ComponentRegistry;
    // The strings are lookup keys that happen to match the method names. Renaming a method leaves
    // its key as it was, while changing a key cuts off whatever sends the old one.
    ComponentRegistry::RegisterMessage<CompanionAI>("DidFinishAppear", &CompanionAI::DidFinishAppear);
    ComponentRegistry::RegisterMessage<CompanionAI>("Hit", &CompanionAI::Hit);
    ComponentRegistry::RegisterMessage<CompanionAI>("AttackCompleted", &CompanionAI::AttackCompleted);
    ComponentRegistry::RegisterMessage<CompanionAI>("IdleCompleted", &CompanionAI::IdleCompleted);
}

void RegisterCompanionDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<CompanionsData>(); }

} // namespace game
