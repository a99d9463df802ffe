/*
 * Draws a reward mark as waiting, ready or collected, as its entity says. Init chooses the
 * ordinary or the last pair of text and icon and connects to the entity's updates, but does not
 * draw the state, so the caller must run UpdateState after it; later updates arrive through the
 * event.
 */
#include "screens/hud/dailyquests/DailyQuestRewardMark.h"

#include "platform/engine/ObjectApi.h"

namespace game::hud {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

template <class T>
void ShowGraphic(const platform::WeakRef<T>& graphic, bool shown) {
    if (T* g = graphic.Get()) g->GetGameObject().SetActive(shown);
}

}  // namespace

void DailyQuestRewardMark::Init(DailyQuestRewardEntity* reward, std::int32_t id, std::int32_t points,
                                const platform::Sprite* sprite, bool last) {
    ID = id;
    isLast = last;
    reward_ = platform::WeakRef<DailyQuestRewardEntity>(reward);
    // Just the pair in use is filled; the other is hidden below.
    platform::Text* text = (last ? lastPointsText : pointsText).Get();
    platform::Image* image = (last ? lastIcon : icon).Get();
    if (text) text->SetText(std::to_string(points));
    if (image) image->sprite = const_cast<platform::Sprite*>(sprite);
    ShowGraphic(pointsText, !last);
    ShowGraphic(icon, !last);
    ShowGraphic(lastPointsText, last);
    ShowGraphic(lastIcon, last);
    // A repeated Init must not stay connected to the previous reward, even when the new one is
    // null.
    changed_.Disconnect();
    if (reward) changed_ = reward->OnUpdated.Connect([this] { UpdateState(); });
}

void DailyQuestRewardMark::UpdateState() {
    if (platform::IsDestroyed(this)) return;
    // The state parts are switched off first, so each state below turns on just what it needs.
    // Whether an icon is visible is left as Init set it.
    Show(readyObject, false);
    Show(readyObject2, false);
    ShowGraphic(pointsText, false);
    ShowGraphic(lastPointsText, false);
    Show(collectedObject, false);
    const platform::Color white{1, 1, 1, 1};
    if (platform::Image* image = icon.Get()) image->SetColor(white);
    if (platform::Image* image = lastIcon.Get()) image->SetColor(white);
    const DailyQuestRewardEntity* reward = reward_.Get();
    if (!reward) return;
    // Ready comes before collected, and returning here keeps the points text hidden behind the
    // ready objects.
    if (reward->IsEnabled()) {
        Show(readyObject, true);
        Show(readyObject2, true);
        return;
    }
    // Waiting and collected marks both show their points, in the text of their own pair.
    ShowGraphic(isLast ? lastPointsText : pointsText, true);
    if (!reward->IsCollected()) return;
    Show(collectedObject, true);
    // Both icons are tinted without asking which is in use, since Init has hidden the other.
    if (platform::Image* image = icon.Get()) image->SetColor(collectedIconTint);
    if (platform::Image* image = lastIcon.Get()) image->SetColor(collectedIconTint);
    if (platform::Text* text = pointsText.Get()) text->SetColor(collectedTextColor);
    if (platform::Text* text = lastPointsText.Get()) text->SetColor(collectedTextColor);
}

}  // namespace game::hud
