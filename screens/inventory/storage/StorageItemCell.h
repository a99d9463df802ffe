#pragma once
// One cell of the picker's strip (and its preview): an item's icon with its
// count, or a line of text in its place. Holding the cell asks the tooltip
// host for the item's tooltip at the press point; letting go closes it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Sprite;
class Text;
}

namespace game::hud {
class HoldPressButton;
}

namespace game::inventory {

class StorageItemCell : public platform::Behaviour {
    HF_TYPE_BODY(StorageItemCell)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> description;
    // Optional: the preview shows the needed amount here, a strip cell the count owned.
    platform::WeakRef<platform::Text> countText;
    platform::Color ownedColor{1, 1, 1, 1};
    platform::Color noneColor{1, 1, 1, 0.35f};
    platform::WeakRef<hud::HoldPressButton> holdPress;

    std::optional<std::uint32_t> ItemId() const { return itemId_; }
    std::uint32_t Count() const { return count_; }

    void Show(std::uint32_t itemId, const platform::Sprite* sprite, std::uint32_t count);
    void ShowDescription(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHeld(platform::Vector3 position);
    void OnReleased();

    std::optional<std::uint32_t> itemId_;
    std::uint32_t count_ = 0;
};
HF_TYPE(StorageItemCell, "Survival.Inventory.UI.StorageItemCell", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StorageItemCell, icon, description, countText, ownedColor, noneColor, holdPress)

}  // namespace game::inventory
