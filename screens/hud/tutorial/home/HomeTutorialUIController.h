#pragma once
// Shows the HUD parts the home scene keeps hidden for the tutorial (the health
// bar, the experience display and the inventory, quests, craft and build
// buttons) as soon as it wakes while the home tutorial runs, and counts health
// as enabled. Once the home tutorial is complete it removes itself and leaves
// the HUD as the scene has it.
//
// ChangeTutorialUIVisibility (which nothing publishes yet) shows each part
// whose feature is enabled when its mode is set, hides them all otherwise,
// and sets the other HUD objects to the mode.

#include <vector>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

struct ChangeTutorialUIVisibility : framework::IEvent {
    HF_EVENT_BODY(ChangeTutorialUIVisibility)
    explicit ChangeTutorialUIVisibility(bool shown = false) : mode(shown) {}
    bool mode;
};
HF_TYPE(ChangeTutorialUIVisibility, "Survival.Tutorial.ChangeTutorialUIVisibility", HF_BASES(framework::IEvent),
        .module = "Screens")

class HomeTutorialUIController : public platform::Behaviour {
    HF_TYPE_BODY(HomeTutorialUIController)
public:
    platform::WeakRef<platform::GameObject> healthBar;
    std::vector<platform::WeakRef<platform::GameObject>> experienceObjects;
    platform::WeakRef<platform::GameObject> inventoryButton;
    // May be absent.
    platform::WeakRef<platform::GameObject> questsButton;
    platform::WeakRef<platform::GameObject> craftButton;
    platform::WeakRef<platform::GameObject> buildButton;
    std::vector<platform::WeakRef<platform::GameObject>> otherHudObjects;

    void OnChangeVisibility(const ChangeTutorialUIVisibility& e);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};
HF_TYPE(HomeTutorialUIController, "Survival.Tutorial.HomeTutorialUIController", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(HomeTutorialUIController, healthBar, experienceObjects, inventoryButton, questsButton, craftButton,
          buildButton, otherHudObjects)

}  // namespace game::hud
