#pragma once
// The developer panel's daily-quest page: bound to the daily-quest controller
// when it is shown, with a label and a button for the quests' timer. The
// button does nothing in this build; the page shows that the controller is
// reachable. The controller is held weakly: the panel outlives scene loads.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class DailyQuestController;
}

namespace game::developer {

class DebugDailyQuestTimerPanel : public platform::Behaviour {
    HF_TYPE_BODY(DebugDailyQuestTimerPanel)
public:
    platform::WeakRef<platform::Text> timerLabel;
    platform::WeakRef<platform::Button> skipButton;

    DailyQuestController* Controller() const { return controller_.Get(); }

protected:
    void OnEnable() override;

private:
    platform::WeakRef<DailyQuestController> controller_;
};
HF_TYPE(DebugDailyQuestTimerPanel, "Developer.DebugDailyQuestTimerPanel", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DebugDailyQuestTimerPanel, timerLabel, skipButton)

}  // namespace game::developer
