/*
 * Switches between two objects according to whether premium is bought, and sets the time left on a
 * label. The account comes from SetController or, if that was never called, from the lookup in
 * Start. Handlers are connected only while the badge is enabled, and the account is checked for
 * being alive before it is read.
 */
#include "screens/hud/meta/PremiumStatusBadge.h"

#include "game/progression/premium/PremiumAccountState.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

constexpr const char* kNotInitialised = "[PremiumStatusBadge] the view was not initialised: no premium account";

}  // namespace

void PremiumStatusBadge::SetController(PremiumAccountState* account) {
    changed_.Disconnect();
    extended_.Disconnect();
    account_ = account;
    // The account is kept as a plain pointer, so this weak reference tells whether it still
    // exists. An account that is not a platform::Object leaves the reference empty and counts as
    // not set up.
    auto* object = dynamic_cast<platform::Object*>(account);
    accountLife_ = platform::WeakRef<platform::Object>(object);
    // Set for a null account too, which keeps Start from looking up the registered one.
    bound_ = true;
    // An inactive badge connects nothing here; OnEnable does it later.
    if (account_ && IsActiveAndEnabled()) {
        Listen();
        Repaint();
    }
}

void PremiumStatusBadge::Listen() {
    changed_ = account_->Changed.Connect([this] { Repaint(); });
    extended_ = account_->Extended.Connect([this] { UpdateTimer(); });
}

void PremiumStatusBadge::Start() {
    // The account registers with the game core, which wakes before the HUD.
    if (!bound_) SetController(CoreController<PremiumAccountState>());
    if (!account_) platform::Log::Error(kNotInitialised, this);
    else Repaint();
}

void PremiumStatusBadge::OnEnable() {
    if (!bound_) return;  // Start binds
    if (!account_ || !accountLife_.Get()) {
        platform::Log::Error(kNotInitialised, this);
        return;
    }
    // Picks up changes made while the badge was disabled and had no handlers.
    Repaint();
    Listen();
}

void PremiumStatusBadge::OnDisable() {
    changed_.Disconnect();
    extended_.Disconnect();
}

void PremiumStatusBadge::Repaint() {
    if (!account_ || !accountLife_.Get()) {
        platform::Log::Error(kNotInitialised, this);
        return;
    }
    const bool bought = account_->IsPremiumBought();
    if (platform::GameObject* shown = premiumObject.Get()) shown->SetActive(bought);
    if (platform::GameObject* other = noPremiumObject.Get()) other->SetActive(!bought);
    if (bought) UpdateTimer();
}

void PremiumStatusBadge::UpdateTimer() {
    TimerText* label = timer.Get();
    if (!label || !account_ || !accountLife_.Get()) return;
    // The life cycle value serves as an end moment: an end of 900 and a current time of 600 leave
    // 300.
    label->Set(platform::TimeSpan(account_->PremiumLifeCycle() - account_->GetCurrentTime()));
}

}  // namespace game::hud
