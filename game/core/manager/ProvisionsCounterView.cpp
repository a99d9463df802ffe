/*
 * Shows the currency controller's provisions count in a label for as long as the view is
 * subscribed. Subscribe registers for changes and then shows the current count; Unsubscribe undoes
 * the registrations. The controller is looked up through the game manager on each use and not
 * kept, so a missing manager just makes the step a no-op.
 */
#include "game/core/manager/ProvisionsCounterView.h"

#include <string>

#include "game/core/manager/GameManagerCurrencyController.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

GameManagerCurrencyController* ProvisionsCounterView::Currency() const {
    GameManager* manager = GetController();
    return manager ? &manager->Currency() : nullptr;
}

void ProvisionsCounterView::Subscribe() {
    UIPanel::Subscribe();
    // Registered before the currency check, so the button is hooked up even without a manager;
    // OpenGoldShop looks the controller up again at each click.
    if (platform::Button* shop = button.Get()) shop->onClick.AddListener({this, &ProvisionsCounterView::OpenGoldShop});
    GameManagerCurrencyController* currency = Currency();
    if (!currency) return;
    currency->OnProvisionsChange.Add({this, &ProvisionsCounterView::OnProvisionsChange});
    subscribed_ = true;
    // Fills the label at once, without waiting for the next change.
    OnProvisionsChange(currency->Provisions());
}

void ProvisionsCounterView::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* shop = button.Get()) shop->onClick.RemoveListener({this, &ProvisionsCounterView::OpenGoldShop});
    // The game manager may already be gone at teardown.
    if (subscribed_)
        if (GameManagerCurrencyController* currency = Currency())
            currency->OnProvisionsChange.Remove({this, &ProvisionsCounterView::OnProvisionsChange});
    subscribed_ = false;
}

void ProvisionsCounterView::OnProvisionsChange(std::int32_t provisions) {
    if (platform::Text* label = text.Get()) label->SetText(std::to_string(provisions));
}

void ProvisionsCounterView::OpenGoldShop() {
    if (GameManagerCurrencyController* currency = Currency()) currency->OpenGoldShop();
}

}  // namespace game
