#pragma once
// The HUD's Next Day panel: the event's rewards with their counts, a countdown
// while it waits and a claim button once the reward is ready. Holding a
// reward shows its tooltip. The panel shows while the event runs.
//
// A reward whose item the catalogue does not know shows the default icon and
// the others still show; rewards beyond the icon views are left out, warned.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Sprite;
}

namespace game {
class NextDayManager;
}

namespace game::hud {

class ItemIconCountView;
class ItemTooltipView;
class PulseScale;
class RewardIconCatalog;
class TimerText;

class NextDayRewardButton : public platform::Behaviour {
    HF_TYPE_BODY(NextDayRewardButton)
public:
    platform::WeakRef<platform::Button> claimButton;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::GameObject> readyObject;
    platform::WeakRef<platform::GameObject> waitingObject;
    platform::WeakRef<PulseScale> pulse;
    std::vector<platform::WeakRef<ItemIconCountView>> iconViews;
    platform::WeakRef<ItemTooltipView> tooltip;

    // The item's icon; the default icon (warned) for an unknown item.
    const platform::Sprite* GetItemIcon(std::int32_t item) const;
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    const RewardIconCatalog* iconCatalog = nullptr;  // tests; the shipped one otherwise

private:
    void OnClaim();
    void OnIconHeld(platform::Vector3 position);
    void OnIconReleased();
    void Unbind();

    platform::WeakRef<NextDayManager> manager_;
    platform::Connection changed_, completed_, ready_;
    // The item shown by each icon view, for its tooltip.
    std::vector<std::int32_t> shownItems_;
};
HF_TYPE(NextDayRewardButton, "Survival.UI.NextDay.NextDayRewardButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NextDayRewardButton, claimButton, timer, readyObject, waitingObject, pulse, iconViews, tooltip)

}  // namespace game::hud
