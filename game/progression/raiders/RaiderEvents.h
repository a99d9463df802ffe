#pragma once
// Bus events of the raiders' trade. ReputationShopState opens (IsActive) or
// closes a raider window: with IsSale set it is the loot share, without it the
// reputation shop. NeedGenerateReputationShopEvent asks the reputation shop to
// draw a fresh offer once the player has taken the raiders' job.

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ReputationShopState : framework::IEvent {
    HF_EVENT_BODY(ReputationShopState)
    ReputationShopState(bool isActive = false, bool isSale = false) : IsActive(isActive), IsSale(isSale) {}
    bool IsActive;
    bool IsSale;
};
HF_RECORD(ReputationShopState, IsActive, IsSale)
HF_TYPE(ReputationShopState, "Survival.Raiders.ReputationShopState", HF_BASES(framework::IEvent), .module = "Game")

struct NeedGenerateReputationShopEvent : framework::IEvent {
    HF_EVENT_BODY(NeedGenerateReputationShopEvent)
};
HF_TYPE(NeedGenerateReputationShopEvent, "Survival.Raiders.NeedGenerateReputationShopEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
