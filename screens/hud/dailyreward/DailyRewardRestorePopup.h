#pragma once
// The restore-days popup of the daily reward window: the price on its button,
// the icon and count of the day's reward. Its close button closes it and
// raises Closed, its confirm button raises Confirmed. No screen opens it yet.

#include <cstdint>

#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Text;
}

namespace game::hud {

class DailyRewardRestorePopup : public platform::Behaviour {
    HF_TYPE_BODY(DailyRewardRestorePopup)
public:
    static constexpr const char* kButtonTerm = "DailyReward_Popup/Daily_Window_Reset_Button";

    platform::WeakRef<platform::Text> buttonText;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> count;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> confirmButton;

    platform::Event<> Closed;
    platform::Event<> Confirmed;

    void Set(const DailyRewardDayState& day, std::int32_t price, std::int32_t daysMissed);
    void Open();
    void Close();

    void Awake() override;

private:
    void OnConfirm() { Confirmed.Invoke(); }
};
HF_TYPE(DailyRewardRestorePopup, "Survival.UI.DailyReward.DailyRewardRestorePopup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DailyRewardRestorePopup, buttonText, icon, count, closeButton, confirmButton)

}  // namespace game::hud
