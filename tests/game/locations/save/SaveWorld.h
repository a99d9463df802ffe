/*
 * Builds the scene in which a real LocationSaveManager saves and restores fake objects. A test
 * creates boxes, doors, creatures and templates, then StartSaves() hands the manager a FakeAccess
 * and the quest answer and takes it through its first frame, where a restore happens. The fakes do
 * little beyond keeping what the manager gives them in public fields, so tests set and check state
 * directly. The text passes through PrefsStore under Key(), which is how one manager's save
 * reaches the next. Anything a restore needs must be in place before StartSaves() returns.
 */
#pragma once
// A location for the save tests: the interactables' world with the location
// named "Level02", and small stand-ins for the parts the record reads (a box,
// a creature that leaves a corpse, a door, an object's saver).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/EnemyTemplateRegistry.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/save/LocationObjectAccess.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/engine/ComponentRegistration.h"
#include "tests/game/locations/LocationWorld.h"

namespace savetest {

// Open and locked contents are kept apart, each with its own cell count. Nothing here checks that
// an item's index fits the count, so a wrong value from the manager stays visible to the test.
class FakeBox : public platform::Behaviour, public game::ISavedContainerComponent {
    HF_TYPE_BODY(FakeBox)
public:
    std::string uniqueName;
    std::int32_t price = 0;
    bool dynamic = false;
    bool intact = true;
    bool corpse = false;
    bool dropWhenEmpty = false;
    bool interactable = true;
    std::int32_t cells = 4;
    std::vector<game::SaveItem> held;
    std::int32_t hackCells = 0;
    std::vector<game::SaveItem> hackHeld;

    bool HasInteractable() const override { return interactable; }
    std::string UniqueName() const override { return uniqueName; }
    void SetUniqueName(const std::string& name) override { uniqueName = name; }
    std::int32_t HackPrice() const override { return price; }
    void SetHackPrice(std::int32_t value) override { price = value; }
    bool IsDynamic() const override { return dynamic; }
    void SetDynamic(bool value) override { dynamic = value; }
    bool IsIntact() const override { return intact; }
    void SetIntact(bool value) override { intact = value; }
    bool IsCorpseContainer() const override { return corpse; }
    bool DropWhenEmpty() const override { return dropWhenEmpty; }
    std::int32_t CellCount() const override { return cells; }
    // Hands out a copy ordered by cell, so the saved text doesn't depend on the order in which a
    // test filled the box. The field itself keeps its order.
    std::vector<game::SaveItem> SavedItems() const override { return Sorted(held); }
    // Replaces both the count and the contents, so whatever the box held before is gone, also when
    // the list is empty.
    void RestoreItems(std::int32_t count, const std::vector<game::SaveItem>& items) override {
        cells = count;
        held = items;
    }
    std::int32_t HackCellCount() const override { return hackCells; }
    std::vector<game::SaveItem> SavedHackItems() const override { return Sorted(hackHeld); }
    void RestoreHackItems(std::int32_t count, const std::vector<game::SaveItem>& items) override {
        hackCells = count;
        hackHeld = items;
    }

private:
    static std::vector<game::SaveItem> Sorted(std::vector<game::SaveItem> items) {
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
        return items;
    }
};
HF_TYPE(FakeBox, "Tests.Locations.Save.FakeBox", HF_BASES(platform::Behaviour))
HF_RECORD(FakeBox, uniqueName, price, dynamic, intact, corpse, dropWhenEmpty, interactable, cells, held, hackCells,
          hackHeld)

// A saver that keeps one value.
class FakeSaver : public game::SaverLoaderObjectBase {
    HF_TYPE_BODY(FakeSaver)
public:
    std::string hp = "100";
    std::string loaded;
    std::string GetSaveData() override {
        game::SavedPairs pairs;
        pairs.Set("HP", hp);
        return ToJson(pairs);
    }
    void LoadData(const std::string& jsonData) override {
        // Kept as received, before parsing, so a test can check the exact text and not just the
        // value taken from it.
        loaded = jsonData;
        const game::SavedPairs pairs = FromJson(jsonData);  // Find points into it
        // Without an "HP" key the old value stays, so an empty text leaves hp at "100".
        if (const std::string* value = pairs.Find("HP")) hp = *value;
    }
};
HF_TYPE(FakeSaver, "Tests.Locations.Save.FakeSaver", HF_BASES(game::SaverLoaderObjectBase))
HF_RECORD(FakeSaver, DontSave, hp)

// A creature that dies into a corpse with a ragdoll; its loot is a FakeBox.
class FakeCreature : public platform::Behaviour, public game::ISavedCharacterComponent, public game::ISavedRagdoll {
    HF_TYPE_BODY(FakeCreature)
public:
    bool npc = true;
    bool isCorpse = false;
    bool frozen = false;
    bool settled = false;

