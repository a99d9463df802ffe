#pragma once
// The experience boost's icon: the boost's start and end on the experience
// controller, described by the boost item's text (item 372). It refreshes at
// once when the boost changes.

#include <cstdint>
#include <string>

#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/effects/TextEffectIcon.h"

namespace framework {
class EventManager;
}

namespace game {
struct ExperienceBoostChangedEvent;
}

namespace game::hud {

class ExperienceBoostIcon : public TextEffectIcon {
    HF_TYPE_BODY(ExperienceBoostIcon)
public:
    static constexpr const char* kDescriptionTerm = "Items_Desc/Item_372";

    std::int64_t StartDate() const override;
    std::int64_t EndDate() const override;
    std::string DescriptionText() const override;

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnBoostChanged(const ExperienceBoostChangedEvent&) { Refresh(); }
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(ExperienceBoostIcon, "Survival.UI.Hud.ExperienceBoostIcon", HF_BASES(TextEffectIcon), .module = "Game")
HF_RECORD_DERIVED(ExperienceBoostIcon, DateEffectIcon)

} // namespace game::hud
