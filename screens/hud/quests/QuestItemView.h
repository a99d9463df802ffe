#pragma once
// One row of the quest window's list: the quest's goal line in a frame that
// shows whether the row is selected. A click announces the row's quest.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/quests/QuestWindowGoalInfoController.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class RewardIconCatalog;

class QuestItemView : public platform::Behaviour {
    HF_TYPE_BODY(QuestItemView)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<QuestWindowGoalInfoController> goalInfo;

    void Inject(const RewardIconCatalog* catalog);
    void Show(IQuestInfo* quest);
    void Select() { SetFrame(true); }
    void Unselect() { SetFrame(false); }
    void ResetView();
    IQuestInfo* Quest() const { return quest_; }
    bool IsSelected() const { return selected_; }

    platform::Event<IQuestInfo*> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick() { Clicked.Invoke(quest_); }
    void SetFrame(bool selected);

    const RewardIconCatalog* catalog_ = nullptr;
    IQuestInfo* quest_ = nullptr;
    bool selected_ = false;
    bool listening_ = false;
};
HF_TYPE(QuestItemView, "Survival.UI.Quests.QuestItemView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestItemView, button, frame, goalInfo)

}  // namespace game::hud
