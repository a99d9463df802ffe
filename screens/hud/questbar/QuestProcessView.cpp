/*
 * Fills the body of a quest bar item from a quest and animates its progress text. SetQuest writes
 * the title, progress and clock; RecalculateHeight then measures what they left, so it has to run
 * after them for its result to fit the bound quest. The tween methods return a new tween for the
 * caller to hold.
 */
#include "screens/hud/questbar/QuestProcessView.h"

#include <algorithm>

#include "game/progression/quests/QuestEntity.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

std::string QuestProcessView::ProgressText(QuestEntity& quest) {
    return ProgressText(quest.IsCountable(), quest.RequiredCount(), quest.MutableTaskState().Count,
                        quest.Status() == QuestStatus::Completed);
}

// A countable quest with 3 of 5 done reads "3/5" and, once completed, "5/5" whatever its task
// count says. Any other quest reads "0/1", then "1/1". The task count is not clamped, so 7 of 5
// would read "7/5".
std::string QuestProcessView::ProgressText(bool countable, std::int32_t requiredCount, std::int32_t taskCount,
                                           bool completed) {
    std::int32_t current = completed ? 1 : 0, target = 1;
    if (countable) {
        target = requiredCount;
        current = completed ? target : taskCount;
    }
    return std::to_string(current) + "/" + std::to_string(target);
}

void QuestProcessView::SetQuest(QuestEntity* quest) {
    if (!quest) return;
    // Undoes the completion colour a finished quest leaves on the text. The group's alpha stays as
    // it is: Show or FadeInTween brings that back.
    if (platform::Text* text = progress.Get()) text->color = animation.DefaultColor;
    if (platform::Localize* caption = title.Get()) caption->SetTerm(quest->Data().goalTitle);
    UpdateProgress(*quest);
    UpdateTimer(*quest);
}

void QuestProcessView::UpdateProgress(QuestEntity& quest) {
    if (platform::Text* text = progress.Get()) text->SetText(ProgressText(quest));
}

void QuestProcessView::UpdateTimer(const QuestEntity& quest) {
    const bool timed = quest.Data().HasLifetime();
    if (TimerText* countdown = timer.Get()) {
        if (timed) countdown->Set(platform::TimeSpan());
        countdown->GetGameObject().SetActive(timed);
    }
    if (platform::GameObject* dial = clock.Get()) dial->SetActive(timed);
}

// The title takes whatever the total leaves after the clock and paddings. With a minimum of 60, a
// clock of 20 and paddings of 5 and 5, a title of 40 gives a total of 70 and keeps its 40; a title
// of 20 wants only 50, so the total is 60 and the title is stretched to 30.
void QuestProcessView::RecalculateHeight() {
    platform::Localize* caption = title.Get();
    platform::Text* text = caption ? caption->GetGameObject().GetComponent<platform::Text>() : nullptr;
    platform::GameObject* dial = clock.Get();
    // Reads the active state set by UpdateTimer, so a hidden clock takes no room.
    const float clockPart = dial && dial->ActiveSelf() ? height.ClockHeight : 0.0f;
    const float wanted = (text ? text->PreferredHeight() : 0.0f) + clockPart + height.PaddingTop + height.PaddingBottom;
    const float total = std::max(height.MinHeight, wanted);
    if (platform::RectTransform* rect = text ? text->GetGameObject().GetComponent<platform::RectTransform>() : nullptr)
        rect->sizeDelta.y = total - height.PaddingTop - height.PaddingBottom - clockPart;
    requiredHeight_ = total;
}

void QuestProcessView::Show() {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
}

void QuestProcessView::Hide() {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
}

// Two yoyo loops are one trip out and one back, so the text ends at the scale it started from. By
// default that takes 0.2 s each way.
platform::Tween& QuestProcessView::PulseTween() {
    platform::Text* text = progress.Get();
    if (!text) return platform::Tweens::Sequence();
    return platform::Tweens::Scale(text->GetTransform(), animation.ScaleValue, animation.ScaleTime)
        .SetEase(animation.ScaleEase)
        .SetLoops(2, platform::LoopType::Yoyo);
}

platform::Tween& QuestProcessView::CompletionTween() {
    platform::Sequence& sequence = platform::Tweens::Sequence();
    sequence.Append(PulseTween());
    // Join runs the recolouring alongside the pulse just appended, while the fade below is
    // appended and so waits for the pulse to end.
    if (platform::Text* text = progress.Get())
        sequence.Join(platform::Tweens::Color(*text, animation.CompletionColor, animation.CompletionRecolorTime));
    if (platform::CanvasGroup* group = canvasGroup.Get())
        sequence.Append(platform::Tweens::Fade(*group, 0.0f, completionFadeTime).SetDelay(completionFadeDelay));
    return sequence;
}

platform::Tween& QuestProcessView::FadeInTween() {
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!group) return platform::Tweens::Sequence();
    return platform::Tweens::Fade(*group, 1.0f, animation.FadeTime);
}

}  // namespace game::hud
