/*
 * Fills in a location's card and keeps it over the location's 3D model. Initialize stores the
 * camera, the model and the click actions, sets the look and places the card once; UpdateState
 * later goes through the same SetButtons, and LateUpdate projects the model's position onto the
 * screen again. The button listeners follow enable and disable, while the actions they run come
 * from Initialize, so a click before it does nothing. Widgets are held by weak references and
 * skipped when absent.
 */
#include "screens/worldmap/locations/LocationMap2DView.h"

#include <algorithm>

#include "game/core/GameCore.h"
#include "framework/events/EventManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/Localize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/locations/ViewParameters.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/ReferenceConstants.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::worldmap {
namespace {

// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void SetActive(const platform::WeakRef<platform::GameObject>& object, bool state) {
    if (platform::GameObject* live = object.Get()) live->SetActive(state);
}

// Switches the whole object the component sits on, not the component alone. A reference to a
// GameObject fits both overloads, and the language then prefers the plain one above.
template <class T>
void SetActive(const platform::WeakRef<T>& component, bool state) {
    if (T* live = component.Get()) live->GetGameObject().SetActive(state);
}

// A key without a name gives an empty string, not an error.
std::string KeyText(general::ReferenceConstants key) {
    return std::string(general::TutorialKeyNames::ToKey(key).value_or(""));
}

// Marks a button for the tutorial's hints and reports its presses under the key.
void MarkForTutorial(platform::Button* button, const std::string& key) {
    if (!button) return;
    platform::GameObject& object = button->GetGameObject();
    // Both helpers are looked up before they are added, so marking a button again gives the
    // existing pair a new key and does not stack a second pair.
    auto* marker = object.GetComponent<general::TutorialTargetMarker>();
    if (!marker) marker = &object.AddComponent<general::TutorialTargetMarker>();
    marker->SetKeyById(key);
    auto* reporter = object.GetComponent<general::TutorialPressReporter>();
    if (!reporter) reporter = &object.AddComponent<general::TutorialPressReporter>();
    reporter->key = key;
}

} // namespace

void LocationMap2DView::Initialize(const ViewParameters& parameters, LocationMap3DView* locationModel,
                                   platform::Camera* mainCamera, const std::string& locationId) {
    camera_ = mainCamera;
    // Without a model the card still gets its look, but Place returns early and leaves it where it
    // is.
    model_ = locationModel ? &locationModel->GetGameObject() : nullptr;
    locationId_ = locationId;

    std::string translated;
    // An empty translation counts as missing. The raw name then goes into the plain text and the
    // localized label is hidden; otherwise the label gets the term and the plain text is hidden,
    // so the two do not show together.
    const bool known = platform::LocalizationManager::TryGetTranslation(parameters.LocalizeName, translated) &&
                       !translated.empty();
    if (!known) {
        if (platform::Text* text = nameText.Get()) {
            text->SetText(parameters.LocalizeName);
            text->GetGameObject().SetActive(true);
        }
        SetActive(nameLabel, false);
    } else {
        if (platform::Localize* label = nameLabel.Get()) label->SetTerm(parameters.LocalizeName);
        SetActive(nameText, false);
    }

    MarkForTutorial(viewButton.Get(), KeyText(general::ReferenceConstants::GlobalMap) + locationId);
    std::string enterKey = KeyText(general::ReferenceConstants::GlobalMapEnterButton);
    // The key's text may be a pattern whose first three-character placeholder takes the id: with
    // the id "Camp", a pattern such as "Enter_{0}" would become "Enter_Camp". A text without the
    // placeholder is used as it is.
    if (const auto at = enterKey.find("{0}"); at != std::string::npos) enterKey.replace(at, 3, locationId);
    MarkForTutorial(enterButton.Get(), enterKey);

    if (platform::Image* head = headImage.Get()) head->sprite = parameters.SpriteHead;
    SetButtons(parameters.RunValue, parameters.IsCanEnter, parameters.Time);

    // All three conditions must hold, so a location of tier 1 gets no badge even when it is new.
    SetActive(newLocationBadge, parameters.IsNewLocation && parameters.LocationTier > 1 && parameters.IsCanWalk);
    // These three markers are only ever switched on here, so for other locations they stay as the
    // card template has them.
    if (parameters.IsHomeLocation) SetActive(homeMarker, true);
    if (parameters.IsEvent) SetActive(eventMarker, true);
    if (parameters.IsPlayer) SetActive(zombie, true);

    if (parameters.IsCanWalk || parameters.IsCanEnter) {
        SpawnDangerIcons(parameters.Complexity);
        SetActive(lockedMarker, false);
        SetActive(groveMarker, parameters.IsActiveGrove);
        SetActive(nonGroveMarker, !parameters.IsActiveGrove);
    } else {
        SetActive(groveMarker, false);
        SetActive(nonGroveMarker, false);
        // No danger icons are made for a location out of reach; the container is shown as it
        // stands.
        SetActive(dangerContainer, true);
        SetActive(lockedMarker, true);
        // This works only if the model's view was initialized before the card, because
        // ApplyLockedLook returns at once while there is no swapper.
        if (locationModel) locationModel->ApplyLockedLook();
    }

    clickRun_ = parameters.ClickButtonRun;
    clickEnter_ = parameters.ClickButtonEnter;
    clickView_ = parameters.ClickViewButton;
    // Published once the buttons have their tutorial keys and click actions, so a listener that
    // looks at them finds both set.
    if (GameCore* core = GameCore::Instance())
        if (framework::EventManager* bus = core->Bus()) bus->Publish(events::TriggerPair());
    // Places the card now, without waiting for the next LateUpdate.
    Place();
}

