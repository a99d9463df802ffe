#pragma once
// The Next Day popup: it opens when the event's state changes, slowing game
// time, and grants the event's main reward when it is closed. Holding the
// reward shows its tooltip, holding the info button the event's explanation.
//
// It is one of the game manager's sections: it joins them when it wakes and
// its Load binds it; it leaves them when destroyed. A close while the popup is
// not open does nothing, so one opening grants the reward once.

#include <cstdint>
#include <string>

#include "game/core/manager/ISaveSection.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class GameObject;
}

namespace game {
class GameManager;
class NextDayData;
class NextDayManager;
}

namespace game::hud {

class ClickRelay;
class HoldPressButton;
class ItemTooltipView;

class NextDayWindow : public platform::Behaviour, public ISaveSection {
    HF_TYPE_BODY(NextDayWindow)
public:
    // The id the popup opens and closes with on the bus, as the windows do.
    static constexpr const char* kWindowId = "NextDayWindow";

    std::int32_t step = 1;
    platform::WeakRef<platform::AudioClip> sound;
    std::string titleTerm;
    std::string messageTerm;
    platform::WeakRef<ItemTooltipView> tooltip;
    platform::WeakRef<HoldPressButton> rewardHold;
    platform::WeakRef<HoldPressButton> infoHold;
    platform::WeakRef<ClickRelay> closeRelay;
    // The popup shown and hidden; this component stays awake beside it.
    platform::WeakRef<platform::GameObject> window;

    void Init() override {}
    void Load() override;
    void Open();
    void Close();
    bool IsOpen() const { return open_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Unbind();
    void OnRewardHeld(platform::Vector3 position);
    void OnInfoHeld(platform::Vector3 position);
    void OnReleased();
    void PlaySound();

    platform::WeakRef<NextDayManager> manager_;
    platform::WeakRef<GameManager> joined_;
    platform::Connection changed_;
    bool bound_ = false;
    bool open_ = false;
};
HF_TYPE(NextDayWindow, "Survival.UI.NextDay.NextDayWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NextDayWindow, step, sound, titleTerm, messageTerm, tooltip, rewardHold, infoHold, closeRelay, window)

}  // namespace game::hud
