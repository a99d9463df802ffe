/*
 * Draws one daily quest on the HUD tile: Init sets the texts and the tap action, and Repaint picks
 * between the waiting and the running look.
 */
#include "screens/hud/dailytasks/DailyTaskHudBarItem.h"

#include <algorithm>

#include "platform/engine/math/ColorUtility.h"

namespace game::hud {

// A count of 7 against a target of 5 reads 5/5, with only the number before the slash coloured.
std::string DailyTaskHudBarItem::ProgressText(platform::Color countColor, std::int32_t count, std::int32_t target) {
    // A task may count past its goal; the tile never shows more than the goal.
    const std::int32_t shown = std::min(count, target);
    return "<color=#" + platform::ColorUtility::ToHtmlStringRGB(countColor) + ">" + std::to_string(shown) +
           "</color>/" + std::to_string(target);
}

void DailyTaskHudBarItem::Init(DailyQuestEntity& quest, std::function<void()> onClick) {
    if (const TaskBase* task = quest.Task()) {
        builder_ = ProgressText(progressCountColor, task->State().Count, task->Data().Count());
        if (platform::Text* text = progressText.Get()) text->SetText(builder_);
    }
    if (platform::Localize* label = description.Get())
        label->SetTerm(kDescriptionTerm + std::to_string(quest.Config().Id));
    Repaint(quest);
    if (platform::Button* own = button.Get()) {
        // Init runs again for the same tile on later repaints; without the clearing, one tap would
        // run every callback added so far.
        own->onClick.RemoveAllListeners();
        if (onClick) own->onClick.AddListener(std::move(onClick));
    }
}

void DailyTaskHudBarItem::Repaint(const DailyQuestEntity& quest) {
    // Only a completed, uncollected quest counts as waiting, and its mark then takes the place of
    // the progress text.
    const bool waiting = quest.IsCompleted() && !quest.IsCollected();
    const platform::Color tint = waiting ? completedColor : inProgressColor;
    if (platform::Text* text = progressText.Get()) text->GetGameObject().SetActive(!waiting);
    if (platform::GameObject* mark = completedMark.Get()) mark->SetActive(waiting);
    if (platform::Image* image = background.Get()) image->SetColor(tint);
    if (platform::Text* text = stateText.Get()) text->SetColor(tint);
}

}  // namespace game::hud
