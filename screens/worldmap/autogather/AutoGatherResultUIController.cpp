/*
 * Shows the outcome of a gathering. When the controller raises RewardReady, Repaint swaps the
 * panel in for the hidePanel object, fills the labels and starts a routine that adds the item
 * views at a fixed pace. The two buttons hand the decision back to the controller, and collecting
 * also swaps hidePanel back in. One flag pairs Subscribe with Unsubscribe, and the routine holds
 * the panel weakly because it outlives the call that started it.
 */
#include "screens/worldmap/autogather/AutoGatherResultUIController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/worldmap/autogather/AutoGatherItemView.h"
#include "screens/worldmap/autogather/AutoGatherTexts.h"

namespace game::worldmap {

void AutoGatherResultUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    // The flag keeps a repeated Subscribe from registering the listeners a second time.
    if (subscribed_) return;
    if (AutoGatherController* controller = GetController())
        controller->RewardReady.Add({this, &AutoGatherResultUIController::Repaint});
    if (platform::Button* collect = collectButton.Get())
        collect->onClick.AddListener({this, &AutoGatherResultUIController::OnCollect});
    if (platform::Button* repeat = repeatButton.Get())
        repeat->onClick.AddListener({this, &AutoGatherResultUIController::OnRepeat});
    subscribed_ = true;
}

void AutoGatherResultUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (AutoGatherController* controller = GetController())
        controller->RewardReady.Remove({this, &AutoGatherResultUIController::Repaint});
    if (platform::Button* collect = collectButton.Get())
        collect->onClick.RemoveListener({this, &AutoGatherResultUIController::OnCollect});
    if (platform::Button* repeat = repeatButton.Get())
        repeat->onClick.RemoveListener({this, &AutoGatherResultUIController::OnRepeat});
}

void AutoGatherResultUIController::Repaint(const IAutoGatherRewardEntity& reward) {
    if (platform::GameObject* hidden = hidePanel.Get()) hidden->SetActive(false);
    SetActive(true);
    if (platform::Text* label = experienceLabel.Get())
        label->SetText(Translated(kExperienceTerm) + " +" + std::to_string(reward.Experience()));
    if (platform::Text* label = repeatLabel.Get())
        label->SetText(TranslatedWith(kRepeatTerm, " ", reward.Config().CountProvision));
    // Stopping comes before clearing: a reveal left running would go on adding the earlier
    // result's items among the new ones.
    StopAllRoutines();
    if (platform::Transform* container = itemsContainer.Get()) {
        // The loop relies on DestroyImmediate taking the child out of the container at once; with
        // a deferred destroy the count would not fall and the loop would not end.
        while (container->ChildCount() > 0) {
            platform::GameObject& child = container->GetChild(container->ChildCount() - 1)->GetGameObject();
            child.SetActive(false);
            platform::DestroyImmediate(child);
        }
    }
    // The routine takes the item list by value, so its frame keeps its own copy and does not need
    // the reward after this call.
    StartRoutine(ShowContent(platform::WeakRef<AutoGatherResultUIController>(this), reward.Items()));
}

platform::Routine AutoGatherResultUIController::ShowContent(platform::WeakRef<AutoGatherResultUIController> self,
                                                            std::vector<AutoGatherItemPtr> items) {
    for (const AutoGatherItemPtr& item : items) {
        // The weak references are read again on each pass, because the panel, the template or the
        // container may go away during the wait; the reveal then ends early.
        AutoGatherResultUIController* panel = self.Get();
        if (!panel) co_return;
        AutoGatherItemView* original = panel->itemTemplate.Get();
        platform::Transform* container = panel->itemsContainer.Get();
        if (!original || !container) co_return;
        AutoGatherItemView& view = platform::Instantiate(*original, container);
        view.GetGameObject().SetName(kItemName);
        view.GetGameObject().SetActive(true);
        view.Initialize(item);
        // The flash is started on the panel and not awaited, so it runs beside the reveal and
        // Repaint's StopAllRoutines ends it too. With the default delay of 0.4, three items appear
        // at about 0, 0.4 and 0.8 seconds.
        panel->StartRoutine(AutoGatherItemView::ShowFlash(platform::WeakRef<AutoGatherItemView>(&view)));
        co_await platform::WaitSeconds(panel->revealDelay);
    }
}

// Children without the view component are skipped, and a missing container gives an empty list.
// The pointers are plain ones, good only until the next Repaint destroys the views.
std::vector<AutoGatherItemView*> AutoGatherResultUIController::ItemViews() const {
    std::vector<AutoGatherItemView*> views;
    platform::Transform* container = itemsContainer.Get();
    if (!container) return views;
    for (int i = 0; i < container->ChildCount(); ++i)
        if (auto* view = container->GetChild(i)->GetGameObject().GetComponent<AutoGatherItemView>())
            views.push_back(view);
    return views;
}

// The swap back to hidePanel happens even without a controller, so the button still closes the
// panel.
void AutoGatherResultUIController::OnCollect() {
    if (AutoGatherController* controller = GetController()) controller->Collect();
    if (platform::GameObject* hidden = hidePanel.Get()) hidden->SetActive(true);
    SetActive(false);
}

// Leaves the panel's own state alone; a new result reaches the screen through RewardReady and
// Repaint.
void AutoGatherResultUIController::OnRepeat() {
    if (AutoGatherController* controller = GetController()) controller->CollectAndGather();
}

}  // namespace game::worldmap
