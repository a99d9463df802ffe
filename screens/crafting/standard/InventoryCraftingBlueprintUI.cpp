/*
 * Paints one blueprint row and follows the pointer over it. The rows share one record of the
 * hovered row, the pressed row and the time of the press: entering sets the hovered row, pressing
 * copies it to the pressed one, and lifting or leaving ends the press. A repeating tick compares
 * the press time with the configured long-tap time. The tap checks only report whether the input
 * matches, while opening the blueprint is left to the listener the window puts on the row's
 * button.
 */
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/EngineOwned.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"

namespace game {

namespace {

// One press at a time across every blueprint row, apart from the slot views' records.
struct BlueprintPressRecords {
    platform::WeakRef<InventoryCraftingBlueprintUI> hoveringBlueprint;
    platform::WeakRef<InventoryCraftingBlueprintUI> pressedBlueprint;
    // Zero stands for no press yet, and LongTapElapsed then stays false.
    float lastPointerDownTime = 0;
};

BlueprintPressRecords& Press() { return inventory::EngineOwned<BlueprintPressRecords>(); }

const inventory::InventorySettingsDatabase& Settings() { return inventory::InventorySettingsManager::Current(); }

// This clock starts again with each level, so a press time from an earlier level cannot be
// compared with it.
float Now() { return platform::Time::timeSinceLevelLoad(); }

}  // namespace

InventoryCraftingBlueprintUI* InventoryCraftingBlueprintUI::HoveringBlueprint() { return Press().hoveringBlueprint.Get(); }
InventoryCraftingBlueprintUI* InventoryCraftingBlueprintUI::PressedBlueprint() { return Press().pressedBlueprint.Get(); }
float InventoryCraftingBlueprintUI::LastPointerDownTime() { return Press().lastPointerDownTime; }

// With a long-tap time of 0.5 and a press at 10.0, the tick at 10.4 compares 9.9 with 10.0 and
// says no, while the one at 10.6 compares 10.1 and says yes.
bool InventoryCraftingBlueprintUI::LongTapElapsed() {
    const float pressed = Press().lastPointerDownTime;
    return !platform::Approximately(pressed, 0) && Now() - Settings().longTapTime > pressed;
}

void InventoryCraftingBlueprintUI::Repaint(const BlueprintEntity* blueprint) {
    if (blueprint) {
        if (platform::Text* label = nameText.Get()) {
            label->SetText(blueprint->GetNameLocalize());
            if (platform::Localize* localize = blueprintNameLocalize.Get()) localize->SetTerm(blueprint->GetKeyLocalize());
        }
        if (platform::Text* description = blueprintDescription.Get()) description->SetText(blueprint->GetDescription());
        // A blueprint without result items keeps the icon the row had.
        if (platform::Image* image = icon.Get(); image && !blueprint->ResultItems.Items.empty())
            if (ItemController* items = ItemController::Controller())
                if (const IItemBase* result = items->TryGetItemConfig(blueprint->ResultItems.Items.front().ItemId()))
                    image->sprite = const_cast<platform::Sprite*>(result->ItemIcon());
        // An item without an icon shows none, not a blank white square.
        if (platform::Image* image = icon.Get()) image->SetEnabled(image->ActiveSprite() != nullptr);
    } else if (platform::Text* label = nameText.Get()) {
        // Without a blueprint just the name is emptied; the description and icon keep what they
        // last showed.
        label->SetText("");
    }
    // Stored for null too, so BlueprintID and GetAccessLevel fall back to 0 for an emptied row.
    blueprint_ = blueprint;
}

std::int32_t InventoryCraftingBlueprintUI::BlueprintID() const { return blueprint_ ? blueprint_->BlueprintId : 0; }

// The local rectangle moved to the row's position and widened by half the padding on each side. At
// position (100, 50), a local rectangle from (-40, -10) sized 80 by 20 with padding (4, 4) becomes
// one from (58, 38) sized 84 by 24.
platform::Rect InventoryCraftingBlueprintUI::screenSpaceRect() const {
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    const platform::Vector2 padding = Settings().slotPadding;
    const platform::Vector3 position = GetTransform().Position();
    const platform::Rect local = rect ? rect->rect() : platform::Rect();
    return {position.x + local.x - padding.x / 2, position.y + local.y - padding.y / 2, local.width + padding.x,
            local.height + padding.y};
}

// The time is shared, so any row that wakes clears it for the others too.
void InventoryCraftingBlueprintUI::Awake() { Press().lastPointerDownTime = 0; }

void InventoryCraftingBlueprintUI::OnEnable() {
    if (!useCustomUpdate) return;
    // The first check comes at once, because the repeating one starts a full tick later.
    CustomUpdate();
    InvokeRepeating(&InventoryCraftingBlueprintUI::CustomUpdate, kTickSeconds, kTickSeconds);
}

void InventoryCraftingBlueprintUI::OnDisable() {
    // Stops the repeating tick; without this, enabling the row again would start a second one
    // beside it.
    CancelInvoke();
    BlueprintPressRecords& press = Press();
    // Each record is cleared only if it names this row, so disabling one row does not end a press
    // on another.
    if (press.hoveringBlueprint.Get() == this) press.hoveringBlueprint = nullptr;
    if (press.pressedBlueprint.Get() == this) press.pressedBlueprint = nullptr;
}

void InventoryCraftingBlueprintUI::CustomUpdate() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The press stays recorded: the long tap comes again on every tick until
    // the pointer is lifted or leaves the row. It acts on nothing, so
    // repeating it is harmless.
    if (Press().pressedBlueprint.Get() == this && !inventory::InventoryUIDragUtility::IsDragging() && LongTapElapsed()) {
        // A tick has no pointer event behind it, so a blank one is passed on.
        platform::PointerEventData fresh;
        OnLongTap(fresh, EventType::All);
    }
}

