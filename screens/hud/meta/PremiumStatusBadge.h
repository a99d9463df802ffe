#pragma once
// The premium status badge: one object while premium runs (with its time
// left), another without. Without an account to read it only reports that it
// was not set up.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/TimerText.h"

namespace game {
class PremiumAccountState;
}

namespace game::hud {

class PremiumStatusBadge : public platform::Behaviour {
    HF_TYPE_BODY(PremiumStatusBadge)
public:
    platform::WeakRef<platform::GameObject> premiumObject;
    platform::WeakRef<platform::GameObject> noPremiumObject;
    platform::WeakRef<TimerText> timer;

    // Moves the handlers to the account (none: the registered one is not used).
    void SetController(PremiumAccountState* account);
    void Repaint();
    void UpdateTimer();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    PremiumAccountState* account_ = nullptr;
    platform::WeakRef<platform::Object> accountLife_;
    bool bound_ = false;
    platform::Connection changed_;
    platform::Connection extended_;
};
HF_TYPE(PremiumStatusBadge, "Survival.UI.Premium.PremiumStatusBadge", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PremiumStatusBadge, premiumObject, noPremiumObject, timer)

}  // namespace game::hud
