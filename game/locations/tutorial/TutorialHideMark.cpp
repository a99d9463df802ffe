/*
 * Shows or hides parts of the tutorial HUD; the mini-map's override starts a per-frame routine
 * that moves it from startX to endX and then calls shown.
 */
#include "game/locations/tutorial/TutorialHideMark.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

void TutorialHideMark::SetActive(bool active) { GetGameObject().SetActive(active); }

float MiniMapMark::SlideX(float elapsed) const {
    // A duration of zero or less counts as finished, which also avoids the division. With the
    // default settings, 0.2 s gives t = 0.25, eased 0.15625 and x = -319.125.
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    const float eased = t * t * (3.0f - 2.0f * t);
    return startX + (endX - startX) * eased;
}

void MiniMapMark::SetActive(bool active) {
    if (!active) return;
    GetGameObject().SetActive(true);
    StartRoutine(Slide());
}

platform::Routine MiniMapMark::Slide() {
    platform::RectTransform* rect = GetGameObject().GetComponent<platform::RectTransform>();
    float elapsed = 0.0f;
    while (rect && elapsed < duration) {
        rect->SetAnchoredPosition({SlideX(elapsed), rect->AnchoredPosition().y});
        co_await platform::NextFrame();
        elapsed += platform::Time::deltaTime();
    }
    // The loop ends without drawing the final position, so it is set exactly here. This also
    // covers a duration of zero, where the loop never runs.
    if (rect) rect->SetAnchoredPosition({endX, rect->AnchoredPosition().y});
    if (shown) shown();
}

} // namespace game
