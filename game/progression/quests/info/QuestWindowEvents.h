#pragma once
// Announced on the game's bus each time the quest window opens.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct QuestMenuOpenEvent : framework::IEvent {
    HF_EVENT_BODY(QuestMenuOpenEvent)
};
HF_TYPE(QuestMenuOpenEvent, "Survival.Quests.QuestMenuOpenEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