    platform::GameObject& CharacterObject() override { return GetGameObject(); }
    bool IsNpc() const override { return npc; }
    bool IsHumanBot() const override { return false; }
    // Null says that there is no separate loot object: the FakeBox is on the creature itself.
    platform::GameObject* LootObject() override { return nullptr; }
    // Saving and loading use the same component. A creature without a saver gives null for both.
    game::SaverLoaderObjectBase* SaverForSave() override { return GetComponent<game::SaverLoaderObjectBase>(); }
    game::SaverLoaderObjectBase* SaverForLoad() override { return GetComponent<game::SaverLoaderObjectBase>(); }
    void TurnIntoCorpse() override { isCorpse = true; }
    // The creature is its own ragdoll, so what the manager does to the ragdoll ends up in this
    // object's flags.
    game::ISavedRagdoll* Ragdoll() override { return this; }
    void RemoveJointsAndBodies() override { settled = true; }
    void Freeze() override { frozen = true; }
};
HF_TYPE(FakeCreature, "Tests.Locations.Save.FakeCreature", HF_BASES(platform::Behaviour))
HF_RECORD(FakeCreature, npc, isCorpse)

class FakeDoor : public game::InteractableObject, public game::ISavedStateFlags {
    HF_TYPE_BODY(FakeDoor)
public:
    std::string uniqueName;
    bool open = false;
    bool locked = false;
    std::string UniqueName() const override { return uniqueName; }
    // Filled by position: open becomes IsOpen and locked becomes StateFlag. ApplySavedFlags()
    // reads them back by those names, so the two must be changed together.
    game::SavedStateFlags SavedFlags() const override { return {open, locked}; }
    void ApplySavedFlags(const game::SavedStateFlags& flags) override {
        open = flags.IsOpen;
        locked = flags.StateFlag;
    }
};
HF_TYPE(FakeDoor, "Tests.Locations.Save.FakeDoor", HF_BASES(game::InteractableObject))
HF_RECORD(FakeDoor, uniqueName, open, locked)

// Chests come from these templates (by name); creatures' templates count as NPCs.
class FakeAccess : public game::LocationObjectAccess {
public:
    // Weak references, so a template destroyed during a test is skipped in the lookup and doesn't
    // dangle.
    std::vector<platform::WeakRef<platform::GameObject>> chests;
    bool IsNpcTemplate(platform::Object& object) override {
        auto* go = dynamic_cast<platform::GameObject*>(&object);
        // Something that is not a GameObject fails the cast and counts as no NPC.
        return go && go->GetComponent<FakeCreature>();
    }
    platform::Object* ChestTemplate(std::string_view name) override {
        for (const auto& chest : chests)
            if (chest.Get() && chest.Get()->Name() == name) return chest.Get();
        return nullptr;
    }
};

class SaveWorld : public locationstest::LocationWorld {
protected:
    SaveWorld() {
        platform::ComponentRegistry::Register<FakeBox>();
        platform::ComponentRegistry::Register<FakeSaver>();
        platform::ComponentRegistry::Register<FakeCreature>();
        platform::ComponentRegistry::Register<FakeDoor>();
        // Tells the game which location is loading before any manager exists, so that the manager
        // saves under the same key that Key() returns.
        Bus().Publish(game::SceneLoadStartedEvent(kLocation));
        registry = &platform::GameObject::Create("Templates").AddComponent<game::EnemyTemplateRegistry>();
    }

    static constexpr const char* kLocation = "Level02";
    static std::string Key() { return game::LocationSaveManager::SaveKey(kLocation); }
    static std::string Stored() { return game::PrefsStore::GetString(Key()); }

    platform::GameObject& Object(const std::string& name, const std::string& tag, platform::Vector3 at = {}) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetTag(tag);
        go.GetTransform().SetPosition(at);
        return go;
    }
    FakeBox& Box(const std::string& uniqueName, std::vector<game::SaveItem> items, platform::Vector3 at = {}) {
        // All boxes share the object name "Chest" and the tag "Resource"; the unique name is what
        // tells them apart. The cell count stays 4 whatever items are given, so a test with higher
        // cells must set it.
        FakeBox& box = Object("Chest", "Resource", at).AddComponent<FakeBox>();
        box.uniqueName = uniqueName;
        box.held = std::move(items);
        return box;
    }
    // An inactive template, found through the registry or the access.
    platform::GameObject& Template(const std::string& name, const std::string& tag) {
        platform::GameObject& go = platform::GameObject::Create(name);
        // Inactive, so All() doesn't list the template among the location's objects.
        go.SetActive(false);
        go.SetTag(tag);
        return go;
    }
    void AddEnemyTemplate(platform::GameObject& go) { registry->assets.emplace_back(&go); }

    // The save manager, woken and through its first frame.
    game::LocationSaveManager& StartSaves(const std::function<void(game::LocationSaveManager&)>& prepare = {}) {
        // The setup runs before the manager's first frame. Set any later, the access and the quest
        // answer would miss the restore.
        return Spawn<game::LocationSaveManager>("Saves", {}, [&](game::LocationSaveManager& saves) {
            auto fake = std::make_unique<FakeAccess>();
            // The raw pointer is taken before ownership moves to the manager. It is valid only as
            // long as that manager keeps the object, and the next StartSaves() points it at a new
            // one.
            access = fake.get();
            saves.SetAccess(std::move(fake));
            saves.FirstQuestCompleted = [this] { return questOneDone; };
            // Runs last, so the callback can already use access and can replace what was set
            // above.
            if (prepare) prepare(saves);
        });
    }

    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        // Finds active objects only and drops those flagged for destruction, which can still be
        // found until the frame ends.
        for (T* found : platform::FindObjectsOfType<T>())
            if (!found->GetGameObject().IsDestroyFlagged()) out.push_back(found);
        return out;
    }

    game::EnemyTemplateRegistry* registry = nullptr;
    FakeAccess* access = nullptr;
    // Read through the manager's callback at the time of the call, so it has to be set before
    // StartSaves() to affect the restore.
    bool questOneDone = false;
};

} // namespace savetest
