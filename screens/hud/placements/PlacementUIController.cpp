/*
 * Keeps a panel's placement buttons in step with the ads controller, matching views to the
 * controller's buttons by id. Update polls for a controller; Bind connects the change and time
 * events and then replays the present state of each button in the model. Both handlers go through
 * ViewsFor, which gathers existing views and, for a listed id without one, has Make build it from
 * a template. The results of that, good or bad, are kept in made_ and unmade_.
 */
#include "screens/hud/placements/PlacementUIController.h"

#include "game/monetisation/placements/PlacementAdsController.h"
#include <algorithm>
#include <string>

#include "game/monetisation/placements/PlacementAssetCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/placements/PlacementButtonView.h"

namespace game::hud {

void PlacementUIController::Start() {
    // Every button stays hidden until the controller says otherwise.
    if (displayMode == PlacementButtonDisplayMode::SetActive)
        for (PlacementButtonView* view : GetGameObject().GetComponentsInChildren<PlacementButtonView>(true))
            view->GetGameObject().SetActive(false);
    // Must follow the hiding above: Update may bind at once and show buttons, which a later hiding
    // pass would switch off again.
    Update();
}

void PlacementUIController::Update() {
    if (bound_.Get()) return;
    if (PlacementAdsController* controller = PlacementAdsController::Current()) Bind(*controller);
}

void PlacementUIController::OnDestroy() {
    changed_.Disconnect();
    timed_.Disconnect();
}

void PlacementUIController::Bind(PlacementAdsController& controller) {
    bound_ = &controller;
    changed_ = controller.OnChangeButtonPlacement.Connect(
        [this](PlacementButtonEntity& button, bool shown) { OnChange(button, shown); });
    timed_ = controller.OnSetButtonTimePlacement.Connect(
        [this](PlacementButtonEntity& button, std::int64_t leftMs) { OnTime(button, leftMs); });
    // The events tell of changes from now on, so the state reached before binding is applied by
    // hand. A button counts as shown only if its placement exists and is active, and it is neither
    // skipped nor disabled.
    if (PlacementModel* model = controller.GetModel())
        for (PlacementButtonEntity& button : model->Buttons())
            OnChange(button, button.Placement && button.Placement->IsActive && !button.IsSkipped &&
                                 !controller.IsButtonDisabled(button.Id()));
}

std::vector<PlacementButtonView*> PlacementUIController::ViewsOf(std::int32_t id) const {
    std::vector<PlacementButtonView*> views;
    // The true argument includes switched-off objects; without it, a button hidden in SetActive
    // mode would not be found to be shown again.
    for (PlacementButtonView* view : GetGameObject().GetComponentsInChildren<PlacementButtonView>(true))
        if (view->idPlacementButton == id) views.push_back(view);
    return views;
}

std::vector<PlacementButtonView*> PlacementUIController::ViewsFor(PlacementButtonEntity& button) {
    std::vector<PlacementButtonView*> views = ViewsOf(button.Id());
    // A made view under the panel is already in the list from ViewsOf, while one under a
    // targetObject elsewhere is not. The search adds it in the second case and keeps it from being
    // handled twice in the first.
    if (auto found = made_.find(button.Id()); found != made_.end())
        if (PlacementButtonView* made = found->second.Get();
            made && std::find(views.begin(), views.end(), made) == views.end())
            views.push_back(made);
    if (views.empty() && std::find(buttonIds.begin(), buttonIds.end(), button.Id()) != buttonIds.end())
        if (PlacementButtonView* made = Make(button)) {
            // Held weakly: if the view is destroyed, the entry resolves to null, the list comes
            // out empty and a new view is made at the next call.
            made_[button.Id()] = made;
            views.push_back(made);
        }
    return views;
}

// Fails when there is no controller, asset collection or template, or when the template's object
// carries no PlacementButtonView. The id then goes into unmade_, and later calls return null
// straight away.
PlacementButtonView* PlacementUIController::Make(PlacementButtonEntity& button) {
    if (unmade_.contains(button.Id())) return nullptr;
    PlacementAdsController* controller = bound_.Get();
    const PlacementAssetCollection* assets = controller ? controller->AssetCollection() : nullptr;
    const platform::Prefab* prefab = assets ? assets->Template(button.Config.PlacementButtonPrefabs) : nullptr;
    platform::GameObject* parent = targetObject.Get() ? targetObject.Get() : &GetGameObject();
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, &parent->GetTransform()) : nullptr;
    PlacementButtonView* view = made ? made->GetComponent<PlacementButtonView>() : nullptr;
    if (!view) {
        // Logged once: the panel asks again at every evaluation.
        unmade_.insert(button.Id());
        platform::Log::Error("[PlacementUIController] no button template of kind " +
                                 std::to_string(static_cast<int>(button.Config.PlacementButtonPrefabs)) +
                                 " for button " + std::to_string(button.Id()),
                             this);
        // An instance without the view component would otherwise stay in the scene with nothing
        // driving it.
        if (made) platform::Destroy(*made);
        return nullptr;
    }
    made->SetName(std::string(PlacementTypeName(button.Config.TypePlacement)) + " id: " + std::to_string(button.Id()));
    made->GetTransform().SetLocalScale(platform::Vector3::One());
    made->GetTransform().SetLocalPosition(platform::Vector3::Zero());
    view->idPlacementButton = button.Id();
    // assets cannot be null here, since a view exists only if a template was found in it.
    view->SetIcon(assets->Icon(button.Config.TypePlacement));
    return view;
}

void PlacementUIController::OnChange(PlacementButtonEntity& button, bool shown) {
    for (PlacementButtonView* view : ViewsFor(button)) {
        view->SetTerm(button.KeyToLocalize);
        if (displayMode == PlacementButtonDisplayMode::SetActive) {
            // An earlier OnTime may have left the view in timer mode, where it shows the countdown
            // and refuses taps. A hidden button skips this, as its object is switched off anyway.
            if (shown) view->SetTime(platform::TimeSpan::Zero());
            view->GetGameObject().SetActive(shown);
        } else {
            // For a button that is not shown, 5000 ms left gives a five-second countdown, and 0
            // gives the plain label.
            const std::int64_t left = button.Placement ? button.Placement->RemainingCooldownMs : 0;
            view->SetTime(platform::TimeSpan::FromMilliseconds(static_cast<double>(shown ? 0 : left)));
            // Has to come after SetTime, which makes the button tappable for a zero time even when
            // the button is not to be shown.
            if (platform::Button* tap = view->GetGameObject().GetComponentInChildren<platform::Button>(true))
                tap->SetInteractable(shown);
        }
    }
}

void PlacementUIController::OnTime(PlacementButtonEntity& button, std::int64_t leftMs) {
    if (!button.Config.IsHaveTimerView) return;
    for (PlacementButtonView* view : ViewsFor(button)) {
        // In SetActive mode OnChange may have switched the object off, and the countdown could not
        // be seen on it.
        view->GetGameObject().SetActive(true);
        view->SetTime(platform::TimeSpan::FromMilliseconds(static_cast<double>(leftMs)));
    }
}

}  // namespace game::hud
