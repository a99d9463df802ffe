#pragma once
// The stats part of the small item panel: the shown stats (those whose
// definition shows in the UI) dealt over rows in turn, stat j into row
// j modulo the row count, with sum / (statsPerRow + 1) + 1 rows. The
// "Durability" stat reads the item object's remaining durability over the
// stat's value, or the value over itself for a definition alone.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}

namespace game {

class IItemBase;
class InventoryItemBase;

class ItemStatCellView : public platform::Behaviour {
    HF_TYPE_BODY(ItemStatCellView)
public:
    platform::WeakRef<platform::Image> image;
    platform::WeakRef<platform::Text> text;

    void Initialize(const std::string& iconPath, const std::string& value);
};
HF_TYPE(ItemStatCellView, "Survival.Description.ItemStatCellView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemStatCellView, image, text)

class ItemStatsView : public platform::Behaviour {
    HF_TYPE_BODY(ItemStatsView)
public:
    static constexpr const char* kDurability = "Durability";

    std::int32_t statsPerRow = 3;
    platform::WeakRef<platform::RectTransform> container;
    // Kept outside the container.
    platform::WeakRef<platform::GameObject> rowTemplate;
    platform::WeakRef<ItemStatCellView> cellTemplate;

    void Show(const IItemBase& definition, const InventoryItemBase* item);
};
HF_TYPE(ItemStatsView, "Survival.Description.ItemStatsView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemStatsView, statsPerRow, container, rowTemplate, cellTemplate)

}  // namespace game
