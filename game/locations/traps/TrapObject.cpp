#include "game/locations/traps/TrapObject.h"

#include "game/items/InventoryManager.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"

namespace game {

platform::Sprite* TrapObject::CraftIcon() {
    static platform::Sprite* icon = [] {
        platform::Sprite* loaded = platform::Resources::Load<platform::Sprite>(kIconName);
        if (loaded) platform::Log::Info("Loaded");
        return loaded;
    }();
    return icon;
}

void TrapObject::Awake() {
    GetGameObject().SetTag(kDisarmedTag);
    // The saver may wake after the trap: it is looked for, not asked for its instance.
    if (uniqueName.empty() &&
        (LocationSaveManager::Instance() || platform::FindObjectOfType<LocationSaveManager>(true)))
        platform::Log::Error(GetGameObject().Name() + kEmptyNameText, this);
    interactionType = InteractionKind::Interacting;
    trigger_ = GetComponent<general::TriggerBase>();
    if (trigger_.Get()) usableByTrigger_ = true;
    CraftIcon();
}

void TrapObject::Start() {
    InteractableObject::Start();
    started_ = true;
    if (disarmed_)
        Disarm();
    else
        Arm();
}

void TrapObject::UseThroughTrigger(InteractableObject& trap, general::TriggerBase* trigger) {
    if (trigger) {
        PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        // The use brought the player into reach, whether or not the
        // trigger's range has seen the player yet.
        if (!trigger->RangeHandler()) trigger->SetInRange(true);
        trigger->Use(player ? player->GetComponent<general::Player>() : nullptr);
    }
    if (InventoryManager* inventory = InventoryManager::Current()) inventory->pendingInteractable = &trap;
}

void TrapObject::Interact() {
    InteractableObject::Interact();
    if (usableByTrigger_) UseThroughTrigger(*this, trigger_.Get());
    NotifyInteracted();
}

void TrapObject::CompleteRequirements() {
    usableByTrigger_ = false;
    Disarm();
    platform::Log::Info("[Traps] " + (uniqueName.empty() ? GetGameObject().Name() : uniqueName) + " disarmed", this);
}

void TrapObject::ApplySavedFlags(const SavedStateFlags& flags) {
    if (!flags.IsOpen) return;
    disarmed_ = true;
    // Restored after the first frame: the trap goes off now.
    if (started_) Disarm();
}

} // namespace game
