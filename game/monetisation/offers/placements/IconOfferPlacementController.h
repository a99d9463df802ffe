#pragma once
// Tells the HUD offer icons when to step aside: hidden while the building
// window or a dialogue is open, shown again when it closes.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct BuildingWindowOpenedEvent;
struct BuildingWindowClosedEvent;
struct OpenDialogueEvent;
struct CloseDialogueEvent;

class IconOfferPlacementController : public platform::Behaviour {
    HF_TYPE_BODY(IconOfferPlacementController)
public:
    platform::Event<bool> VisibilityChanged{platform::EventErrorPolicy::LogAndContinue};

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnOpened(const BuildingWindowOpenedEvent& event);
    void OnClosed(const BuildingWindowClosedEvent& event);
    void OnDialogueOpened(const OpenDialogueEvent& event);
    void OnDialogueClosed(const CloseDialogueEvent& event);

    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(IconOfferPlacementController, "Survival.Offers.IconOfferPlacementController", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game
