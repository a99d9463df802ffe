/*
 * Defines plain value records that own their strings and numbers, so a handler can read one
 * without reaching back into the publisher's objects. Each can be built without arguments, which
 * leaves its texts empty and its numbers zero; the constructors check nothing, so a handler has to
 * cope with such values. Records with a single text come from a local macro, while those with a
 * number or several fields are written out. Each struct is paired with an HF_TYPE entry whose name
 * string is separate from the C++ name, so renaming one does not rename the other.
 */
#pragma once
// The small bus records through which the task system and the state managers
// learn about the player's actions: quests, locations, trades, triggers,
// crafting, building, repairs, kills and dialogues. (The windows' two records are
// ui/windows/WindowEvents.h.)
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/windows/WindowEvents.h"

namespace game {

// A record with one text field.
#define HF_TEXT_ACTION_EVENT(Name, Field, FullName)                                   \
    struct Name : framework::IEvent {                                                 \
        HF_EVENT_BODY(Name)                                                           \
        explicit Name(std::string value = {}) : Field(std::move(value)) {}            \
        std::string Field;                                                            \
    };                                                                                \
    HF_TYPE(Name, FullName, HF_BASES(framework::IEvent), .module = "Game")

// The second argument becomes the public field's name: TradeCompletedEvent("Bob") holds "Bob" in
// TraderName. The constructor is explicit, so a bare string does not turn into one of these
// records by accident.
HF_TEXT_ACTION_EVENT(NpcQuestCompletedEvent, NpcName, "Survival.Events.NpcQuestCompletedEvent")
HF_TEXT_ACTION_EVENT(LocationClearedEvent, LocationName, "Survival.Events.LocationClearedEvent")
HF_TEXT_ACTION_EVENT(TradeCompletedEvent, TraderName, "Survival.Events.TradeCompletedEvent")
HF_TEXT_ACTION_EVENT(LocationSceneStartedEvent, Location, "Survival.Events.LocationSceneStartedEvent")
HF_TEXT_ACTION_EVENT(ItemRepairedEvent, TargetId, "Survival.Events.ItemRepairedEvent")

#undef HF_TEXT_ACTION_EVENT

struct TriggerUsedEvent : framework::IEvent {
    // Both arguments are strings, so the compiler cannot catch a swapped pair: the target comes
    // first, then the location.
    HF_EVENT_BODY(TriggerUsedEvent)
    TriggerUsedEvent(std::string target = {}, std::string location = {})
        : Target(std::move(target)), Location(std::move(location)) {}
    std::string Target;
    std::string Location;
};
HF_TYPE(TriggerUsedEvent, "Survival.Events.TriggerUsedEvent", HF_BASES(framework::IEvent), .module = "Game")

struct ItemEventRecord : framework::IEvent {
    HF_EVENT_BODY(ItemEventRecord)
    ItemEventRecord(std::int64_t target = 0, std::string location = {}, std::string source = {}, std::int32_t count = 0)
        : Target(target), Location(std::move(location)), Source(std::move(source)), Count(count) {}
    // Signed and 64 bits wide, so an unsigned 32-bit id such as 4294967295 is held without
    // changing sign.
    std::int64_t Target;  // the item id
    std::string Location;
    std::string Source;
    std::int32_t Count;
};
HF_TYPE(ItemEventRecord, "Survival.Events.ItemEventRecord", HF_BASES(framework::IEvent), .module = "Game")

struct BuildingPartBuiltEvent : framework::IEvent {
    HF_EVENT_BODY(BuildingPartBuiltEvent)
    BuildingPartBuiltEvent(std::string partId = {}, std::int32_t count = 0) : PartId(std::move(partId)), Count(count) {}
    std::string PartId;
    // Stays 0 when the publisher passes only a part id; a single part has to be given as 1.
    std::int32_t Count;
};
HF_TYPE(BuildingPartBuiltEvent, "Survival.Events.BuildingPartBuiltEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct ItemCraftedEvent : framework::IEvent {
    HF_EVENT_BODY(ItemCraftedEvent)
    ItemCraftedEvent(std::uint32_t itemId = 0, std::string benchId = {}) : ItemId(itemId), BenchId(std::move(benchId)) {}
    // Unsigned, unlike the item id in ItemEventRecord: passing an int of -1 in parentheses would
    // store 4294967295.
    std::uint32_t ItemId;
    std::string BenchId;
};
HF_TYPE(ItemCraftedEvent, "Survival.Events.ItemCraftedEvent", HF_BASES(framework::IEvent), .module = "Game")

struct EnemyKilledEvent : framework::IEvent {
    HF_EVENT_BODY(EnemyKilledEvent)
    EnemyKilledEvent(std::string enemyId = {}, std::string sceneName = {})
        : EnemyId(std::move(enemyId)), SceneName(std::move(sceneName)) {}
    std::string EnemyId;
    std::string SceneName;
};
HF_TYPE(EnemyKilledEvent, "Survival.Events.EnemyKilledEvent", HF_BASES(framework::IEvent), .module = "Game")

struct ShareWithRaidersEvent : framework::IEvent {
    HF_EVENT_BODY(ShareWithRaidersEvent)
    ShareWithRaidersEvent() = default;
    // No constructor takes values here, so a publisher creates the record first and assigns both
    // fields before publishing it.
    std::int32_t Value = 0;
    std::string Text;
};
HF_TYPE(ShareWithRaidersEvent, "Survival.Events.ShareWithRaidersEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct DialogueFinishedEvent : framework::IEvent {
    HF_EVENT_BODY(DialogueFinishedEvent)
    explicit DialogueFinishedEvent(std::int64_t dialogueId = 0) : DialogueId(dialogueId) {}
    std::int64_t DialogueId;
};
HF_TYPE(DialogueFinishedEvent, "Survival.Events.DialogueFinishedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
