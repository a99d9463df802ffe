/*
 * Shows the small description panel beside the tapped item and hides it again after a delay or on
 * the next release. The controller's event leads to Show, which fills the texts, starts the
 * countdown and leaves placing the panel to a routine at the end of the frame. Update then watches
 * the countdown and the input. The hide time and the open counter are shared between them.
 */
#include "game/crafting/description/ItemDescriptionMiniUIController.h"

#include "game/crafting/description/ItemStatsView.h"
#include "game/items/IItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void ItemDescriptionMiniUIController::Subscribe() {
    UIPanel::Subscribe();
    if (ItemDescriptionController* controller = GetController())
        shown_ = controller->OnOpenMiniDescription.Connect(
            [this](const IItemBase& item, platform::RectTransform& target) { Show(item, target); });
    if (platform::Button* button = openBigButton.Get())
        button->onClick.AddListener({this, &ItemDescriptionMiniUIController::OpenBig});
}

void ItemDescriptionMiniUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The handler captures this panel, so it must not outlive the subscription.
    shown_.Disconnect();
    if (platform::Button* button = openBigButton.Get())
        button->onClick.RemoveListener({this, &ItemDescriptionMiniUIController::OpenBig});
}

void ItemDescriptionMiniUIController::Show(const IItemBase& item, platform::RectTransform& target) {
    // Tells the next Update that the panel has just been opened.
    ++openCounter_;
    Enable();
    if (platform::Text* text = nameText.Get()) text->SetText(item.NameLocalize());
    if (platform::Text* text = descriptionText.Get()) text->SetText(item.Description());
    if (ItemStatsView* stats = statsView.Get()) {
        const ItemDescriptionController* controller = GetController();
        // The controller sets its current item before raising the event, so this is the object
        // being shown, or null for a plain definition.
        stats->Show(item, controller ? controller->CurrentItem() : nullptr);
    }
    // The target's layout settles during the frame.
    StartRoutine(PlaceAtEndOfFrame(platform::WeakRef<platform::RectTransform>(&target)));
    hideTime_ = platform::Time::time() + autoHideDelay;
}

platform::Routine ItemDescriptionMiniUIController::PlaceAtEndOfFrame(platform::WeakRef<platform::RectTransform> target) {
    co_await platform::EndOfFrame();
    // The routine stops with this component; the target may have gone meanwhile.
    if (const platform::RectTransform* shownAt = target.Get()) Place(*shownAt);
}

void ItemDescriptionMiniUIController::HidePanel() {
    Disable();
    // Zero means that no countdown is running, and Update returns at once on it.
    hideTime_ = 0;
    tapCounter_ = 0;
}

void ItemDescriptionMiniUIController::OpenBig() {
    // Hiding the panel leaves the controller's current item alone, so the big window describes the
    // item shown here.
    if (ItemDescriptionController* controller = GetController()) controller->OpenBigDescription();
    HidePanel();
}

void ItemDescriptionMiniUIController::Update() {
    if (hideTime_ <= 0) return;
    const float now = platform::Time::time();
    // The first Update after Show ignores input, so a release from the tap that opened the panel
    // does not close it. It also restarts the delay: with a delay of 3, a panel shown at 10.0 and
    // first updated at 10.1 hides at 13.1.
    if (openCounter_ >= 1) {
        openCounter_ = 0;
        tapCounter_ = 0;
        hideTime_ = now + autoHideDelay;
        return;
    }
    const bool released = platform::Input::GetMouseButtonUp(0) ||
                          (platform::Input::touchCount() > 0 &&
                           platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended);
    if (now >= hideTime_ || released) HidePanel();
}

void ItemDescriptionMiniUIController::Place(const platform::RectTransform& target) {
    platform::RectTransform* panel = panelRect.Get();
    if (!panel) return;
    const platform::Transform* canvas = canvasTransform.Get();
    // Converts rectangle sizes to the scale of the positions; without a canvas they are used as
    // they are.
    const float s = canvas ? canvas->LocalScale().x : 1.0f;
    const platform::Vector3 p = target.GetTransform().Position();
    const platform::Rect targetRect = target.rect();
    const platform::Rect panelBox = panel->rect();
    // Starting from the target's position keeps its z.
    platform::Vector3 placed = p;
    // Puts the panel beside the target, towards the middle of the screen. With scale 1, reference
    // width 2000, target width 100 and panel width 300, the offset is 200: a target at 1500 puts
    // the panel at 1300, one at 400 puts it at 600.
    const float halfWidths = s * targetRect.width * 0.5f + s * panelBox.width * 0.5f;
    placed.x = p.x >= s * referenceScreenSize.x * 0.5f ? p.x - halfWidths : p.x + halfWidths;
    // Negative when the panel is taller than the target, which lines up their outer edges. With
    // heights 100 and 300 it is -100: on a reference height of 1000, a target at 800 puts the
    // panel at 700, and with centred pivots both end at 850.
    const float halfHeights = s * targetRect.height * 0.5f - s * panelBox.height * 0.5f;
    placed.y = p.y >= s * referenceScreenSize.y * 0.5f ? p.y + halfHeights : p.y - halfHeights;
    panel->GetTransform().SetPosition(placed);
}

}  // namespace game
