/*
 * Keeps the station window in step with its ingredient and result collections. Start subscribes to
 * both; a change raises "SetBlueprint" at once and restarts a short countdown, and Update repaints
 * the slot states and results when that runs out. SetCategory reshapes the same window for another
 * station kind: title, visible slots, labels and grid. The recipe is matched from the items lying
 * in the grid, so the collections are the source of truth and the widgets only mirror them.
 */
#include "screens/crafting/stations/CraftingWindowLayout.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/NamedEventRegistry.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/CraftingLayoutMatcher.h"
#include "game/crafting/stations/StationLayoutRules.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/storage/StorageCraftData.h"
#include "screens/inventory/storage/StoragePickRequest.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/OffsetGridLayout.h"
#include "ui/windows/UIWindow.h"

namespace game {

namespace {

// An empty translation counts as missing. The fallback must not be null, since it becomes the
// returned string.
std::string Localised(const char* term, const char* fallback) {
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(term, text) || text.empty()) return fallback;
    return text;
}

// Without a category the window is treated as the Weapons kind, which lets the label code run
// before a category has been set.
CraftingCategoryType TypeOf(const ICraftingCategory* category) {
    return category ? category->Config().CategoryType : CraftingCategoryType::Weapons;
}

} // namespace

// The handlers capture this, so their connections are kept in connections_ for OnDestroy to drop.
void CraftingWindowLayout::Start() {
    CraftingWindowLayoutUI::Start();
    ItemCollectionBase& layout = LayoutCollection();
    connections_.push_back(layout.OnAddedItem.Connect(
        [this](const std::vector<InventoryItemBase*>&, std::uint32_t, bool) { OnLayoutChanged(); }));
    connections_.push_back(layout.OnSwappedItems.Connect(
        [this](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { OnLayoutChanged(); }));
    connections_.push_back(layout.OnRemovedItem.Connect(
        [this](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { OnLayoutChanged(); }));
    // A set slot refreshes just its own label and, unlike the other grid events, does not go
    // through ShowCategory straight away; the delayed refresh gets there through
    // RefreshSlotStates.
    connections_.push_back(layout.OnSetItem.Connect([this](std::uint32_t slot, InventoryItemBase*) {
        RefreshSlotLabel(slot);
        // An emptied or filled slot changes the recipe as much as an added item.
        NamedEventRegistry::TriggerEvent("SetBlueprint");
        StartDelayedRefresh();
    }));
    ItemCollectionBase& rewards = RewardCollection();
    // The recipe is matched again from the grid before the results are repainted. The flag is true
    // when the result slot was set to nothing, the same value a removed result passes below.
    connections_.push_back(rewards.OnSetItem.Connect([this](std::uint32_t, InventoryItemBase* item) {
        OnLayoutChanged();
        RepaintResults(CraftingLayoutMatcher::GetBlueprintFromLayout(LayoutCollection(), CurrentCategory()),
                       item == nullptr);
    }));
    connections_.push_back(rewards.OnRemovedItem.Connect([this](InventoryItemBase*, std::uint32_t, std::uint32_t,
                                                                std::uint32_t) {
        RepaintResults(CraftingLayoutMatcher::GetBlueprintFromLayout(LayoutCollection(), CurrentCategory()), true);
    }));
}

// The connections go before the base is torn down, so a collection changing during teardown no
// longer calls into this window.
void CraftingWindowLayout::OnDestroy() {
    connections_.clear();
    CraftingWindowLayoutUI::OnDestroy();
}

void CraftingWindowLayout::OnLayoutChanged() {
    ShowCategory(CurrentCategory());
    NamedEventRegistry::TriggerEvent("SetBlueprint");
    StartDelayedRefresh();
}

// Restarts the full delay instead of adding to it, so a burst of changes ends in one refresh: with
// 0.3 s, changes at 0 s and 0.2 s give a single refresh at about 0.5 s.
void CraftingWindowLayout::StartDelayedRefresh() { refreshIn_ = kRefreshDelay; }

// A negative value means idle, and the refresh runs only in the frame that crosses below zero.
// With 0.01 s left and a frame of 0.016 s the value becomes -0.006 and the refresh runs; the next
// frame returns at the first check.
void CraftingWindowLayout::Update() {
    if (refreshIn_ < 0.0f) return;
    refreshIn_ -= platform::Time::deltaTime();
    if (refreshIn_ >= 0.0f) return;
    RefreshSlotStates();
    RepaintResults(CurrentBlueprint(), false);
}

// Matched anew on each call, so the answer follows the grid even while a delayed refresh is still
// waiting.
const BlueprintEntity* CraftingWindowLayout::SelectedBlueprint() {
    return CraftingLayoutMatcher::GetBlueprintFromLayout(LayoutCollection(), CurrentCategory());
}

void CraftingWindowLayout::SetTimeLeftText(const std::string& text) {
    if (platform::Text* label = TimeLeftLabel.Get()) label->SetText(text);
}

void CraftingWindowLayout::SetSpeedUpPriceText(const std::string& text) {
    if (platform::Text* label = SpeedUpPriceLabel.Get()) label->SetText(text);
}

void CraftingWindowLayout::SetSpeedUpShown(bool shown) {
    if (platform::Button* button = SpeedUpButton.Get()) button->GetGameObject().SetActive(shown);
}

void CraftingWindowLayout::HideWindow() {
    if (windows::UIWindow* window = Window()) window->Hide();
}

// A slot without a label widget gets an empty text, and so does an occupied one. An index that has
// a label but lies beyond the collection counts as empty and is still named.
std::string CraftingWindowLayout::GetSlotLabel(std::uint32_t index) {
    ItemCollectionBase& layout = LayoutCollection();
    if (index >= SlotLabels.size() || !SlotLabels[index]) return {};
    if (index < layout.CollectionSize() && layout.Item(index).item()) return {};
    return StationLayoutRules::IsFuelSlot(index, TypeOf(CurrentCategory()))
               ? Localised("Crafting_Popup/Fuel_Label", "Fuel")
               : Localised("Crafting_Popup/Material_Label", "Material");
}

// Besides the one slot, this switches the station panel, the grid and the layout button, which
// depend on the station kind alone. That part runs even for an index with no label or icon, and
// repeating it for each slot gives the same result.
void CraftingWindowLayout::RefreshSlotLabel(std::uint32_t index) {
    if (index < SlotLabels.size())
        if (platform::Text* label = SlotLabels[index].Get()) label->SetText(GetSlotLabel(index));
    const CraftingCategoryType type = TypeOf(CurrentCategory());
    if (platform::Image* icon = index < SlotIcons.size() ? SlotIcons[index].Get() : nullptr) {
        ItemCollectionBase& layout = LayoutCollection();
        const bool occupied = index < layout.CollectionSize() && layout.Item(index).item();
        const bool fuel = StationLayoutRules::IsFuelSlot(index, type);
        // Occupied wins over fuel, and fuel over material. A null sprite, from an occupied slot or
        // an unassigned icon, also disables the image so that no blank square is drawn.
        platform::Sprite* sprite = occupied ? nullptr : fuel ? FuelIcon : MaterialIcon;
        icon->sprite = sprite;
        icon->SetEnabled(sprite != nullptr);
        const float scale = fuel ? kFuelIconScale : 1.0f;
        icon->GetTransform().SetLocalScale(platform::Vector3(scale, scale, 1.0f));
    }
    if (platform::GameObject* panel = StationPanel.Get()) panel->SetActive(StationLayoutRules::ShowsStationPanel(type));
    const bool grid = StationLayoutRules::ShowsIngredientGrid(type);
    if (platform::GameObject* object = LayoutGrid.Get()) object->SetActive(grid);
    if (platform::Button* button = LayoutButton.Get()) button->GetGameObject().SetActive(grid);
}

// Works through the collection's size, not the number of labels. With a collection of size 0 the
// panel and grid visibility is not refreshed either.
void CraftingWindowLayout::RefreshSlotLabels() {
    for (std::uint32_t i = 0; i < LayoutCollection().CollectionSize(); ++i) RefreshSlotLabel(i);
}

// The pick request shares ownership of its source, which names this window's grid and the clicked
// slot as the target. Without a game core or event bus the click does nothing.
void CraftingWindowLayout::OnSlotClicked(std::uint32_t index) {
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!bus) return;
    auto source = std::make_shared<inventory::StorageCraftData>(*this, *this);
    source->SetSelectedSlot(LayoutCollection(), index);
    bus->Publish(inventory::StoragePickRequest(std::move(source)));
}

bool CraftingWindowLayout::IsSlotShown(std::uint32_t index) const { return index < shownSlots_; }

// One preview under the results container blanks every result label, while a held item blanks only
// its own. With two result slots, no preview and an item in slot 0, slot 1 still reads "Result".
// The fading below looks at held items alone, so previews do not dim the images.
void CraftingWindowLayout::RefreshSlotStates() {
    const platform::Transform* previews = ResultsContainer.Get();
    const bool previewFilled = previews && previews->ChildCount() > 0;
    ItemCollectionBase& rewards = RewardCollection();
    for (std::uint32_t i = 0; i < ResultLabels.size(); ++i) {
        platform::Text* label = ResultLabels[i].Get();
        if (!label) continue;
        const bool held = i < rewards.CollectionSize() && rewards.Item(i).item();
        label->SetText(held || previewFilled ? std::string() : Localised("Crafting_Popup/Result_Label", "Result"));
    }
    for (std::uint32_t i = 0; i < ResultImages.size(); ++i)
        if (platform::Image* image = ResultImages[i].Get()) {
            const bool held = i < rewards.CollectionSize() && rewards.Item(i).item();
            image->SetAlpha(held ? kHeldResultAlpha : 1.0f);
        }
    for (const auto& icon : ResultIcons)
        if (platform::Image* image = icon.Get()) image->SetEnabled(false);
    ShowCategory(CurrentCategory());
}

// A null category reaches the base class but leaves the title, slots and grid as they were.
void CraftingWindowLayout::SetCategory(const ICraftingCategory* categoryEntity) {
    CraftingWindowLayoutUI::SetCategory(categoryEntity);
    if (!categoryEntity) return;
    const CraftingCategoryConfig& config = categoryEntity->Config();
    // The key serves as its own fallback, so an untranslated title shows the key.
    if (platform::Text* title = TitleLabel.Get()) title->SetText(Localised(config.KeyLocalize.c_str(), config.KeyLocalize.c_str()));
    const std::int64_t wanted = static_cast<std::int64_t>(config.Cols) * config.Rows;
    if (wanted != LayoutCollection().CollectionSize()) platform::Log::Warning(kSlotsMismatch, this);
    // Must be set before the slot loop, because IsSlotShown compares against it: a value of 4
    // shows slots 0 to 3 and hides the rest.
    shownSlots_ = StationLayoutRules::LargestRecipe(*categoryEntity);
    NamedEventRegistry::TriggerEvent("SetBlueprint");
    // Resizing keeps the flags already set and adds false only for new slots, so calling this
    // again does not bind a click twice.
    slotClickBound_.resize(LayoutSlots.size(), false);
    for (std::uint32_t i = 0; i < LayoutSlots.size(); ++i) {
        platform::GameObject* slot = LayoutSlots[i].Get();
        if (!slot) continue;
        slot->SetActive(IsSlotShown(i));
        // Every opening shapes the grid again; a slot's click is bound only the first time.
        platform::Button* button = slot->GetComponent<platform::Button>();
        if (button && !slotClickBound_[i]) {
            slotClickBound_[i] = true;
            // The index is captured by value, so each button keeps its own slot number after the
            // loop has moved on.
            button->onClick.AddListener(std::function<void()>([this, i] { OnSlotClicked(i); }));
        }
    }
    RefreshSlotLabels();
    if (platform::GridLayoutGroup* grid = GridLayout.Get()) {
        grid->constraintCount = StationLayoutRules::GridColumns(config.CategoryType);
        // A staggered grid: the improved plant's rows keep their line, every
        // other kind's second row sits lower. The grid stays where the window
        // places it, inside the window.
        if (auto* staggered = dynamic_cast<layout::OffsetGridLayout*>(grid)) {
            const bool improved = config.CategoryType == CraftingCategoryType::ImprovedMeltingPlant;
            staggered->offsets = improved ? std::vector<platform::Vector2>{{0, 0}, {0, 45}}
                                          : std::vector<platform::Vector2>{{0, 45}};
        }
    }
    RefreshSlotStates();
}

} // namespace game