void InventoryCraftingBlueprintUI::OnPointerEnter(platform::PointerEventData&) { Press().hoveringBlueprint = this; }

void InventoryCraftingBlueprintUI::OnPointerExit(platform::PointerEventData&) {
    BlueprintPressRecords& press = Press();
    // Leaving a row ends the press whichever row is recorded, so a pointer dragged off and lifted
    // elsewhere does not count as a tap.
    press.pressedBlueprint = nullptr;
    // The next row's enter may already have replaced the record, and clearing it then would lose
    // the row now under the pointer.
    if (press.hoveringBlueprint.Get() == this) press.hoveringBlueprint = nullptr;
}

void InventoryCraftingBlueprintUI::OnPointerDown(platform::PointerEventData& eventData) {
    BlueprintPressRecords& press = Press();
    // Taken from the hovered record, not from this row: a press with no enter before it records
    // nothing and ends at the next test.
    press.pressedBlueprint = press.hoveringBlueprint;
    if (!press.pressedBlueprint) return;
    if (OnTap(eventData, EventType::OnPointerDown)) return;
    press.lastPointerDownTime = Now();
}

void InventoryCraftingBlueprintUI::OnPointerUp(platform::PointerEventData& eventData) {
    BlueprintPressRecords& press = Press();
    if (!press.pressedBlueprint) return;
    // Cleared ahead of the area test, so a release outside the row ends the press as well.
    press.pressedBlueprint = nullptr;
    auto* canvas = GetGameObject().GetComponentInParent<platform::Canvas>();
    // In an overlay canvas, positions are screen pixels and can be compared with the pointer's
    // directly; for other canvases the area test is skipped.
    if (canvas && canvas->IsOverlay()) {
        const platform::Rect area = screenSpaceRect();
        const platform::Vector2 at = eventData.position;
        // The lower edges belong to the row and the upper ones do not: with an area from 58 and a
        // width of 84, x = 58 is inside and x = 142 is outside.
        if (at.x < area.x || at.y < area.y || at.x >= area.x + area.width || at.y >= area.y + area.height) return;
    }
    OnTap(eventData, EventType::OnPointerUp);
}

bool InventoryCraftingBlueprintUI::CheckMobileInput(MobileUIAction, EventType eventUsed,
                                                    const platform::PointerEventData& eventData) {
    return Settings().unstackInput.Matches(MobileUIAction::LongTap, eventUsed, &eventData);
}

bool InventoryCraftingBlueprintUI::OnTap(const platform::PointerEventData& eventData, EventType eventUsed) {
    return CheckMobileInput(MobileUIAction::SingleTap, eventUsed, eventData);
}

bool InventoryCraftingBlueprintUI::OnLongTap(const platform::PointerEventData& eventData, EventType eventUsed) {
    return CheckMobileInput(MobileUIAction::LongTap, eventUsed, eventData);
}

std::int32_t InventoryCraftingBlueprintUI::GetAccessLevel() const {
    return blueprint_ ? blueprint_->AccessLevel() : 0;
}

void InventoryCraftingBlueprintUI::SetNewShown(bool shown) {
    if (platform::GameObject* marker = newMarker.Get()) marker->SetActive(shown);
}

bool InventoryCraftingBlueprintUI::IsNewShown() const {
    const platform::GameObject* marker = newMarker.Get();
    // Asks for the marker's own switch, so the answer holds even while a parent of the row is
    // inactive.
    return marker && marker->ActiveSelf();
}

// A row waiting in the pool must not keep its last blueprint, neither in the field nor through the
// click listener that captured it. Texts, icon and marker are left for the next user to set.
void InventoryCraftingBlueprintUI::ResetStateForPool() {
    blueprint_ = nullptr;
    if (platform::Button* pressed = button.Get()) pressed->onClick.RemoveAllListeners();
}

} // namespace game
