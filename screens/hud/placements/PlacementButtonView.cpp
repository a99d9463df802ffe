/*
 * Turns clicks on its own object's button into calls on the current placement ads controller and
 * switches the view between label and countdown. SetTime is the one writer of timerMode_, which
 * Click reads, so the picture and the tap rule change together. Awake has to find the button
 * first, since OnDestroy and SetTime reach it through button_.
 */
#include "screens/hud/placements/PlacementButtonView.h"

#include "game/monetisation/placements/PlacementAdsController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"

namespace game::hud {

void PlacementButtonView::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &PlacementButtonView::Click});
        button_ = button;
    }
}

void PlacementButtonView::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &PlacementButtonView::Click});
}

void PlacementButtonView::Click() {
    // Click is public, so a call that does not come through the button is also dropped during the
    // countdown.
    if (timerMode_) return;
    if (PlacementAdsController* controller = PlacementAdsController::Current())
        controller->OnButtonClicked(idPlacementButton);
}

void PlacementButtonView::SetIcon(const platform::Sprite* sprite) {
    platform::Image* image = icon.Get();
    if (!image) return;
    if (sprite) image->sprite = const_cast<platform::Sprite*>(sprite);
    // An icon with no picture would paint a plain white square over the button.
    image->SetEnabled(image->sprite != nullptr);
}

void PlacementButtonView::SetTerm(const std::string& term) {
    if (platform::Localize* localize = label.Get(); localize && !term.empty()) localize->SetTerm(term);
}

void PlacementButtonView::SetTime(platform::TimeSpan left) {
    timerMode_ = left.Ticks() > 0;
    if (platform::Button* button = button_.Get()) button->SetInteractable(!timerMode_);
    if (platform::Localize* localize = label.Get()) localize->GetGameObject().SetActive(!timerMode_);
    if (TimerText* text = timer.Get()) {
        text->GetGameObject().SetActive(timerMode_);
        // The text is written only for a positive time; a time of zero or less just hides it.
        if (timerMode_) text->Set(left);
    }
}

}  // namespace game::hud
