#pragma once
// One quest as an animated HUD item in a layout group: binding a quest grows
// the item into its slot and flashes the new-quest marker, each task step
// pulses the progress, a completion plays the check mark, and hiding shrinks
// the item away. A tap on an item whose quest runs opens that quest in the
// quest window.
//
// Nothing in the game binds quests to these items yet; they are whole
// components for a HUD that wants them. The bound quest is held weakly and its
// events are left when another is bound or the item is destroyed; the appear
// routine stops with the item, and every tween targets the item's own objects.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/layout/LayoutElement.h"
#include "screens/hud/questbar/QuestMarkViews.h"
#include "screens/hud/questbar/QuestProcessView.h"

namespace game {
class QuestEntity;
}

namespace game::hud {

class QuestBarItemController : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(QuestBarItemController)
public:
    platform::WeakRef<QuestCompleteView> completeView;
    platform::WeakRef<NewQuestView> newQuestView;

    ~QuestBarItemController() override;

    void Initialize();
    void SetQuest(QuestEntity* quest);
    void Bind(QuestEntity* quest, bool force);
    void Hide(bool force);
    void Recalculate();
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnDestroy() override;

    // True with no quest bound, or when the bound one no longer runs.
    bool IsAvailable() const;
    QuestEntity* Quest() const { return quest_.Get(); }
    float RequiredHeight() const;
    QuestProcessView* ProcessView() const { return processView_.Get(); }
    platform::LayoutElement* LayoutElement();
    platform::CanvasGroup* CanvasGroup();

    platform::Event<> LayoutChanged;
    platform::Event<QuestBarItemController&> CompletionShown;

private:
    void Unsubscribe();
    void OnTaskProgress();
    void OnQuestCompleted();
    void ShowAtOnce();
    void StopTween(platform::WeakRef<platform::Tween>& tween);
    platform::Routine Appear(bool firstQuest);

    platform::WeakRef<QuestProcessView> processView_;
    platform::WeakRef<QuestEntity> quest_;
    platform::Connection progressed_, completed_;
    platform::WeakRef<platform::LayoutElement> layoutElement_;
    platform::WeakRef<platform::CanvasGroup> canvasGroup_;
    platform::WeakRef<platform::Tween> appearTween_;
    platform::WeakRef<platform::Tween> progressTween_;
    platform::RoutineHandle appear_;
};
HF_TYPE(QuestBarItemController, "Survival.UI.Quests.QuestBarItemController", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(QuestBarItemController, completeView, newQuestView)

}  // namespace game::hud
