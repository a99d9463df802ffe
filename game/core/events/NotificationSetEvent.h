#pragma once
// A badge's new count, published on the game's bus by whatever counts it (new
// blueprints, quests, mail, buildable furniture, shop categories). The kind
// numbers are fixed: later kinds take the numbers listed here, and 1 and 2
// are not used.
#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class NotificationType : std::int32_t {
    None = 0,
    Shop_Hud = 3,
    CraftHud = 4,
    MailHud = 5,
    NotesHud = 6,
    QuestHud = 7,
    NewQuest = 8,
    CompleteQuest = 9,
    BuildingHud = 10,
    Furniture = 11,
    Shop_FreeBox = 12,
    Shop_Best = 13,
    Shop_Equipment = 14,
    Shop_Medicines = 15,
    Shop_Coins = 16,
    Shop_Build = 17,
    Shop_Transport = 18,
    Shop_XP = 19,
    Shop_Best_And_Ads = 20,
    Lootboxes = 21,
    Mail = 22,
    NextDayItems = 23,
    DailyQuests = 24,
    BattlePass = 25,
};

// 0 clears the badge; a negative count still shows it.
struct NotificationSetEvent : framework::IEvent {
    HF_EVENT_BODY(NotificationSetEvent)
    NotificationSetEvent(NotificationType type, std::int32_t newValue) : Type(type), Value(newValue) {}
    NotificationType Type;
    std::int32_t Value;
};
HF_TYPE(NotificationSetEvent, "Survival.Events.NotificationSetEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
