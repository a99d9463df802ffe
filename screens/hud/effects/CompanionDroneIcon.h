#pragma once
// The companion drone's icon: shown while a companion is bound, with a fill
// of its time left (milliseconds of the shared clock) and one of its health.
// It binds the companion service's current companion on its first frame and
// follows the companion created and destroyed events.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/effects/TimedEffectIcon.h"

namespace framework {
class EventManager;
}

namespace game {
class ICompanion;
struct CompanionCreatedEvent;
struct CompanionDestroyedEvent;
}

namespace game::hud {

class CompanionDroneIcon : public TimedEffectIcon {
    HF_TYPE_BODY(CompanionDroneIcon)
public:
    // Scene settings.
    platform::WeakRef<platform::Image> timeFill;
    platform::WeakRef<platform::Image> healthFill;

    void Bind(std::shared_ptr<ICompanion> companion);
    const ICompanion* Bound() const { return companion_.get(); }
    std::string GeneratePopupDescription() const override;

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void OnCreated(const CompanionCreatedEvent& e);
    void OnDestroyed(const CompanionDestroyedEvent& e);
    std::int64_t NowMs() const;
    void RefreshFills();

    std::shared_ptr<ICompanion> companion_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(CompanionDroneIcon, "Survival.UI.Hud.CompanionDroneIcon", HF_BASES(TimedEffectIcon), .module = "Game")
HF_RECORD_DERIVED(CompanionDroneIcon, TimedEffectIcon, timeFill, healthFill)

} // namespace game::hud
