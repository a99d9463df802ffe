/*
 * Fills one quest row from its entity and keeps it current by listening to two events, the task's
 * progress and the entity's own update. Enabling the row makes both connections and redraws it,
 * and disabling drops them. The entity is held weakly, so a row whose quest has gone just stops
 * redrawing.
 */
#include "screens/hud/dailyquests/DailyQuestItemView.h"

#include <algorithm>

#include "platform/engine/ObjectApi.h"

namespace game::hud {

void DailyQuestItemView::Init(std::int32_t id, std::int32_t points, const platform::Sprite* sprite,
                              DailyQuestEntity* entity, TakeCallback take) {
    ID = id;
    entity_ = platform::WeakRef<DailyQuestEntity>(entity);
    take_ = std::move(take);
    if (platform::Image* image = icon.Get()) {
        image->sprite = const_cast<platform::Sprite*>(sprite);
        // Without a sprite the icon's object is switched off, and a later Init with one switches
        // it on again.
        image->GetGameObject().SetActive(sprite != nullptr);
    }
    if (platform::Text* text = pointsText.Get()) text->SetText(std::to_string(points));
    if (platform::Localize* label = description.Get()) label->SetTerm(kDescriptionTerm + std::to_string(id));
    // An enabled row had its OnEnable before this entity was set, so it must follow now; an
    // inactive row waits for OnEnable.
    if (IsActiveAndEnabled()) Follow();
}

void DailyQuestItemView::Awake() {
    // The button is part of the row and goes with it.
    if (platform::Button* button = takeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] {
            // take_ is read at the press, so a repeated Init swaps the callback without adding a
            // second listener.
            if (take_) take_(true);
        }));
}

void DailyQuestItemView::OnEnable() { Follow(); }

void DailyQuestItemView::OnDisable() {
    progress_.Disconnect();
    changed_.Disconnect();
}

void DailyQuestItemView::Follow() {
    // Both Init and OnEnable come here, so the old connections go first, even when there is no new
    // entity to follow.
    progress_.Disconnect();
    changed_.Disconnect();
    DailyQuestEntity* entity = entity_.Get();
    if (!entity || !entity->Task()) return;
    progress_ = entity->Task()->ProgressChanged.Connect([this] { Refresh(); });
    changed_ = entity->OnUpdate.Connect([this] { Refresh(); });
    Refresh();
}

void DailyQuestItemView::Refresh() {
    if (platform::IsDestroyed(this)) return;
    DailyQuestEntity* entity = entity_.Get();
    const TaskBase* task = entity ? entity->Task() : nullptr;
    if (!task) return;
    const std::int32_t target = task->Data().Count();
    // A count of 7 for a target of 5 shows as "5/5".
    const std::int32_t shown = std::min(task->State().Count, target);
    platform::Text* progress = progressText.Get();
    platform::Button* button = takeButton.Get();
    if (progress) progress->SetText(std::to_string(shown) + "/" + std::to_string(target));
    if (platform::GameObject* mark = collectedMark.Get()) mark->SetActive(false);
    const bool completed = task->State().Status == TaskStatus::Completed;
    if (progress) progress->SetColor(completed ? completedColor : inProgressColor);
    if (button) button->SetInteractable(completed);
    // This comes after the completed check because it must override it: a collected quest whose
    // status is still Completed would otherwise keep a live button.
    if (entity->IsCollected()) {
        if (progress) progress->SetColor(completedColor);
        if (button) button->SetInteractable(false);
        if (platform::GameObject* mark = collectedMark.Get()) mark->SetActive(true);
    }
}

}  // namespace game::hud
