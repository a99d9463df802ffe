#include "game/building/mechanisms/MechanismFinish.h"

#include <exception>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/GameEventRecords.h"
#include "platform/runtime/Log.h"

namespace game {

std::vector<MechanismRequirement> MechanismFinish::Requirements(const BlueprintEntity& blueprint) {
    std::vector<MechanismRequirement> requirements;
    for (const ItemAmount& row : blueprint.RequiredItems.Items)
        if (row.Amount() > 0) requirements.push_back({row.ItemId(), static_cast<std::int32_t>(row.Amount())});
    return requirements;
}

bool MechanismFinish::Finish(const BlueprintEntity& blueprint, MechanismSlots& slots, IMechanismUnitSource& inventory,
                             framework::EventManager* bus) {
    if (!slots.IsComplete()) return false;
    try {
        slots.Consume(inventory);
        GameManager* manager = GameManager::Instance();
        const CraftingBlueprintConfig& config = blueprint.Config();
        if (manager && config.BlueprintCategory == BlueprintCategoryType::Radio)
            manager->Radio().RaiseRadioLevel(config.Level);
        if (manager && config.BlueprintCategory == BlueprintCategoryType::Transport)
            manager->Transport().SelectTravelTransport(TransportType::Moto, "");
        if (bus) {
            MechanismFinishedEvent finished;
            finished.ResultName = blueprint.GetName();
            bus->Publish(finished);
            const auto& results = blueprint.ResultItems.Items;
            bus->Publish(ItemRepairedEvent(results.empty() ? std::string() : std::to_string(results.front().ItemId())));
        }
        NamedEventRegistry::TriggerEvent(kFinishedEvent);
    } catch (const std::exception& error) {
        platform::Log::Error("Mechanism " + std::to_string(blueprint.BlueprintId) + " exception " + error.what());
    }
    return true;
}

}  // namespace game