// A value of 3 adds three copies of the template, 0 hides the container, and a negative value adds
// nothing. Icons made earlier are not removed, so this is meant for one call per card.
void LocationMap2DView::SpawnDangerIcons(std::int32_t value) {
    if (value == 0) {
        SetActive(dangerContainer, false);
        return;
    }
    platform::GameObject* icon = dangerIconTemplate.Get();
    platform::Transform* container = dangerContainer.Get();
    if (!icon || !container) return;
    for (std::int32_t i = 0; i < value; ++i) {
        platform::GameObject& made = platform::Instantiate(*icon, container);
        made.GetTransform().SetLocalScale({1, 1, 1});
        // Each copy is switched on explicitly, so the template itself can stay inactive.
        made.SetActive(true);
    }
}

void LocationMap2DView::UpdateState(std::int32_t runValue, bool viewParametersIsCanEnter, platform::TimeSpan time) {
    SetButtons(runValue, viewParametersIsCanEnter, time);
}

// Shared by Initialize and UpdateState, so both apply the same rules. While the location can be
// entered, the view button stays visible but does not react, and the enter button takes over.
void LocationMap2DView::SetButtons(std::int32_t runValue, bool isCanEnter, platform::TimeSpan time) {
    SetActive(enterButton, isCanEnter);
    if (platform::Button* view = viewButton.Get()) view->SetInteractable(!isCanEnter);
    // Nothing moves a card back down; it sinks only as other cards are moved to the end after it.
    if (runValue != 0 || isCanEnter) GetTransform().SetAsLastSibling();
    SetActive(runButton, runValue != 0);
    // A run value of 12 shows the button with "-12"; a value of 0 hides the button, whatever the
    // text holds.
    if (platform::Text* price = runPriceText.Get()) price->SetText("-" + std::to_string(runValue));
    // A negative time means there is nothing to count and hides the countdown; exactly zero still
    // shows it. LocationsUIController passes the expiry minus the current time, which turns
    // negative once the expiry has passed.
    const bool counting = time >= platform::TimeSpan::Zero();
    SetActive(countdownObject, counting);
    if (counting)
        if (hud::TimerText* timer = countdown.Get()) timer->Set(time);
}

// Listeners are added on each enable and taken off on each disable, so a card switched off and on
// again does not run an action twice per click. The handlers read the stored actions at click
// time, so enabling may come before Initialize.
void LocationMap2DView::OnEnable() {
    if (platform::Button* view = viewButton.Get()) view->onClick.AddListener({this, &LocationMap2DView::ClickView});
    if (platform::Button* enter = enterButton.Get()) enter->onClick.AddListener({this, &LocationMap2DView::ClickEnter});
    if (platform::Button* run = runButton.Get()) run->onClick.AddListener({this, &LocationMap2DView::ClickRun});
}

void LocationMap2DView::OnDisable() {
    if (platform::Button* view = viewButton.Get()) view->onClick.RemoveListener({this, &LocationMap2DView::ClickView});
    if (platform::Button* enter = enterButton.Get())
        enter->onClick.RemoveListener({this, &LocationMap2DView::ClickEnter});
    if (platform::Button* run = runButton.Get()) run->onClick.RemoveListener({this, &LocationMap2DView::ClickRun});
}

void LocationMap2DView::ClickView() {
    // The action may rebuild the map; keep what is needed first.
    const auto click = clickView_;
    if (click) click();
    SetActive(newLocationBadge, false);
}

void LocationMap2DView::ClickEnter() {
    // The local copy keeps the callable alive during the call, even if the action replaces the
    // stored one; an empty action is skipped.
    if (const auto click = clickEnter_) click();
}

void LocationMap2DView::ClickRun() {
    if (const auto click = clickRun_) click();
}

// Falls in a straight line from baseScale at distance 0 and is held at minScale. With the
// defaults, distance 100 gives 300 / 400 = 0.75, while 200 would give 0.5 and is raised to 0.66.
// fadeDistance is the divisor, so it must not be zero.
float LocationMap2DView::ScaleAt(float distance) const {
    return std::max(minScale, baseScale * (fadeDistance - distance) / fadeDistance);
}

void LocationMap2DView::LateUpdate() { Place(); }

void LocationMap2DView::Place() {
    platform::Camera* camera = camera_.Get();
    platform::GameObject* model = model_.Get();
    if (!camera || !model) return;
    const platform::Vector3 world = model->GetTransform().Position();
    platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // The projected point carries its depth from the camera in z; the card lies flat, so the depth
    // is dropped.
    screen.z = 0;
    platform::Transform& own = GetTransform();
    platform::RectTransform* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (rect && own.Parent()) {
        // The rectangle drives the local position: move its anchored position by what is missing.
        rect->Sync();
        // An anchored position is measured from the anchors, not from the parent's origin, so the
        // wanted point cannot be assigned directly and only the difference is added. If the wanted
        // point is (120, 40) and the card is at (100, 50), the anchored position moves by (20,
        // -10).
        const platform::Vector3 wanted = own.Parent()->InverseTransformPoint(screen);
        const platform::Vector3 now = own.LocalPosition();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + platform::Vector2{wanted.x - now.x, wanted.y - now.y});
        rect->Sync();
    } else {
        own.SetPosition(screen);
    }
    // The distance runs from the model to the fixed reference point, not to the camera, so
    // scrolling the map does not change a card's size.
    const float scale = ScaleAt((world - referencePoint).Magnitude());
    GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace game::worldmap
