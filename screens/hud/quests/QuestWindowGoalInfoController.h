#pragma once
// One quest's goal line, in the details and in every list row: the goal icon,
// the title, the countdown of a quest that runs out, and the progress count
// ("<color=#RRGGBB>3</color>/10") while the quest runs. A completed quest
// shows its completed marks and no count. It follows the shown quest's
// progress, and while enabled shows it again when the language changes.
//
// The shown quest is not owned: the window shows a new list before it drops
// the infos of the old one, and Clear forgets the quest.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/quests/QuestGoalIcon.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class RewardIconCatalog;

class QuestWindowGoalInfoController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowGoalInfoController)
public:
    std::vector<platform::WeakRef<platform::GameObject>> completedObjects;
    platform::WeakRef<platform::GameObject> inProgressObject;
    platform::WeakRef<platform::GameObject> completedObject;
    platform::WeakRef<QuestGoalIcon> goalIcon;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> progress;
    platform::Color progressCountColor{1, 1, 1, 1};
    platform::Color completedTitleColor{1, 1, 1, 1};
    platform::Color inProgressTitleColor{1, 1, 1, 1};

    void Inject(const RewardIconCatalog* catalog);
    void Show(IQuestInfo* quest);
    void Clear();
    IQuestInfo* Quest() const { return quest_; }
    // "<color=#RRGGBB>count</color>/target".
    static std::string ProgressText(platform::Color colour, std::int32_t count, std::int32_t target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshProgress();
    void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown);

    IQuestInfo* quest_ = nullptr;
    platform::Connection counter_;
    platform::Connection language_;
};
HF_TYPE(QuestWindowGoalInfoController, "Survival.UI.Quests.QuestWindowGoalInfoController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestWindowGoalInfoController, completedObjects, inProgressObject, completedObject, goalIcon, timer, title,
          progress, progressCountColor, completedTitleColor, inProgressTitleColor)

}  // namespace game::hud
