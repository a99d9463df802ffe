/*
 * Keeps track of the item being described and passes it to the panels and the tab descriptors. The
 * ShowItem overloads resolve their argument, make it current through SetCurrent and announce it to
 * the small panel; OpenBigDescription then sends the same item, with cached rarity and tabs, to
 * the big window. ChooseTab tells the descriptors which tab to fill. Inject gathers the
 * descriptors, and Initialize makes this controller the one that Controller() returns.
 */
#include "game/crafting/description/ItemDescriptionController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"

namespace game {
namespace {

// Returns a reference to the pointer itself, so the same function serves for reading and for
// assigning.
ItemDescriptionController*& CurrentSlot() {
    static ItemDescriptionController* current = nullptr;
    return current;
}

}  // namespace

ItemDescriptionController::~ItemDescriptionController() {
    // A newer controller may already have taken the slot, and clearing it without this check would
    // lose that one.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

ItemDescriptionController* ItemDescriptionController::Controller() { return CurrentSlot(); }

void ItemDescriptionController::Inject() {
    // Starting empty keeps a repeated injection from listing a descriptor twice.
    tabs_.clear();
    if (framework::ControllersManager* controllers = GetControllersManager())
        for (IItemDescriptorController* tab : controllers->GetAll<IItemDescriptorController>()) AddTab(*tab);
}

// The scene being entered brings its own controller, which takes over from the
// one of the scene being left.
void ItemDescriptionController::Initialize() { CurrentSlot() = this; }

void ItemDescriptionController::AddTab(IItemDescriptorController& tab) {
    // Weak references need a platform::Object, hence the cast across from the interface. A
    // descriptor that is not such an object is left out without a message.
    if (auto* object = dynamic_cast<platform::Object*>(&tab)) tabs_.emplace_back(object);
}

std::vector<IItemDescriptorController*> ItemDescriptionController::LiveTabs() const {
    std::vector<IItemDescriptorController*> live;
    for (const auto& weak : tabs_)
        if (auto* tab = dynamic_cast<IItemDescriptorController*>(weak.Get())) live.push_back(tab);
    return live;
}

void ItemDescriptionController::SetCurrent(const IItemBase* definition, InventoryItemBase* item) {
    // An item object answers for its definition, which the catalogue keeps for the whole run.
    if (item)
        if (const IItemBase* own = item->ItemBase()) definition = own;
    // A failed lookup arrives as null with no item and leaves nothing current, so the previous
    // item cannot be opened by mistake.
    shown_ = definition;
    concrete_ = item;
}

void ItemDescriptionController::ShowItem(std::uint32_t id, platform::RectTransform* rectTransform) {
    ItemController* catalogue = ItemController::Controller();
    ShowItem(catalogue ? catalogue->TryGetItemConfig(id) : nullptr, rectTransform);
}

void ItemDescriptionController::ShowItem(std::int32_t id, platform::RectTransform* rectTransform) {
    // Negative ids wrap: -1 is looked up as 4294967295.
    ShowItem(static_cast<std::uint32_t>(id), rectTransform);
}

void ItemDescriptionController::ShowItem(const std::string& itemName, platform::RectTransform* rectTransform) {
    ItemController* catalogue = ItemController::Controller();
    ShowItem(catalogue ? catalogue->GetItemConfigByName(itemName) : nullptr, rectTransform);
}

void ItemDescriptionController::ShowItem(const IItemBase* definition, platform::RectTransform* rectTransform) {
    SetCurrent(definition, nullptr);
    // Without a rectangle the item still becomes current, so OpenBigDescription can follow, but
    // nothing is announced.
    if (!shown_ || !rectTransform) return;
    Opened(*rectTransform);
}

void ItemDescriptionController::ShowItem(InventoryItemBase* item, platform::RectTransform* rectTransform) {
    // The item goes in twice: as the object shown, and as the definition to fall back on if it has
    // none of its own.
    SetCurrent(item, item);
    if (!shown_ || !rectTransform) return;
    Opened(*rectTransform);
}

// Needs shown_ to be set, which both callers check. The bus record goes out before the small panel
// is asked to open.
void ItemDescriptionController::Opened(platform::RectTransform& target) {
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) {
        ItemDescriptionShownEvent shown;
        shown.Name = shown_->ItemName();
        core->Bus()->Publish(shown);
    }
    OnOpenMiniDescription.Invoke(*shown_, target);
}

const ItemDescriptionController::Content& ItemDescriptionController::ContentFor(const IItemBase& definition) {
    // A hit returns the stored content as it was built, so a descriptor added later does not
    // appear for an id already cached.
    if (const auto cached = cache_.find(definition.ID()); cached != cache_.end()) return cached->second;
    Content content;
    const DescriptorTabCatalog* catalog = descriptorTabs.Get();
    for (IItemDescriptorController* descriptor : LiveTabs()) {
        if (!descriptor->HasContent(definition)) continue;
        // A descriptor with content but no catalogue entry gets no tab, since there would be no
        // title or pictures for it.
        if (const DescriptorTabInfo* info = catalog ? catalog->Find(descriptor->TabId()) : nullptr)
            content.tabs.push_back(*info);
    }
    if (const ItemRarityConfig* rarity = definition.RarityConfig()) {
        BackgroundSpriteCatalog backgrounds;
        backgrounds.sprites.assign(backgroundSprites.begin(), backgroundSprites.end());
        content.rarity = RarityInfo{rarity, backgrounds.GetSprite(rarity->Background)};
    }
    ++built_;
    // Map entries keep their address when others are added, so the returned reference stays valid.
    return cache_.emplace(definition.ID(), std::move(content)).first->second;
}

void ItemDescriptionController::OpenBigDescription() {
    // With no listener the content is not built at all.
    if (!shown_ || OnOpenBigDescription.Count() == 0) return;
    const Content& content = ContentFor(*shown_);
    OnOpenBigDescription.Invoke(*shown_, content.rarity, content.tabs);
}

void ItemDescriptionController::OpenBigDescription(const IItemBase& definition) {
    SetCurrent(&definition, nullptr);
    OpenBigDescription();
}

void ItemDescriptionController::Show(const IItemBase& definition, InventoryItemBase* concreteItem) {
    // Set directly, not through SetCurrent, so the definition passed in is kept even if the item
    // object has one of its own.
    shown_ = &definition;
    concrete_ = concreteItem;
    available_.clear();
    // Unlike the big window's tabs, these ids are not filtered through the catalogue.
    for (IItemDescriptorController* tab : LiveTabs())
        if (tab->HasContent(definition)) available_.push_back(tab->TabId());
    ChooseTab(available_.empty() ? "" : available_.front());
}

void ItemDescriptionController::ChooseTab(const std::string& tabId) {
    chosen_ = tabId;
    for (IItemDescriptorController* tab : LiveTabs()) tab->ShowTab(shown_, chosen_);
}

void ItemDescriptionController::Hide() {
    // Cleared before ChooseTab, so the descriptors receive a null definition along with the empty
    // tab id.
    shown_ = nullptr;
    concrete_ = nullptr;
    available_.clear();
    ChooseTab("");
}

}  // namespace game
