#pragma once
// A station window's slot was clicked: the home-storage picker is asked to
// offer the items of the station's recipes that the player holds, titled
// with the slot's label, and to put the chosen one into the slot. Nobody
// answers it yet.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StorageItemRequestEvent : framework::IEvent {
    HF_EVENT_BODY(StorageItemRequestEvent)
    StorageItemRequestEvent(std::string categoryId = {}, std::uint32_t slot = 0, std::string title = {})
        : CategoryId(std::move(categoryId)), Slot(slot), Title(std::move(title)) {}
    std::string CategoryId;
    std::uint32_t Slot;
    std::string Title;
};
HF_TYPE(StorageItemRequestEvent, "Survival.Crafting.StorageItemRequestEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
