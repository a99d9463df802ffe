#pragma once
// The window of the home where the adventurer calls: using it hands over a
// delivery whose item the player holds, or else offers the adventurer's
// current quest in the quest popup.

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AdventurerWindow : public InteractableObject {
    HF_TYPE_BODY(AdventurerWindow)
public:
    void Interact() override;
};
HF_TYPE(AdventurerWindow, "Survival.Quests.AdventurerWindow", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(AdventurerWindow, InteractableObject)

} // namespace game
