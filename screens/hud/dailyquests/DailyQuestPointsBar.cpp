/*
 * Spreads the reward marks along a slider and moves its fill to match the points. SetMarks and
 * FillOf both work in equal steps by index, so the fill meets a mark when the points reach its
 * threshold, provided the thresholds are 0 plus one entry per mark in the same order.
 */
#include "screens/hud/dailyquests/DailyQuestPointsBar.h"

#include <algorithm>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::hud {

void DailyQuestPointsBar::SetMarks(const std::vector<platform::RectTransform*>& marks) {
    platform::RectTransform* holderRect = marksHolder.Get();
    if (!holderRect) return;
    platform::Transform& holder = holderRect->GetGameObject().GetTransform();
    for (int i = holder.ChildCount() - 1; i >= 0; --i) {
        platform::Transform* child = holder.GetChild(i);
        if (!child) continue;
        // Marks already under the holder are kept, so passing the same marks again only places
        // them anew.
        const bool isNew = std::any_of(marks.begin(), marks.end(), [&](const platform::RectTransform* mark) {
            return mark && &mark->GetGameObject() == &child->GetGameObject();
        });
        if (!isNew) platform::Destroy(child->GetGameObject());
    }
    const platform::RectTransform* bar = slider.Get() ? slider.Get()->GetGameObject().GetComponent<platform::RectTransform>()
                                                      : nullptr;
    const float width = bar ? bar->sizeDelta.x : 0;
    const platform::Vector2 origin = bar ? bar->anchoredPosition : platform::Vector2();
    const float n = static_cast<float>(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        platform::RectTransform* mark = marks[i];
        if (!mark) continue;
        mark->GetGameObject().GetTransform().SetParent(&holder, false);
        // With width 400, origin x 0 and four marks, x runs -100, 0, 100, 200. A null mark still
        // uses up its place, since n counts it.
        const float x = width / n * static_cast<float>(i + 1) + (origin.x - width * 0.5f);
        mark->anchoredPosition = platform::Vector2(x, origin.y);
        mark->GetGameObject().GetTransform().SetLocalScale(platform::Vector3(1, 1, 1));
    }
}

// Finds the segment the points fall in and adds the part covered. For {0, 20, 50, 100} and 35
// points, two entries are reached, so k is 1; the part is 15/30, giving 1/3 + 1/2 * 1/3 = 0.5. The
// entries must not decrease.
float DailyQuestPointsBar::FillOf(const std::vector<std::int32_t>& required, std::int32_t points) {
    const std::size_t m = required.size();
    if (m < 2) return 0;
    std::size_t leading = 0;
    while (leading < m && required[leading] <= points) ++leading;
    // The clamp is signed because negative points reach no entry and give -1. The upper bound
    // keeps k + 1 a valid index once the last mark is reached.
    const std::size_t k = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(leading) - 1, 0,
                                                     static_cast<std::ptrdiff_t>(m) - 2);
    const float step = 1.0f / static_cast<float>(m - 1);
    const float from = static_cast<float>(k) * step;
    const std::int32_t span = required[k + 1] - required[k];
    // A segment of no span is passed whole once its points are reached.
    const float part = span > 0 ? static_cast<float>(points - required[k]) / static_cast<float>(span)
                                : (points >= required[k + 1] ? 1.0f : 0.0f);
    // Points past the last mark overshoot: 150 in the example above gives about 1.33, cut to 1.
    return std::clamp(from + part * step, 0.0f, 1.0f);
}

void DailyQuestPointsBar::SetProgress(const std::vector<std::int32_t>& required, std::int32_t points) {
    platform::Slider* bar = slider.Get();
    if (!bar || required.size() < 2) return;
    bar->maxValue = 1;
    // Stored before the tween starts, so TargetValue gives the end value while the bar is still
    // moving.
    target_ = FillOf(required, points);
    // An earlier tween left running would write to the slider against the new one.
    platform::Tweens::Kill(bar);
    if (fillDuration <= 0) {
        bar->SetValue(target_);
        return;
    }
    // The tween may outlive the slider; its getter then gives 0 and its setter does nothing.
    platform::WeakRef<platform::Slider> weak(bar);
    platform::Tweens::To([weak] { return weak.Get() ? weak.Get()->Value() : 0.0f; },
                         [weak](float value) {
                             if (platform::Slider* s = weak.Get()) s->SetValue(value);
                         },
                         target_, fillDuration)
        .SetTarget(bar);
}

}  // namespace game::hud
