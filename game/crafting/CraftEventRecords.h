#pragma once
// What the crafting stations and workbenches publish for quests and the
// analytics. The analytics read the members by name through the field lists,
// so names and members keep their spellings. A blueprint's result names are
// its GetName (the result item names joined by ", ", empty when none).

#include <cstdint>
#include <optional>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintEntity;

// A holder of the craft records; it has no members of its own.
struct AnalyticsCraftEvents {
    struct CraftOnBenchStartedEvent : framework::IEvent {
        HF_EVENT_BODY(CraftOnBenchStartedEvent)
        std::string WorkbenchID;
        std::string ItemName;
        std::uint32_t ItemId = 0;
    };
    struct CraftSpeededUpEvent : framework::IEvent {
        HF_EVENT_BODY(CraftSpeededUpEvent)
        std::string ItemID;
        std::int32_t Price = 0;
        bool IsSuccess = false;
        std::string WorkbenchID;
        std::string Currency = "gold";
        std::string ErrorType;
    };
    struct CraftCompletedEvent : framework::IEvent {
        HF_EVENT_BODY(CraftCompletedEvent)
        std::string ItemId;
        std::string WorkbenchID;
    };
    struct ClearBlueprintPoints : framework::IEvent {
        HF_EVENT_BODY(ClearBlueprintPoints)
    };
    // A reference record: the blueprint whose craft lacks resources.
    struct NotEnoughResourcesForCraft : framework::IEvent {
        HF_EVENT_BODY(NotEnoughResourcesForCraft)
        explicit NotEnoughResourcesForCraft(const BlueprintEntity* blueprint = nullptr) : Blueprint(blueprint) {}
        const BlueprintEntity* Blueprint;
        // Empty without a blueprint.
        std::string ResultNames() const;
    };
    struct CancelNotEnoughResourcesForCraft : framework::IEvent {
        HF_EVENT_BODY(CancelNotEnoughResourcesForCraft)
        // Absent while the buy-resources controller holds no blueprint.
        std::optional<std::string> ItemID;
    };
};

using CraftOnBenchStartedEvent = AnalyticsCraftEvents::CraftOnBenchStartedEvent;
using CraftSpeededUpEvent = AnalyticsCraftEvents::CraftSpeededUpEvent;
using CraftCompletedEvent = AnalyticsCraftEvents::CraftCompletedEvent;
using ClearBlueprintPoints = AnalyticsCraftEvents::ClearBlueprintPoints;
using NotEnoughResourcesForCraft = AnalyticsCraftEvents::NotEnoughResourcesForCraft;
using CancelNotEnoughResourcesForCraft = AnalyticsCraftEvents::CancelNotEnoughResourcesForCraft;

HF_RECORD(CraftOnBenchStartedEvent, WorkbenchID, ItemName, ItemId)
HF_RECORD(CraftSpeededUpEvent, ItemID, Price, IsSuccess, WorkbenchID, Currency, ErrorType)
HF_RECORD(CraftCompletedEvent, ItemId, WorkbenchID)
HF_RECORD(CancelNotEnoughResourcesForCraft, ItemID)
HF_TYPE(CraftOnBenchStartedEvent, "game.AnalyticsCraftEvents.CraftOnBenchStartedEvent", HF_BASES(framework::IEvent),
        .module = "Game")
HF_TYPE(CraftSpeededUpEvent, "game.AnalyticsCraftEvents.CraftSpeededUpEvent", HF_BASES(framework::IEvent),
        .module = "Game")
HF_TYPE(CraftCompletedEvent, "game.AnalyticsCraftEvents.CraftCompletedEvent", HF_BASES(framework::IEvent),
        .module = "Game")
HF_TYPE(ClearBlueprintPoints, "game.AnalyticsCraftEvents.ClearBlueprintPoints", HF_BASES(framework::IEvent),
        .module = "Game")
HF_TYPE(NotEnoughResourcesForCraft, "game.AnalyticsCraftEvents.NotEnoughResourcesForCraft",
        HF_BASES(framework::IEvent), .module = "Game")
HF_TYPE(CancelNotEnoughResourcesForCraft, "game.AnalyticsCraftEvents.CancelNotEnoughResourcesForCraft",
        HF_BASES(framework::IEvent), .module = "Game")

// Workbench records.
struct WorkbenchCancel : framework::IEvent {
    HF_EVENT_BODY(WorkbenchCancel)
    std::string ItemID;
    std::string WorkbenchID;
};
HF_RECORD(WorkbenchCancel, ItemID, WorkbenchID)
HF_TYPE(WorkbenchCancel, "game.WorkbenchCancel", HF_BASES(framework::IEvent), .module = "Game")

struct WorkbenchFinishedEvent : framework::IEvent {
    HF_EVENT_BODY(WorkbenchFinishedEvent)
    std::string WorkbenchID;
};
HF_RECORD(WorkbenchFinishedEvent, WorkbenchID)
HF_TYPE(WorkbenchFinishedEvent, "game.WorkbenchFinishedEvent", HF_BASES(framework::IEvent), .module = "Game")

// SlotID is the slot index in decimal, ItemID the item object's name.
struct WorkbenchItemAdded : framework::IEvent {
    HF_EVENT_BODY(WorkbenchItemAdded)
    std::string SlotID;
    std::string ItemID;
    std::string WorkbenchID;
};
HF_RECORD(WorkbenchItemAdded, SlotID, ItemID, WorkbenchID)
HF_TYPE(WorkbenchItemAdded, "game.WorkbenchItemAdded", HF_BASES(framework::IEvent), .module = "Game")

struct WorkbenchItemRemoved : framework::IEvent {
    HF_EVENT_BODY(WorkbenchItemRemoved)
    std::string SlotID;
    std::string ItemID;
    std::string WorkbenchID;
};
HF_RECORD(WorkbenchItemRemoved, SlotID, ItemID, WorkbenchID)
HF_TYPE(WorkbenchItemRemoved, "game.WorkbenchItemRemoved", HF_BASES(framework::IEvent), .module = "Game")

struct WorkbenchRecipesOpenEvent : framework::IEvent {
    HF_EVENT_BODY(WorkbenchRecipesOpenEvent)
    std::string WorkbenchID;
};
HF_RECORD(WorkbenchRecipesOpenEvent, WorkbenchID)
HF_TYPE(WorkbenchRecipesOpenEvent, "game.WorkbenchRecipesOpenEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
