/*
 * Switches a cell between an item view and a text view, and turns a hold on it into tooltip
 * events. Show sets the item id and ShowDescription clears it; that id decides whether OnHeld
 * publishes anything. The press listeners are attached in OnEnable and taken off in OnDisable.
 */
#include "screens/inventory/storage/StorageItemCell.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/tooltips/TooltipEvents.h"
#include "screens/hud/widgets/HoldPressButton.h"

namespace game::inventory {

namespace {

void Publish(const framework::IEvent& event) {
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr) bus->Publish(event);
}

}  // namespace

void StorageItemCell::Show(std::uint32_t itemId, const platform::Sprite* sprite, std::uint32_t count) {
    // Stored before any widget is touched, so ItemId() and Count() hold even for a cell with no
    // icon or text.
    itemId_ = itemId;
    count_ = count;
    if (platform::Text* text = countText.Get()) {
        text->GetGameObject().SetActive(true);
        text->SetText(std::to_string(count));
    }
    if (platform::Text* text = description.Get()) text->GetGameObject().SetActive(false);
    if (platform::Image* image = icon.Get()) {
        image->GetGameObject().SetActive(true);
        image->sprite = const_cast<platform::Sprite*>(sprite);
        // A count of 0 draws the icon in noneColor, 1 or more in ownedColor.
        image->color = count > 0 ? ownedColor : noneColor;
    }
}

void StorageItemCell::ShowDescription(const std::string& text) {
    itemId_.reset();
    count_ = 0;
    if (platform::Image* image = icon.Get()) image->GetGameObject().SetActive(false);
    if (platform::Text* count = countText.Get()) count->GetGameObject().SetActive(false);
    if (platform::Text* label = description.Get()) {
        label->GetGameObject().SetActive(true);
        label->SetText(text);
    }
}

void StorageItemCell::OnEnable() {
    if (hud::HoldPressButton* press = holdPress.Get()) {
        press->AddHeld({this, &StorageItemCell::OnHeld});
        press->AddReleased({this, &StorageItemCell::OnReleased});
    }
}

void StorageItemCell::OnDisable() {
    if (hud::HoldPressButton* press = holdPress.Get()) {
        press->RemoveHeld({this, &StorageItemCell::OnHeld});
        press->RemoveReleased({this, &StorageItemCell::OnReleased});
    }
}

void StorageItemCell::OnHeld(platform::Vector3 position) {
    // A cell showing text has no id, so holding it opens nothing.
    if (itemId_) Publish(hud::ItemTooltipRequest(static_cast<std::int32_t>(*itemId_), position));
}

// The close request goes out on each release, even when the hold had no item to show.
void StorageItemCell::OnReleased() { Publish(hud::TooltipCloseRequest()); }

}  // namespace game::inventory
