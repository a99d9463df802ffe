/*
 * Serves the loot box screens from lists filled in the record: sprites and colours are found by a
 * linear search on names, while cells and models come out of two pools keyed by template name. A
 * take reuses a live idle copy or clones the template, and a return parks the copy under this
 * controller until the next take. Filling a cell joins both halves: it looks up the item's icon,
 * badge and rarity colours and hands them to the view.
 */
#include "game/loot/lootbox/LootboxAssetController.h"

#include <algorithm>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/lootbox/LootboxItemView.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

template <class T>
T* ByName(const std::vector<T*>& list, std::string_view name) {
    // Null entries are skipped, and of two entries with the same name the first one wins.
    for (T* entry : list)
        if (entry && entry->Name() == name) return entry;
    return nullptr;
}

// Pooled entries are checked before use: a dead one is dropped.
template <class Pool>
platform::WeakRef<platform::GameObject> TakeLive(Pool& pool, const std::string& key) {
    // Idle entries are drawn until one is still alive. With none idle, the last Get goes to the
    // pool's maker, and the result is empty when the key has no template.
    auto& stack = pool.GetPool(key);
    while (stack.IdleCount() > 0)
        if (auto ref = stack.Get()) return ref;
    return stack.Get();
}

}  // namespace

// Both pools get the same maker and differ in the lookup that turns a key into a template. The
// const_cast is there because the weak reference takes a mutable object; Make reads the template
// and does not change it. The lambdas hold this, so the pools must not outlive the controller.
LootboxAssetController::LootboxAssetController()
    : models_([this](const ObjectRef& original) { return Make(original.Get()); }, 0,
              [this](std::string_view key) { return ObjectRef(const_cast<platform::GameObject*>(ModelTemplate(key))); }),
      cells_([this](const ObjectRef& original) { return Make(original.Get()); }, 0,
             [this](std::string_view key) { return ObjectRef(const_cast<platform::GameObject*>(CellTemplate(key))); }) {}

LootboxAssetController::~LootboxAssetController() = default;

LootboxAssetController::ObjectRef LootboxAssetController::Make(const platform::GameObject* original) {
    if (!original) return {};
    platform::GameObject& made = platform::Instantiate(*original, &GetGameObject().GetTransform());
    // The copy keeps the template's name, which is the key it was found by. It starts inactive, so
    // whoever takes a new one has to show it.
    made.SetName(original->Name());
    made.SetActive(false);
    return ObjectRef(&made);
}

const platform::GameObject* LootboxAssetController::ModelTemplate(std::string_view key) const {
    for (const auto& ref : lootboxModels)
        if (const platform::GameObject* object = ref.Get(); object && object->Name() == key) return object;
    platform::Log::Error(std::string(kTag) + " no box model \"" + std::string(key) + "\"", this);
    return nullptr;
}

const platform::GameObject* LootboxAssetController::CellTemplate(std::string_view key) const {
    // Templates are listed by their view component, but the key is compared with the name of the
    // object that carries it. References whose object is gone are skipped.
    for (const auto& ref : cellTemplates)
        if (const LootboxItemView* cell = ref.Get(); cell && cell->GetGameObject().Name() == key)
            return &cell->GetGameObject();
    platform::Log::Error(std::string(kTag) + " no cell template \"" + std::string(key) + "\"", this);
    return nullptr;
}

const platform::Sprite* LootboxAssetController::GetIcon(std::string_view key) const {
    // The screen's own icons come first, so an entry here overrides the icon in the item's
    // definition. A missing catalogue, item or definition icon falls through to the log and null,
    // and a cell given null disables its icon.
    if (const platform::Sprite* sprite = ByName(itemIcons, key)) return sprite;
    if (ItemController* catalogue = ItemController::Controller())
        if (const IItemBase* item = catalogue->GetItemConfigByName(key))
            if (const platform::Sprite* sprite = item->ItemIcon()) return sprite;
    platform::Log::Error(std::string(kTag) + " icon == null " + std::string(key), this);
    return nullptr;
}

const platform::Sprite* LootboxAssetController::GetRareSprite(std::string_view rarityName) const {
    return ByName(raritySprites, rarityName);
}

const platform::Sprite* LootboxAssetController::GetLootboxSprite(std::string_view spriteKey) const {
    return ByName(lootboxSprites, spriteKey);
}

const RareColorConfig* LootboxAssetController::TryGetRareColor(const LootboxItem& item) const {
    const std::string_view name = RarityName(item.Rare());
    // The result points into rareColors, so it must not be kept across a change to that list.
    for (const RareColorConfig& entry : rareColors)
        if (entry.Rare == name) return &entry;
    return nullptr;
}

platform::Color LootboxAssetController::GetRareTextColor(std::string_view rarityName) const {
    const RareTextColor* found = nullptr;
    int matches = 0;
    for (const RareTextColor& pair : rareTextColors)
        if (pair.Name == rarityName && matches++ == 0) found = &pair;
    if (matches == 1) return found->Color;
    platform::Log::Error(std::string(kTag) + " " + std::to_string(matches) + " text colours for the rarity \"" +
                             std::string(rarityName) + "\"; one is needed, white is used",
                         this);
    return {1, 1, 1, 1};
}

LootboxItemView* LootboxAssetController::TakeItemView(const std::string& key) {
    ObjectRef ref = TakeLive(cells_, key);
    platform::GameObject* object = ref.Get();
    return object ? object->GetComponent<LootboxItemView>() : nullptr;
}

void LootboxAssetController::ReturnItemView(const std::string& key, LootboxItemView& cell) {
    // The cell is moved back under the controller first; left under the view, it would be
    // destroyed together with it. The key must be the one the cell was taken with, or it would
    // later be handed out for another template.
    cell.GetGameObject().GetTransform().SetParent(&GetGameObject().GetTransform(), true);
    cells_.Release(key, ObjectRef(&cell.GetGameObject()));
}

platform::GameObject* LootboxAssetController::TakeModel(const std::string& key) {
    return TakeLive(models_, key).Get();
}

void LootboxAssetController::ReturnModel(const std::string& key, platform::GameObject& model) {
    model.GetTransform().SetParent(&GetGameObject().GetTransform(), true);
    models_.Release(key, ObjectRef(&model));
}

void LootboxAssetController::FillCell(LootboxItemView& cell, const LootboxItem& item) const {
    // A single item shows no number: count 1 gives an empty text, count 5 gives "5".
    const std::string description = item.Count() < 2 ? std::string() : std::to_string(item.Count());
    cell.Initialize(description, GetIcon(item.ItemName()), GetRareSprite(RarityName(item.Rare())));
    // Passing false clears the frame and light of a reused cell when the new item's rarity has no
    // colours.
    TintCell(cell, item, false);
}

void LootboxAssetController::TintCell(LootboxItemView& cell, const LootboxItem& item, bool keepWithout) const {
    if (const RareColorConfig* entry = TryGetRareColor(item)) {
        cell.SetFrameColor(entry->FrameColor);
        cell.SetLight(entry->LightSprite, entry->LightColor);
    } else if (!keepWithout) {
        cell.SetFrameColor(std::nullopt);
        cell.SetLight(nullptr, std::nullopt);
    }
}

void LootboxAssetController::FillEmptyCell(LootboxItemView& cell) const {
    // Frame and light are not touched here.
    cell.Initialize(std::string(), DefaultIcon, DefaultRareSprite);
}

} // namespace game
