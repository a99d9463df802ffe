#pragma once
// Where the loot box screens get their pictures, rarity colours, cells and box
// models. Cells and models are made from templates (inactive objects of the
// screen, named by their key) and pooled by key; taken ones belong to the view
// that took them until it gives them back. Pooled entries are weak: a cell
// destroyed with its view is never handed out again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "framework/patterns/KeyedPool.h"
#include "game/loot/lootbox/LootboxTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

namespace game {

class LootboxItemView;

// A rarity's cell colours: the frame, the light's sprite and colour.
struct RareColorConfig {
    // A RewardRarity value name.
    std::string Rare;
    platform::Color FrameColor{1, 1, 1, 1};
    platform::Sprite* LightSprite = nullptr;
    platform::Color LightColor{1, 1, 1, 1};
};
HF_RECORD(RareColorConfig, Rare, FrameColor, LightSprite, LightColor)

// A rarity's text colour in the chances text.
struct RareTextColor {
    std::string Name;
    platform::Color Color{1, 1, 1, 1};
};
HF_RECORD(RareTextColor, Name, Color)

class LootboxAssetController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LootboxAssetController)
public:
    static constexpr const char* kTag = "[LootboxAssetController]";
    static constexpr const char* kCellKey = "LootboxItemView";
    static constexpr const char* kMoreCellKey = "LastLootboxItemView";

    LootboxAssetController();
    ~LootboxAssetController() override;

    // The item icon of that name, else its item definition's icon, else none (logged).
    const platform::Sprite* GetIcon(std::string_view key) const;
    const platform::Sprite* GetRareSprite(std::string_view rarityName) const;
    const platform::Sprite* GetLootboxSprite(std::string_view spriteKey) const;
    // The first colour entry of the item's rarity.
    const RareColorConfig* TryGetRareColor(const LootboxItem& item) const;
    // The one text colour of the rarity; white (logged) when there is none or more than one.
    platform::Color GetRareTextColor(std::string_view rarityName) const;

    LootboxItemView* TakeItemView(const std::string& key);
    void ReturnItemView(const std::string& key, LootboxItemView& cell);
    platform::GameObject* TakeModel(const std::string& key);
    void ReturnModel(const std::string& key, platform::GameObject& model);

    // Fills a cell for the item (icon, badge, count, rarity colours).
    void FillCell(LootboxItemView& cell, const LootboxItem& item) const;
    // Applies the item's rarity colours when it has an entry; else, unless
    // keepWithout, hides the frame and whitens the light.
    void TintCell(LootboxItemView& cell, const LootboxItem& item, bool keepWithout) const;
    // Empty description, the default icon and badge.
    void FillEmptyCell(LootboxItemView& cell) const;

    platform::Sprite* DefaultIcon = nullptr;
    platform::Sprite* DefaultRareSprite = nullptr;
    std::vector<platform::Sprite*> raritySprites;
    std::vector<platform::Sprite*> itemIcons;
    std::vector<platform::Sprite*> lootboxSprites;
    std::vector<platform::WeakRef<platform::GameObject>> lootboxModels;
    std::vector<platform::WeakRef<LootboxItemView>> cellTemplates;
    std::vector<RareTextColor> rareTextColors;
    std::vector<RareColorConfig> rareColors;

private:
    using ObjectRef = platform::WeakRef<platform::GameObject>;
    ObjectRef Make(const platform::GameObject* original);
    const platform::GameObject* ModelTemplate(std::string_view key) const;
    const platform::GameObject* CellTemplate(std::string_view key) const;

    framework::KeyedPool<ObjectRef> models_;
    framework::KeyedPool<ObjectRef> cells_;
};
HF_TYPE(LootboxAssetController, "Scripts.Lootbox.LootboxAssetController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")
HF_RECORD(LootboxAssetController, DefaultIcon, DefaultRareSprite, raritySprites, itemIcons, lootboxSprites,
          lootboxModels, cellTemplates, rareTextColors, rareColors)

} // namespace game
