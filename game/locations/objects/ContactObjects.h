#pragma once
// The location's contacts, tagged "Bench": the adventurer's bench (the quest
// giver's window), the raiders (their proposal from a required level on, or a
// refusal naming the level), the raiders who only talk, and the trader (his
// window, with its category and his unique name). The bench, the raiders and
// the trader set the trigger range among their children to 1.25 x their use
// range.

#include <cstdint>
#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AdventurerBench : public InteractableObject {
    HF_TYPE_BODY(AdventurerBench)
public:
    platform::Sprite* Icon() override;
    void Interact() override;

protected:
    void Awake() override;
};
HF_TYPE(AdventurerBench, "Survival.Interactables.AdventurerBench", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(AdventurerBench, InteractableObject)

class RaiderObject : public InteractableObject {
    HF_TYPE_BODY(RaiderObject)
public:
    static constexpr const char* kNeedLevelMessage = "Raiders/Need_Lvl";
    std::int32_t requiredLevel = 5;

    platform::Sprite* Icon() override;
    // No interaction count: a refused player has not used the raiders.
    void Interact() override;
    // An animation hook that does nothing.
    void IdleCompleted() {}

protected:
    void Awake() override;
};
HF_TYPE(RaiderObject, "Survival.Interactables.RaiderObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(RaiderObject, InteractableObject, requiredLevel)

class TalkRaiderObject : public InteractableObject {
    HF_TYPE_BODY(TalkRaiderObject)
public:
    static constexpr const char* kTalkMessage = "Raiders/RaidersGoBos";
    platform::Sprite* Icon() override;
    void Interact() override;

protected:
    void Awake() override;
};
HF_TYPE(TalkRaiderObject, "Survival.Interactables.TalkRaiderObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(TalkRaiderObject, InteractableObject)

class TraderObject : public InteractableObject {
    HF_TYPE_BODY(TraderObject)
public:
    std::string uniqueName;
    std::string categoryId;

    platform::Sprite* Icon() override;
    void Interact() override;

protected:
    void Awake() override;
};
HF_TYPE(TraderObject, "Survival.Interactables.TraderObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(TraderObject, InteractableObject, uniqueName, categoryId)

} // namespace game
