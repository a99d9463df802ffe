/*
 * Lets the location save read and restore scene objects through small adapters over boxes,
 * characters and ragdolls. SceneObjectAccess asks its base class first for containers and
 * characters, and wraps the game's own components only when the base finds nothing. Box contents
 * travel as records with cell indexes, which SavedCells writes and MadeCells turns back into
 * items. The adapters hold plain references to scene components and do not own them, so they must
 * not outlive the objects they wrap.
 */
#include "game/SceneObjectAccess.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/actors/ai/SaverLoaderZombie.h"
#include "game/actors/bots/SaverLoaderSurvivorDeathAppearance.h"
#include "game/actors/character/NpcCharacterBase.h"
#include "game/actors/character/RagdollDie.h"
#include "game/loot/generation/LootGeneratorRegistry.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/containers/ContainerObject.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/TriggerBase.h"

namespace game {
namespace {

// Empty cells leave no record, but each record keeps its index, so gaps survive the save. Cells
// holding A, nothing and B give two records, with indexes 0 and 2.
std::vector<SaveItem> SavedCells(const ItemCells& cells) {
    std::vector<SaveItem> items;
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (const InventoryItemBase* item = cells[index].Get())
            items.push_back({item->ID(), item->CurrentStackSize(), item->CurrentDurability, item->CurrentRepair,
                             static_cast<std::int32_t>(index)});
    return items;
}

// New item objects in their cells; an id the catalogue does not know stays an empty cell.
ItemCells MadeCells(std::int32_t count, const std::vector<SaveItem>& items) {
    // A negative count gives no cells at all. Without a catalogue the result still has the right
    // number of cells, all of them empty.
    ItemCells cells(static_cast<std::size_t>(std::max(count, 0)));
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) return cells;
    for (const SaveItem& saved : items) {
        // Records outside the box are dropped: with a count of 3, index 3 is skipped. The sign is
        // tested first, because a negative index would turn into a huge number in the cast.
        if (saved.index < 0 || static_cast<std::size_t>(saved.index) >= cells.size()) continue;
        if (!catalogue->TryGetItemConfig(saved.id)) continue;
        InventoryItemBase& item = catalogue->InstantiateItemView(saved.id);
        // A saved amount of 0 is raised to 1, so a restored item never has an empty stack.
        item.CurrentStackSize(std::max(saved.amount, 1u));
        item.CurrentDurability = saved.durability;
        item.CurrentRepair = saved.repair;
        cells[static_cast<std::size_t>(saved.index)] = &item;
    }
    return cells;
}

void DestroyCells(const ItemCells& cells) {
    for (const auto& cell : cells)
        if (InventoryItemBase* item = cell.Get()) platform::Destroy(*item);
}

// Presents a BoxTrigger as a saved container. Names, flags and prices pass straight through to the
// box's own fields, so a setter takes effect in the scene at once.
class BoxPart final : public ISavedContainer {
public:
    explicit BoxPart(BoxTrigger& box) : box_(box) {}
    std::string UniqueName() const override { return box_.uniqueName; }
    void SetUniqueName(const std::string& name) override { box_.uniqueName = name; }
    std::int32_t HackPrice() const override { return box_.HackPrice; }
    void SetHackPrice(std::int32_t price) override { box_.HackPrice = price; }
    bool IsDynamic() const override { return box_.SpawnedAtRuntime; }
    void SetDynamic(bool dynamic) override { box_.SpawnedAtRuntime = dynamic; }
    bool IsIntact() const override { return box_.FirstCheck; }
    void SetIntact(bool intact) override { box_.FirstCheck = intact; }
    bool IsCorpseContainer() const override { return box_.IsLoot; }
    bool DropWhenEmpty() const override { return box_.SkipSaveWhenEmpty || box_.DestroyWhenEmpty; }
    std::int32_t CellCount() const override {
        // The larger number wins. With MaxCells at 6 and 8 cells in use the answer is 8; saving 6
        // would make MadeCells drop the items at indexes 6 and 7 on the way back.
        return std::max(box_.MaxCells, static_cast<std::int32_t>(box_.Items().size()));
    }
    std::vector<SaveItem> SavedItems() const override { return SavedCells(box_.Items()); }
    void RestoreItems(std::int32_t cells, const std::vector<SaveItem>& items) override {
        // The old cells are copied first and destroyed last. By then the box already holds the new
        // items, so it is not left pointing at destroyed ones.
        const ItemCells old = box_.Items();
        box_.SetItems(MadeCells(cells, items));
        DestroyCells(old);
    }
    // Unlike CellCount there is no minimum here: the hack cells count just as many as the list
    // has.
    std::int32_t HackCellCount() const override { return static_cast<std::int32_t>(box_.HackItems().size()); }
    std::vector<SaveItem> SavedHackItems() const override { return SavedCells(box_.HackItems()); }
    void RestoreHackItems(std::int32_t cells, const std::vector<SaveItem>& items) override {
        // Same order as in RestoreItems: copy, replace, then destroy.
        const ItemCells old = box_.HackItems();
        box_.SetHackItems(MadeCells(cells, items));
        DestroyCells(old);
    }

private:
    BoxTrigger& box_;
};

class RagdollPartOf final : public ISavedRagdoll {
public:
    // The loot object is held weakly, because it may be destroyed while this part still exists.
    RagdollPartOf(RagdollDie& ragdoll, platform::GameObject* loot) : ragdoll_(ragdoll), loot_(loot) {}
    void RemoveJointsAndBodies() override { ragdoll_.RemovePhysics(); }
    void Freeze() override {
        ragdoll_.Freeze();
        // Once the body is frozen, the trigger on the loot object is enabled. Loot that is gone,
        // or has no trigger, is passed over.
        if (platform::GameObject* loot = loot_.Get())
            if (auto* trigger = loot->GetComponentInChildren<general::TriggerBase>(true)) trigger->SetEnabled(true);
    }

private:
    RagdollDie& ragdoll_;
    platform::WeakRef<platform::GameObject> loot_;
};

// Presents a character as a saved one. For a character that is not an NPC npc_ is null, and then
// there is no loot object, no ragdoll and no turning into a corpse; only its own saver is used.
class CharacterPart final : public ISavedCharacter {
public:
    explicit CharacterPart(BaseCharacterController& character)
        : character_(character), npc_(dynamic_cast<NpcCharacterBase*>(&character)) {
        if (npc_)
            if (RagdollDie* ragdoll = npc_->ragdoll.Get()) ragdoll_.emplace(*ragdoll, npc_->lootObject.Get());
    }
    platform::GameObject& CharacterObject() override { return character_.GetGameObject(); }
    bool IsNpc() const override { return npc_ != nullptr; }
    bool IsHumanBot() const override { return false; }
    platform::GameObject* LootObject() override { return npc_ ? npc_->lootObject.Get() : nullptr; }
    // Asking for the saver has an effect: a zombie's saver is switched to the current position.
    // Call it only when the character is really to be saved.
    SaverLoaderObjectBase* SaverForSave() override {
        // A survivor's corpse keeps its looks rather than the bot's state.
        if (platform::GameObject* loot = LootObject())
            if (auto* looks = loot->GetComponent<SaverLoaderSurvivorDeathAppearance>()) return looks;
        auto* saver = character_.GetComponent<SaverLoaderObjectBase>();
        // A creature's corpse lies where it fell, not at its start.
        if (auto* creature = dynamic_cast<SaverLoaderZombie*>(saver)) creature->SaveCurrentPosition = true;
        return saver;
    }
    // Looks on the loot object for any kind of saver, whereas SaverForSave accepts only the
    // survivor's looks there. The character's own saver is the fallback in both.
    SaverLoaderObjectBase* SaverForLoad() override {
        if (platform::GameObject* loot = LootObject())
            if (auto* saver = loot->GetComponent<SaverLoaderObjectBase>()) {
                // The corpse is dressed from the record, not from the bot made anew.
                if (auto* looks = dynamic_cast<SaverLoaderSurvivorDeathAppearance*>(saver)) looks->liveBot = nullptr;
                return saver;
            }
        return character_.GetComponent<SaverLoaderObjectBase>();
    }
    void TurnIntoCorpse() override {
        if (npc_) npc_->RestoreAsCorpse();
    }
    // The pointer leads into this part and is valid only as long as the part lives.
    ISavedRagdoll* Ragdoll() override { return ragdoll_ ? &*ragdoll_ : nullptr; }

private:
    BaseCharacterController& character_;
    NpcCharacterBase* npc_;
    std::optional<RagdollPartOf> ragdoll_;
};

} // namespace

