#pragma once
// A door opened through a code keypad. Each use opens a new keypad window from
// the template, with the door's pass as the keypad's code; once the keypad is
// solved or the player closed the window, the window is hidden and removed a
// quarter second later. What the right code opens is the keypad's business
// (its show and hide lists).

#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CodeLock;

class LockedDoorObject : public InteractableObject {
    HF_TYPE_BODY(LockedDoorObject)
public:
    static constexpr float kWindowRemovalDelay = 0.25f;

    std::string pass;
    // A prefab or an inactive scene object holding a CodeLock.
    platform::WeakRef<platform::Object> keypadWindowTemplate;

    void Interact() override;

    platform::GameObject* Window() const { return window_.Get(); }
    CodeLock* Keypad() const;

protected:
    void Update() override;

private:
    void OpenWindow();

    platform::WeakRef<platform::GameObject> window_;
    platform::WeakRef<CodeLock> keypad_;
};
HF_TYPE(LockedDoorObject, "Survival.Interactables.LockedDoorObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(LockedDoorObject, InteractableObject, pass, keypadWindowTemplate)

} // namespace game
