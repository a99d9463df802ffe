/*
 * Carries a pick from request to move. OnRequest keeps the source, resets the parts and shows the
 * root; the strip's selection then drives the preview and the stepper, and Apply hands the chosen
 * id and amount to the source. Hide is the common way out for the close buttons, the back press
 * and Apply, and it lets the source go. The panel itself has to stay enabled while the root is
 * hidden, since OnDisable ends the subscription that brings requests in.
 */
#include "screens/inventory/storage/StoragePickerPanel.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/tooltips/TooltipEvents.h"
#include "screens/inventory/storage/AmountStepper.h"
#include "screens/inventory/storage/IStoragePickSource.h"
#include "screens/inventory/storage/StorageItemCell.h"
#include "screens/inventory/storage/StorageItemStrip.h"
#include "screens/inventory/storage/StoragePickRequest.h"
#include "ui/inventory/components/SwipeTapArea.h"
#include "ui/windows/BackPressRegistry.h"

namespace game::inventory {

namespace {

framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

}  // namespace

hud::RewardIconCatalog* StoragePickerPanel::Icons() {
    if (!iconCatalog) iconCatalog = platform::Resources::Load<hud::RewardIconCatalog>(hud::RewardIconCatalog::kResource);
    return iconCatalog;
}

bool StoragePickerPanel::IsShown() const {
    const platform::GameObject* object = root.Get();
    return object && object->ActiveSelf();
}

void StoragePickerPanel::OnEnable() {
    if (framework::EventManager* bus = Bus()) bus->Subscribe<StoragePickRequest>(this, &StoragePickerPanel::OnRequest);
    for (const auto& button : closeButtons)
        if (platform::Button* b = button.Get()) b->onClick.AddListener({this, &StoragePickerPanel::Hide});
    if (platform::Button* b = applyButton.Get()) b->onClick.AddListener({this, &StoragePickerPanel::Apply});
    if (StorageItemStrip* s = strip.Get()) s->SelectionChanged.Add({this, &StoragePickerPanel::OnSelectionChanged});
    // The area may outlive the panel: its listeners reach the panel weakly and go on disable.
    if (SwipeTapArea* area = previewSwipe.Get()) {
        platform::WeakRef<StoragePickerPanel> self(this);
        // Captures the weak reference by value and looks the strip up at each swipe, so a panel or
        // strip that is gone makes the swipe do nothing.
        auto step = [self](int delta) {
            StoragePickerPanel* panel = self.Get();
            if (StorageItemStrip* s = panel ? panel->strip.Get() : nullptr) s->StepSelection(delta);
        };
        // Swiping left moves on to the next cell, the same way the strip's content travels when
        // dragged left.
        swipeLeft_ = area->ConnectSwipeLeft([step] { step(+1); });
        swipeRight_ = area->ConnectSwipeRight([step] { step(-1); });
        tap_ = area->ConnectTap([self] {
            if (StoragePickerPanel* panel = self.Get()) panel->ShowPickedTooltip();
        });
    }
}

void StoragePickerPanel::OnDisable() {
    if (framework::EventManager* bus = Bus())
        bus->Unsubscribe<StoragePickRequest>(this, &StoragePickerPanel::OnRequest);
    for (const auto& button : closeButtons)
        if (platform::Button* b = button.Get()) b->onClick.RemoveListener({this, &StoragePickerPanel::Hide});
    if (platform::Button* b = applyButton.Get()) b->onClick.RemoveListener({this, &StoragePickerPanel::Apply});
    if (StorageItemStrip* s = strip.Get()) s->SelectionChanged.Remove({this, &StoragePickerPanel::OnSelectionChanged});
    // Needed besides the call in Hide, because the panel can be disabled while the picker is still
    // open.
    if (windows::BackPressRegistry* registry = windows::BackPressRegistry::Instance()) registry->RemoveListener(this);
    swipeLeft_.Disconnect();
    swipeRight_.Disconnect();
    tap_.Disconnect();
}

void StoragePickerPanel::ShowPickedTooltip() {
    const StorageItemStrip* s = strip.Get();
    const SwipeTapArea* area = previewSwipe.Get();
    // The strip has no selected id while it shows only the title, so a tap on the preview then
    // opens no tooltip.
    if (!s || !s->SelectedId() || !area) return;
    const platform::Vector2 at = area->DownPosition();
    if (framework::EventManager* bus = Bus())
        bus->Publish(hud::ItemTooltipRequest(static_cast<std::int32_t>(*s->SelectedId()), platform::Vector3(at.x, at.y, 0)));
}

void StoragePickerPanel::OnRequest(const StoragePickRequest& request) {
    platform::GameObject* object = root.Get();
    // A request that comes while the picker is open is dropped, so the source cannot change under
    // a pick in progress.
    if (!request.Source || !object || object->ActiveSelf()) return;
    source_ = request.Source;
    // The source has to be stored first: Reset reads it without a null test, and the selection
    // event raised during the fill is ignored when there is none.
    Reset();
    if (windows::BackPressRegistry* registry = windows::BackPressRegistry::Instance()) registry->AddListener(this);
    object->SetActive(true);
}

void StoragePickerPanel::Reset() {
    if (StorageItemCell* preview = previewCell.Get()) preview->ShowDescription(source_->Title());
    if (AmountStepper* amount = stepper.Get()) amount->Set(0, 0, 0);
    // Filled last, because Fill may raise SelectionChanged at once, and OnSelectionChanged then
    // replaces the title and the zero bounds set above. With nothing on offer no event comes and
    // both stay.
    if (StorageItemStrip* s = strip.Get()) s->Fill(source_);
}

void StoragePickerPanel::OnSelectionChanged(std::uint32_t itemId) {
    if (!source_) return;
    if (StorageItemCell* preview = previewCell.Get()) {
        const hud::RewardIconCatalog* icons = Icons();
        // The preview's number is the amount the recipes need, not the amount owned, so an item no
        // recipe asks for appears with 0 in the cell's noneColor.
        preview->Show(itemId, icons ? icons->GetItemIcon(itemId) : nullptr, source_->GetRequiredAmount(itemId));
    }
    // Each selection event starts the amount again at 0, even one that repeats the id. A maximum
    // of 0, as for a full slot, holds the stepper at 0.
    if (AmountStepper* amount = stepper.Get()) amount->Set(0, source_->GetMaxAmount(itemId), 0);
}

void StoragePickerPanel::Apply() {
    const StorageItemStrip* s = strip.Get();
    const AmountStepper* amount = stepper.Get();
    // The id and amount are read before Hide drops the source. The picker closes whether or not
    // anything was moved.
    if (source_ && s && s->SelectedId() && amount) source_->Apply(*s->SelectedId(), amount->Value());
    Hide();
}

void StoragePickerPanel::Hide() {
    // The panel stays enabled after closing, so without this a hidden picker would go on receiving
    // back presses.
    if (windows::BackPressRegistry* registry = windows::BackPressRegistry::Instance()) registry->RemoveListener(this);
    if (platform::GameObject* object = root.Get()) object->SetActive(false);
    // The source holds the requesting window only weakly, but nothing needs it once closed.
    source_.reset();
}

bool StoragePickerPanel::OnBackPress() {
    Hide();
    return true;
}

}  // namespace game::inventory
