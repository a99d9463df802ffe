#pragma once
// The hub of the item descriptions: every caller asks it to show an item, and
// it raises one event for the small panel (OnOpenMiniDescription) and one for
// the big window (OnOpenBigDescription). The big window's tabs are the
// registered descriptor controllers (IItemDescriptorController) that can
// describe the item, titled by the DescriptorTabCatalog; its rarity comes from
// the item's rarity row with the background sprite BackgroundSpriteCatalog
// names. The big window's content is built once per item id and kept.
//
// Controller() is the initialised controller (cleared when it goes). Shown for
// an item object, it keeps that object as the current item (the stats read
// its wear); the object is held weakly and reads as none once destroyed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/crafting/RewardAssets.h"
#include "game/crafting/description/DescriptorTabCatalog.h"
#include "game/items/description/IItemDescriptorController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
class Sprite;
}

namespace game {

class InventoryItemBase;
struct ItemRarityConfig;

struct RarityInfo {
    const ItemRarityConfig* Config = nullptr;
    const platform::Sprite* Background = nullptr;
};

struct ItemDescriptionRequest {
    const IItemBase* InventoryItem = nullptr;
    platform::RectTransform* Target = nullptr;
};

class ItemDescriptionController : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(ItemDescriptionController)
public:
    ~ItemDescriptionController() override;
    static ItemDescriptionController* Controller();

    // Settings.
    platform::WeakRef<DescriptorTabCatalog> descriptorTabs;
    std::vector<platform::Sprite*> backgroundSprites;

    // Takes every registered controller that is a descriptor.
    void Inject() override;
    void Initialize() override;
    void AddTab(IItemDescriptorController& tab);

    platform::Event<const IItemBase&, platform::RectTransform&> OnOpenMiniDescription{
        platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const IItemBase&, const std::optional<RarityInfo>&, const std::vector<DescriptorTabInfo>&>
        OnOpenBigDescription{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> OnCloseBigDescription{platform::EventErrorPolicy::LogAndContinue};

    // The item becomes the current one; with an item and a rectangle the
    // shown record is published and the small panel asked to open there.
    // Ids and names resolve through the item catalogue (unknown: no item).
    void ShowItem(std::uint32_t id, platform::RectTransform* rectTransform);
    void ShowItem(std::int32_t id, platform::RectTransform* rectTransform);
    void ShowItem(const std::string& itemName, platform::RectTransform* rectTransform);
    void ShowItem(const IItemBase* definition, platform::RectTransform* rectTransform);
    void ShowItem(InventoryItemBase* item, platform::RectTransform* rectTransform);
    void ProcessEvent(const ItemDescriptionRequest& request) { ShowItem(request.InventoryItem, request.Target); }

    // The current item object, or none.
    InventoryItemBase* CurrentItem() const { return concrete_.Get(); }
    const IItemBase* CurrentDefinition() const { return shown_; }

    // Raises OnOpenBigDescription for the current item (nothing without one).
    void OpenBigDescription();
    // The definition becomes current (the item object is cleared).
    void OpenBigDescription(const IItemBase& definition);
    void CloseBigDescription() { OnCloseBigDescription.Invoke(); }
    // Every descriptor fills, or hides, its tab for the current item.
    void ShowTab(const DescriptorTabInfo& descriptorTabInfo) { ChooseTab(descriptorTabInfo.Id); }

    // The tab panels' own forms: list the tabs that describe the definition and choose the first.
    void Show(const IItemBase& definition, InventoryItemBase* concreteItem = nullptr);
    void ChooseTab(const std::string& tabId);
    void Hide();

    const std::vector<std::string>& AvailableTabs() const { return available_; }
    const std::string& ChosenTab() const { return chosen_; }
    // The item object shown, or none (a definition alone, or the object went).
    InventoryItemBase* ConcreteItem() const { return concrete_.Get(); }
    // How many times the big window's content was built (once per item id).
    int BuiltContents() const { return built_; }

private:
    struct Content {
        std::optional<RarityInfo> rarity;
        std::vector<DescriptorTabInfo> tabs;
    };
    std::vector<IItemDescriptorController*> LiveTabs() const;
    void SetCurrent(const IItemBase* definition, InventoryItemBase* item);
    void Opened(platform::RectTransform& target);
    const Content& ContentFor(const IItemBase& definition);

    std::vector<platform::WeakRef<platform::Object>> tabs_;
    std::vector<std::string> available_;
    std::string chosen_;
    const IItemBase* shown_ = nullptr;
    platform::WeakRef<InventoryItemBase> concrete_;
    std::map<std::uint32_t, Content> cache_;
    int built_ = 0;
};
HF_TYPE(ItemDescriptionController, "Survival.Description.ItemDescriptionController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")
HF_RECORD(ItemDescriptionController, descriptorTabs, backgroundSprites)

}  // namespace game
