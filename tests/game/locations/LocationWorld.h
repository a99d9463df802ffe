#pragma once
// A location for the interactable tests: a framework core, a game manager with
// its progress sections, a small item catalogue, a bag of a few slots bound as
// the inventory, the item grant service, the location root, and a recorder of
// what goes on the bus.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace locationstest {

enum : std::uint32_t {
    kLog = 21,     // stack 10
    kStone = 22,   // stack 10
    kWheat = 140,  // stack 20
    kYucca = 141,  // stack 20
    kSeedA = 142,  // stack 20
    kSeedB = 143,  // stack 20
    kAxe = 60,     // stack 1
};

// What the location published.
class BusLog : public platform::Object {
    HF_TYPE_BODY(BusLog)
public:
    std::vector<std::string> used;  // TriggerUsedEvent targets
    std::vector<std::string> messages;
    std::vector<std::string> notices;  // floating notices over the HUD
    int ready = 0;
    int closed = 0;
    void OnUsed(const game::TriggerUsedEvent& e) { used.push_back(e.Target); }
    void OnMessage(const game::MessageEvent& e) { messages.push_back(e.Message); }
    void OnNotice(const game::ItemNoticeEvent& e) { notices.push_back(e.Message); }
    void OnReady(const game::LocationSceneReadyEvent&) { ++ready; }
    void OnClosed(const game::LocationSceneClosedEvent&) { ++closed; }
};
HF_TYPE(BusLog, "Tests.Locations.BusLog", HF_BASES(platform::Object))

class LocationWorld : public gametest::CoreWorld, protected itemstest::ItemCatalogueParts {
protected:
    explicit LocationWorld(std::uint32_t slots = 4) {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{
            itemstest::Row(kLog, "wood", 10), itemstest::Row(kStone, "stone", 10), itemstest::Row(kWheat, "wheat", 20),
            itemstest::Row(kYucca, "yucca", 20), itemstest::Row(kSeedA, "wheat_seeds", 20),
            itemstest::Row(kSeedB, "yucca_seeds", 20),
            itemstest::Row(kAxe, "Stone Axe", 1, game::ItemTypeLogic::Equipment)});
        // The axe wears: a durability of 100.
        game::StatDefinition durability;
        durability.ID = 1;
        durability.StatName = "Durability";
        durability.Category = "Item";
        durability.MaxValue = 100;
        database.statDefinitions = {durability};
        world.durabilityStat = &database.statDefinitions[0];
        model.InjectBalance(std::vector<game::StatConfig>{{kAxe, 1, "100", game::StatDecoratorActionEffect::Add}});
        controller.Initialize();
        manager.Bind();
        bag = MakeCollection(slots, "Inventory");
        manager.AddLootCollection(*bag);

        StartGameManager();

        grants.SetEventManager(&Bus());
        grants.UseStatsProvider(stats);
        grants.Initialize();
        Bus().Subscribe<game::TriggerUsedEvent>(&log, &BusLog::OnUsed);
        Bus().Subscribe<game::MessageEvent>(&log, &BusLog::OnMessage);
        Bus().Subscribe<game::ItemNoticeEvent>(&log, &BusLog::OnNotice);
        Bus().Subscribe<game::LocationSceneReadyEvent>(&log, &BusLog::OnReady);
        Bus().Subscribe<game::LocationSceneClosedEvent>(&log, &BusLog::OnClosed);
        Manager().Hints().SetHintTwo(false);
        Manager().Hints().SetHintYucca(false);
    }
    ~LocationWorld() override {
        manager.RemoveLootCollection(*bag);
        bag->Clear(false);
        manager.Unbind();
    }

    static game::GameManager& Manager() { return *game::GameManager::Instance(); }
    static std::int32_t Experience() { return Manager().Experience().Experience(); }
    std::uint32_t InBag(std::uint32_t id) const { return bag->GetItemCount(id); }

    // Fills the bag so that exactly `room` more units of `id` fit (the other slots full of stones).
    void LeaveRoomFor(std::uint32_t id, std::uint32_t room, std::uint32_t stack = 10) {
        bag->Clear(false);
        const std::uint32_t slots = bag->CollectionSize();
        for (std::uint32_t slot = 0; slot < slots; ++slot) {
            const std::uint32_t filler = slot == 0 ? id : (id == kStone ? kLog : kStone);
            Put(*bag, slot, filler, slot == 0 ? stack - room : stack);
        }
    }

    // An object of type T on its own scene object, woken and started.
    template <class T>
    T& Spawn(const std::string& name, platform::Vector3 at = {}, const std::function<void(T&)>& prepare = {}) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        go.GetTransform().SetPosition(at);
        T& object = go.AddComponent<T>();
        if (prepare) prepare(object);
        go.SetActive(true);
        Step();
        return object;
    }

    game::LocationSettings& Root() { return *root; }
    // Frames of 0.1 s for about `seconds` of game time.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); }

    platform::GameObject& serviceObject = platform::GameObject::Create("Grants");
    game::StatusStatsProvider& stats = serviceObject.AddComponent<game::StatusStatsProvider>();
    game::ItemGrantService& grants = serviceObject.AddComponent<game::ItemGrantService>();
    game::InventoryManager manager;
    std::unique_ptr<game::ItemCollectionBase> bag;
    BusLog log;
    game::LocationSettings* root = &platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
};

} // namespace locationstest