std::shared_ptr<ISavedContainer> SceneObjectAccess::Container(platform::GameObject& object) {
    if (auto found = LocationObjectAccess::Container(object)) return found;
    // The box may sit on a child of the object, so the search goes down from it.
    if (auto* box = object.GetComponentInChildren<BoxTrigger>(true)) return std::make_shared<BoxPart>(*box);
    return nullptr;
}

bool SceneObjectAccess::HasContainerInteractable(platform::GameObject& object) {
    return LocationObjectAccess::HasContainerInteractable(object) ||
           object.GetComponentInChildren<ContainerObject>(true) != nullptr;
}

std::shared_ptr<ISavedCharacter> SceneObjectAccess::Character(platform::GameObject& object) {
    if (auto found = LocationObjectAccess::Character(object)) return found;
    // NPCs are looked for first over the whole chain of parents. If another character controller
    // sits nearer to the object than the NPC, the NPC is still chosen; only when there is none
    // does any controller do.
    BaseCharacterController* character = object.GetComponentInParent<NpcCharacterBase>(true);
    if (!character) character = object.GetComponentInParent<BaseCharacterController>(true);
    if (!character) return nullptr;
    return std::make_shared<CharacterPart>(*character);
}

// A live object is searched with its children, but of a prefab only the root's components are
// read. An NPC component deeper in a prefab does not count.
bool SceneObjectAccess::IsNpcTemplate(platform::Object& templateObject) {
    if (auto* go = dynamic_cast<platform::GameObject*>(&templateObject))
        return go->GetComponentInChildren<NpcCharacterBase>(true) != nullptr;
    // A prefab is not made just to be asked: its root's component types are
    // read, through the prefabs it stands for (a few levels at most).
    auto* prefab = dynamic_cast<platform::Prefab*>(&templateObject);
    // Reads at most four documents. If A stands for B and B for C, levels 0, 1 and 2 read them in
    // turn and C decides. The limit also ends a ring of prefabs that name each other, and a prefab
    // that fails to load ends the loop; both give false.
    for (int level = 0; prefab && level < 4; ++level) {
        const nlohmann::ordered_json& document = prefab->Document();
        // The root is the first entry of "objects" if there is one, otherwise the document itself.
        // Each key is tested with contains before it is read, because operator[] on a const json
        // object must not be given a missing key.
        const nlohmann::ordered_json& root =
            document.contains("objects") && !document["objects"].empty() ? document["objects"][0] : document;
        // A root that names another prefab hands the question on, and its own components are not
        // looked at.
        if (root.contains("prefab") && root["prefab"].is_string()) {
            prefab = platform::Resources::Load<platform::Prefab>(root["prefab"].get<std::string>());
            continue;
        }
        if (!root.contains("components")) return false;
        for (const auto& component : root["components"]) {
            if (!component.contains("type") || !component["type"].is_string()) continue;
            const auto* binding = platform::ComponentRegistry::Find(component["type"].get<std::string>());
            // Classes derived from NpcCharacterBase count too. A type name without a binding in
            // the component registry is skipped, so the answer depends on the components having
            // been registered before.
            if (binding && binding->type && binding->type->IsAssignableTo(platform::TypeOf<NpcCharacterBase>()))
                return true;
        }
        return false;
    }
    return false;
}

std::optional<std::int32_t> SceneObjectAccess::Tier(platform::GameObject& object) {
    // A TieredMob on the object itself takes precedence over the base class's answer.
    if (auto* tiered = object.GetComponent<TieredMob>()) return tiered->Tier;
    return LocationObjectAccess::Tier(object);
}

void SceneObjectAccess::ApplyTier(platform::GameObject& object, std::int32_t tier) {
    TieredMob* tiered = object.GetComponent<TieredMob>();
    if (!tiered) tiered = &object.AddComponent<TieredMob>();
    // The number has to be set before ApplyTier, which takes no argument. As the component is
    // added when absent, Tier afterwards finds it and returns this number.
    tiered->Tier = tier;
    tiered->ApplyTier();
}

platform::Object* SceneObjectAccess::ChestTemplate(std::string_view name) {
    LootGeneratorRegistry* registry = LootGeneratorRegistry::Instance();
    // Gives null without a registry, so callers have to test the result.
    return registry ? registry->FindTemplate(name) : nullptr;
}

std::unique_ptr<LocationObjectAccess> MakeSceneObjectAccess() { return std::make_unique<SceneObjectAccess>(); }

} // namespace game
