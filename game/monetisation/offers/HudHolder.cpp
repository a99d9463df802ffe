/*
 * Tracks the current holder through one function-local weak reference.
 */
#include "game/monetisation/offers/HudHolder.h"

namespace game {

namespace {
platform::WeakRef<HudHolder>& Current() {
    static platform::WeakRef<HudHolder> current;
    return current;
}
} // namespace

HudHolder* HudHolder::Instance() { return Current().Get(); }

void HudHolder::Awake() { Current() = this; }

void HudHolder::OnDestroy() {
    // An older holder destroyed after a newer one woke must leave the newer registration alone.
    if (Current().Get() == this) Current().Reset();
}

} // namespace game
