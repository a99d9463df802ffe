/*
 * All the classes derive from BattlePassEntityView, which supplies the season and the calls to
 * UpdateHandler. The label and the toggle draw from that call, while the other three implement
 * ICollectResultReceiver and act on the rewards handed to them. A collect's result goes to the
 * nearest receiver only, so the relay is what lets several objects hear the same one. The public
 * references are filled from the scene through the records.
 */
#pragma once
// The small widgets of the battle pass window: the time-left label, the relay
// of collect results, the premium pulse on a level not yet reached, the
// premium upsell, and the toggle between the bought and not-bought looks.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"

namespace game::hud {

// Counts the running minute as a whole one: 59 s left shows one minute more.
class BattlePassTimeLeftLabel : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassTimeLeftLabel)
public:
    // Left unset, updates do nothing.
    platform::WeakRef<TimerText> timer;
    void UpdateHandler() override;
};
HF_TYPE(BattlePassTimeLeftLabel, "Survival.UI.BattlePass.BattlePassTimeLeftLabel",
        HF_BASES(BattlePassEntityView), .module = "Game")
HF_RECORD(BattlePassTimeLeftLabel, timer)

class CollectResultRelay : public BattlePassEntityView, public ICollectResultReceiver {
    HF_TYPE_BODY(CollectResultRelay)
public:
    // Read once, in Awake; a target added later is not heard until Awake runs again.
    std::vector<platform::WeakRef<platform::GameObject>> targets;
    void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) override;
    // Must run before the first collect, since CollectResult forwards only to what was gathered
    // here.
    void Awake() override;

private:
    // Held as components because the receiver interface is not an engine object a weak reference
    // could follow; each is cast back to the interface when a result is passed on.
    std::vector<platform::WeakRef<platform::Component>> receivers_;
};
HF_TYPE(CollectResultRelay, "Survival.UI.BattlePass.CollectResultRelay", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD(CollectResultRelay, targets)

class PremiumPulseWidget : public BattlePassEntityView, public ICollectResultReceiver {
    HF_TYPE_BODY(PremiumPulseWidget)
public:
    std::vector<platform::WeakRef<platform::RectTransform>> rects;
    // Added to the unit scale at the height of the swing: 0.2 takes x and y from 1 towards 1.2,
    // and z stays at 1.
    platform::Vector3 punch{0.2f, 0.2f, 0};
    void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) override;
};
HF_TYPE(PremiumPulseWidget, "Survival.UI.BattlePass.PremiumPulseWidget", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD(PremiumPulseWidget, rects, punch)

class PremiumUpsellWidget : public BattlePassEntityView, public ICollectResultReceiver {
    HF_TYPE_BODY(PremiumUpsellWidget)
public:
    platform::WeakRef<platform::GameObject> premiumOffer;
    platform::WeakRef<platform::Button> offerButton;
    void CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) override;
    // Shared by the offer button, which opens the offer whatever the premium state, and by
    // CollectResult, which checks that state first.
    void ShowOffer();
    void Awake() override;
};
HF_TYPE(PremiumUpsellWidget, "Survival.UI.BattlePass.PremiumUpsellWidget", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD(PremiumUpsellWidget, premiumOffer, offerButton)

class PremiumStateToggle : public BattlePassEntityView {
    HF_TYPE_BODY(PremiumStateToggle)
public:
    platform::WeakRef<platform::GameObject> notBought;
    platform::WeakRef<platform::GameObject> notBought2;
    // Shown exactly when a season is bound and its premium is bought.
    platform::WeakRef<platform::GameObject> bought;
    void UpdateHandler() override;
};
HF_TYPE(PremiumStateToggle, "Survival.UI.BattlePass.PremiumStateToggle", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD(PremiumStateToggle, notBought, notBought2, bought)

}  // namespace game::hud
