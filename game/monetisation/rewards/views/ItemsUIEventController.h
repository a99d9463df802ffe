#pragma once
// Where item cells and item lists go when tapped. ShowItemDescription opens an
// item's small description next to a cell (through the item description
// controller). ShowRewardItems, ShowLootboxItems and ShowItems turn a reward,
// a loot box or a ready list into item entries and raise ItemsShown, which the
// item-list panels show.
//
// The reward and loot box lists are looked up only while someone listens. An
// unknown reward or box id, and an item name the catalogue does not know, are
// logged naming them; such an entry is left out and the rest is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/items/RewardRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class RectTransform;
class Transform;
}

namespace game {

class IItemBase;
struct LootboxItem;

// One entry of an item list: how many, the rarity, the item.
struct AdditionalItem {
    std::int32_t Count = 0;
    RewardRarity Rare = RewardRarity::Grey;
    const IItemBase* Item = nullptr;
};

class ItemsUIEventController : public framework::ModellessSceneController {
    HF_TYPE_BODY(ItemsUIEventController)
public:
    using Entries = std::vector<AdditionalItem>;
    static constexpr const char* kTag = "[ItemsUIEventController]";

    void ShowItemDescription(const std::string& itemName, platform::Transform* itemTransform);
    void ShowRewardItems(std::int32_t rewardId);
    void ShowLootboxItems(std::int32_t lootboxId);
    void ShowItems(const Entries& entries);

    // Raised with the entries to show, in table order.
    platform::Event<const Entries&> ItemsShown{platform::EventErrorPolicy::LogAndContinue};

    // The last description asked for, and the rectangle it was shown next to
    // (none when the tapped transform had no rectangle).
    const std::string& LastShown() const { return lastShown_; }
    const platform::RectTransform* LastTarget() const { return lastTarget_; }

private:
    // Adds the entry of the item named `name`; false (logged) when no item has it.
    bool Append(Entries& entries, const std::string& name, std::int32_t count, RewardRarity rare,
                const std::string& source);

    std::string lastShown_;
    const platform::RectTransform* lastTarget_ = nullptr;
};
HF_TYPE(ItemsUIEventController, "Scripts.Lootbox.View.ItemsUIEventController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

namespace lootbox {
using ::game::ItemsUIEventController;
}

}  // namespace game
