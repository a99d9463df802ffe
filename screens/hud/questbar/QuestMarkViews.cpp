/*
 * Builds the tweens for the two marks of a quest bar item and sets their hidden state at once. The
 * tween methods keep no reference to what they start, so the caller has to hold it to stop it. A
 * scene reference that is gone just drops its part of the animation.
 */
#include "screens/hud/questbar/QuestMarkViews.h"

#include "platform/tween/Tweens.h"

namespace game::hud {

void QuestCompleteView::Hide() {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
    if (platform::Image* border = checkBorder.Get()) border->SetColor({0, 0, 0, 0});
    if (platform::Image* mark = checkMark.Get()) mark->SetColor({0, 0, 0, 0});
}

// Insert places each part at a time counted from the start, so the parts may overlap. With the
// default settings the group fades in from 0.3 to 0.5 s, while the border and the mark colour from
// 0.4 to 0.6 s.
platform::Tween& QuestCompleteView::AppearTween() {
    platform::Sequence& sequence = platform::Tweens::Sequence();
    if (platform::CanvasGroup* group = canvasGroup.Get())
        sequence.Insert(animation.AppearDelay,
                        platform::Tweens::Fade(*group, 1.0f, animation.AppearTime).SetEase(animation.AppearEase));
    if (platform::Image* border = checkBorder.Get())
        sequence.Insert(animation.CheckBorderDelay, platform::Tweens::Color(*border, {1, 1, 1, 1}, animation.CheckBorderTime));
    if (platform::Image* mark = checkMark.Get())
        sequence.Insert(animation.CheckMarkDelay, platform::Tweens::Color(*mark, {1, 1, 1, 1}, animation.CheckMarkTime));
    return sequence;
}

platform::Tween& QuestCompleteView::DisappearTween() {
    platform::Sequence& sequence = platform::Tweens::Sequence();
    sequence.AppendInterval(animation.DisappearDelay);
    if (platform::CanvasGroup* group = canvasGroup.Get())
        sequence.Append(platform::Tweens::Fade(*group, 0.0f, animation.DisappearTime));
    return sequence;
}

void NewQuestView::Hide() {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
}

// Ends with the mark still visible: by default 0.2 s of fading in, then 0.2 s of holding.
// FadeOutTween or Hide takes it away.
platform::Tween& NewQuestView::FlashTween() {
    platform::Sequence& sequence = platform::Tweens::Sequence();
    if (platform::CanvasGroup* group = canvasGroup.Get())
        sequence.Append(platform::Tweens::Fade(*group, 1.0f, animation.FadeTime));
    sequence.AppendInterval(animation.AppearTime);
    return sequence;
}

platform::Tween& NewQuestView::FadeOutTween() {
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!group) return platform::Tweens::Sequence();
    return platform::Tweens::Fade(*group, 0.0f, animation.FadeTime);
}

}  // namespace game::hud
