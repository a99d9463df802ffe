/*
 * Puts the assistant's broadcasts behind plain functions that differ in how they treat an event
 * with no listener. Window and hint events are sent in a mode that accepts silence, while
 * inventory events go through one wrapper that turns the messenger's exception into a log warning.
 * Two lookups with fallbacks complete the set. No state is kept between calls.
 */
#include "game/building/assistant/BuildingAssistantSends.h"

#include <optional>

#include "game/building/BuildingInventoryType.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/MessengerErrors.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game::building_sends {
namespace {

constexpr MessengerMode kNoListenerNeeded = MessengerMode::DONT_REQUIRE_LISTENER;

template <class Send>
void Unheard(const char* eventName, Send&& send) {
    // Only BroadcastException is caught; anything else thrown while sending reaches the caller.
    // The send runs before this returns, so the lambdas may capture their arguments by reference.
    try {
        send();
    } catch (const BroadcastException& error) {
        platform::Log::Warning(std::string("[BuildingAssistant] ") + eventName + " was not heard: " + error.what());
    }
}

} // namespace

void Window(const char* eventName) { EventMessenger::BroadcastWithMode(eventName, kNoListenerNeeded); }

void Hint(const std::string& text) {
    EventMessengerArg1<std::string>::BroadcastWithMode(BuildingWindowEvents::UPDATE_BUILDING_HINT, text, kNoListenerNeeded);
}

void Inventory(const char* eventName) {
    Unheard(eventName, [&] { EventMessenger::Broadcast(eventName); });
}

void RequiredItem(const BlueprintEntity* blueprint) {
    Unheard(BuildingInventoryEvents::UPDATE_REQUIRED_INVENTORY_ITEM, [&] {
        EventMessengerArg1<const BlueprintEntity*>::Broadcast(BuildingInventoryEvents::UPDATE_REQUIRED_INVENTORY_ITEM,
                                                              blueprint);
    });
}

std::string Localized(std::string_view key, std::string_view fallback) {
    std::string text;
    // A translation that is found but empty counts as missing, so a blank entry still shows the
    // fallback.
    if (platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
    return std::string(fallback);
}

const IItemBase* FirstResultItem(const BlueprintEntity& blueprint) {
    // Checked first because front() needs at least one row; later rows are ignored.
    if (blueprint.ResultItems.Items.empty()) return nullptr;
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(blueprint.ResultItems.Items.front().ItemId()) : nullptr;
}

} // namespace game::building_sends
