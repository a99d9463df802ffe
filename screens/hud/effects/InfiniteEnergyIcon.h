#pragma once
// The infinite-energy icon: the energy controller's infinite-energy start
// and end, described by a translated message. It refreshes at once when the
// energy state changes.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/effects/TextEffectIcon.h"

namespace framework {
class EventManager;
}

namespace game {
struct EnergyStateChangedEvent;
}

namespace game::hud {

class InfiniteEnergyIcon : public TextEffectIcon {
    HF_TYPE_BODY(InfiniteEnergyIcon)
public:
    // Scene setting: the term of the description.
    std::string descriptionTerm;

    std::int64_t StartDate() const override;
    std::int64_t EndDate() const override;
    std::string DescriptionText() const override;

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnEnergyState(const EnergyStateChangedEvent&) { Refresh(); }
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(InfiniteEnergyIcon, "Survival.UI.Hud.InfiniteEnergyIcon", HF_BASES(TextEffectIcon), .module = "Game")
HF_RECORD_DERIVED(InfiniteEnergyIcon, DateEffectIcon, descriptionTerm)

} // namespace game::hud
