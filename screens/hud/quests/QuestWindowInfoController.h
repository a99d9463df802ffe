#pragma once
// The details of the quest selected in the quest window: its description,
// hint, goal line and rewards, or the tab's empty text when there is none.

#include "game/progression/quests/QuestData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/quests/QuestWindowDetailViews.h"
#include "screens/hud/quests/QuestWindowGoalInfoController.h"
#include "screens/hud/quests/QuestWindowRewardsController.h"

namespace game::hud {

class QuestWindowInfoController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowInfoController)
public:
    platform::WeakRef<platform::GameObject> emptyState;
    platform::WeakRef<platform::GameObject> details;
    platform::WeakRef<QuestWindowEmptyLabelController> emptyLabel;
    platform::WeakRef<platform::Text> description;
    platform::WeakRef<QuestWindowHintBlockController> hintBlock;
    platform::WeakRef<QuestWindowGoalInfoController> goalInfo;
    platform::WeakRef<QuestWindowRewardsController> rewards;

    void Inject(const RewardIconCatalog* catalog);
    void Show(IQuestInfo* quest, QuestType kind);
};
HF_TYPE(QuestWindowInfoController, "Survival.UI.Quests.QuestWindowInfoController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowInfoController, emptyState, details, emptyLabel, description, hintBlock, goalInfo, rewards)

}  // namespace game::hud
