/*
 * Shows a keypad window on use and watches it from Update until it is solved or closed. The keypad
 * never calls the door; the door reads its Unlocked flag and the window's active state. An empty
 * window_ means there is nothing to watch.
 */
#include "game/locations/objects/LockedDoorObject.h"

#include "game/locations/objects/CodeLock.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

CodeLock* LockedDoorObject::Keypad() const { return keypad_.Get(); }

void LockedDoorObject::Interact() {
    InteractableObject::Interact();
    OpenWindow();
    NotifyInteracted();
}

void LockedDoorObject::OpenWindow() {
    platform::Object* original = keypadWindowTemplate.Get();
    if (!original) {
        platform::Log::Error(Name() + ": no keypad window template; the door stays shut", this);
        return;
    }
    // A scene template is copied beside itself (under its canvas); a prefab at the root.
    platform::GameObject* window = nullptr;
    if (auto* prefab = dynamic_cast<platform::Prefab*>(original))
        window = platform::Instantiate(*prefab);
    else if (auto* object = dynamic_cast<platform::GameObject*>(original))
        window = &platform::Instantiate(*object, object->GetTransform().Parent(), false);
    if (!window) return;
    CodeLock* keypad = window->GetComponentInChildren<CodeLock>(true);
    if (!keypad) {
        platform::Log::Error(Name() + ": the keypad window " + window->Name() + " has no CodeLock; it is removed", this);
        platform::Destroy(*window);
        return;
    }
    // The code is set before the keypad's first frame.
    keypad->code = pass;
    // Update takes an inactive window for a closed one, so a copy left inactive would be removed
    // at its next run.
    window->SetActive(true);
    window_ = window;
    keypad_ = keypad;
    platform::Log::Info(Name() + ": keypad " + (keypad->Unlocked ? "True" : "False") + "__" +
                            (window->ActiveSelf() ? "True" : "False"),
                        this);
}

void LockedDoorObject::Update() {
    platform::GameObject* window = window_.Get();
    if (!window) return;
    const CodeLock* keypad = keypad_.Get();
    // The window stays only while the keypad exists, is unsolved and the window is active along
    // with its parents. A keypad that is gone counts as closed.
    if ((keypad && !keypad->Unlocked) && window->ActiveInHierarchy()) return;
    // Solved, or closed by the player before that.
    window->SetActive(false);
    platform::Destroy(*window, kWindowRemovalDelay);
    // Cleared at once and not after the delay, so the removal is scheduled a single time and a use
    // within that quarter second can store its new window here.
    window_.Reset();
    keypad_.Reset();
}

} // namespace game
