#pragma once
// Gives a new player the configured start items once: when the first quest is
// done (completed, or already collected, as it collects itself at once), the
// skill bar entry goes to "Skillbar", the Character entries
// onto the character's equipment and the rest into "Inventory", each tagged
// "Start". The preference "ItemsInStart" (1 until then) becomes 0 either way:
// a player whose first quest is not done when this runs never gets them.
// It waits for the quest manager, the item catalogue and the player's
// collections, which come a few frames after the scene.
//
// Each unit of a Character entry is its own item object: one object offered
// several times would sit in several slots at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ItemCollectionBase;
class StartItemsConfig;
struct StartItemEntry;

class StartItemsGiver : public platform::Behaviour {
    HF_TYPE_BODY(StartItemsGiver)
public:
    static constexpr const char* kPrefsKey = "ItemsInStart";
    static constexpr const char* kSource = "Start";
    static constexpr std::int64_t kFirstQuest = 1;

    platform::WeakRef<StartItemsConfig> config;
    std::string skillbarCollectionName = "Skillbar";
    std::string equipmentCollectionName = "Equipment";
    std::string inventoryCollectionName = "Inventory";
    // Whether the first quest is done; nullopt while the quests are not ready.
    // The game core's quest manager by default.
    std::function<std::optional<bool>()> FirstQuestCompleted;

    StartItemsGiver();

    // Runs that start from an empty bag on purpose (the test harness) turn the
    // giving off; a giver then settles at once and leaves "ItemsInStart" alone.
    static void SetGivenInRuns(bool given) { givenInRuns_ = given; }
    static bool GivenInRuns() { return givenInRuns_; }

    // Gives the items now when it can; true once settled (given now or
    // before, or never to be given).
    bool TryGive();
    bool Settled() const { return settled_; }

protected:
    void Start() override { settled_ = TryGive(); }
    void Update() override {
        if (!settled_) settled_ = TryGive();
    }

private:
    // Adds `units` new objects of the entry's id, each of stack `stack`; the units added.
    std::uint32_t Add(ItemCollectionBase* collection, const StartItemEntry& entry, std::uint32_t objects,
                      std::uint32_t stack, const std::string& where);
    bool settled_ = false;
    static inline bool givenInRuns_ = true;
};
HF_TYPE(StartItemsGiver, "Survival.Inventory.StartItemsGiver", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StartItemsGiver, config, skillbarCollectionName, equipmentCollectionName, inventoryCollectionName)

}  // namespace game
