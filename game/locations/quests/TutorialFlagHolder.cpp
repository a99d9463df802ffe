/*
 * Keeps the current holder in a weak slot and fills its flags from the saved setting in Start.
 */
#include "game/locations/quests/TutorialFlagHolder.h"

#include "game/core/prefs/PrefsX.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/WeakRef.h"

namespace game {
namespace {
platform::WeakRef<TutorialFlagHolder>& Slot() {
    static platform::WeakRef<TutorialFlagHolder> slot;
    return slot;
}
}  // namespace

TutorialFlagHolder* TutorialFlagHolder::Instance() { return Slot().Get(); }

void TutorialFlagHolder::Awake() { Slot() = this; }

void TutorialFlagHolder::Start() {
    if (PrefsStore::HasKey(kTutorialKey)) {
        tutorialOn = PrefsX::GetBool(kTutorialKey);
        firstRun = false;
    } else {
        tutorialOn = true;
        firstRun = true;
    }
}

void TutorialFlagHolder::OnDestroy() {
    // Another holder may have taken the slot since; it must stay there when this one goes.
    if (Slot().Get() == this) Slot().Reset();
}

} // namespace game
