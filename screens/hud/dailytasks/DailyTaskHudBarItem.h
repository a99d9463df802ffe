#pragma once
// The HUD's daily quest tile: the quest's description, its progress
// ("<color=#RRGGBB>n</color>/m", n never above the target m) and, once the
// quest is done and waiting to be collected, a completed mark in place of the
// progress. A tap runs the one action its owner gave.

#include <functional>
#include <string>

#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class DailyTaskHudBarItem : public platform::Behaviour {
    HF_TYPE_BODY(DailyTaskHudBarItem)
public:
    static constexpr const char* kDescriptionTerm = "DailyQuests_Popup/DailyQuest_Description_";

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> background;
    platform::WeakRef<platform::Text> progressText;
    platform::WeakRef<platform::Localize> description;
    // Tinted with the quest's state.
    platform::WeakRef<platform::Text> stateText;
    platform::WeakRef<platform::GameObject> completedMark;
    platform::Color progressCountColor{1, 1, 1, 1};
    platform::Color completedColor{1, 1, 1, 1};
    platform::Color inProgressColor{1, 1, 1, 1};

    // Fills the tile and makes the action the button's only listener.
    void Init(DailyQuestEntity& quest, std::function<void()> onClick);
    // The state's colours and marks.
    void Repaint(const DailyQuestEntity& quest);

    // The progress text of a count against a target, the count capped at the target.
    static std::string ProgressText(platform::Color countColor, std::int32_t count, std::int32_t target);

private:
    std::string builder_;
};
HF_TYPE(DailyTaskHudBarItem, "Patterns._Game._Scripts.Obsolete.DailyTaskNoteWindow.DailyTaskWindow.DailyTaskHudBarItem",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyTaskHudBarItem, button, background, progressText, description, stateText, completedMark,
          progressCountColor, completedColor, inProgressColor)

}  // namespace game::hud
