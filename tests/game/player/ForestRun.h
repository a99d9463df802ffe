/*
 * Gives death and revival tests a running forest, a clock they control and a text log of bus
 * events. ForestRun::SetUp boots the game, enters the level, lets it settle, then attaches
 * LifeTrail and replaces the death controller's clock. Tests act through the static helpers, which
 * look the live singletons up on every call, advance frames with Steps, and read the outcome from
 * Trail. The helpers dereference those singletons unchecked, so they are for use after SetUp has
 * succeeded.
 */
#pragma once
// The shipped game booted and standing in the forest location (Level02), with
// a recorder of what the player's death, revival and auto collect publish.

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/DamageInfo.h"
#include "game/items/InventoryManager.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace playertest {

// Boots, loads the forest and waits for its root, its enemies and the player.
inline bool EnterForest(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("Level02");
    // The result of the wait is the answer. A root whose interactables are still empty counts as
    // not loaded, and it is tested for null before the list is read.
    return game.Engine().RunUntil(
        [] {
            auto* root = game::LocationSettings::Instance();
            return root && !root->Interactables().empty() && game::InventoryManager::Current() &&
                   game::PlayerMainCharacterController::Instance() && game::PlayerDeathController::Instance();
        },
        120);
}

// Saves the forest, loads it again and waits for the new visit's restore.
inline bool RevisitForest(gametest::BootedGame& game) {
    // Null means no location is standing, so there is nothing to save and no load is started.
    game::LocationSaveManager* before = game::LocationSaveManager::Instance();
    if (!before) return false;
    // Has to come before the load, or the new visit would restore an older state of the forest.
    before->SaveLocation("");
    return gametest::EnterLocation(game, "Level02", 2);
}

// The bus records, in order, as "Kind:value" texts.
class LifeTrail final : public platform::Object {
public:
    // The handlers all append to the one vector, so seen keeps the order of delivery across
    // different event kinds. Events published before construction are not in it.
    explicit LifeTrail(framework::EventManager& bus) {
        bus.Subscribe<game::PlayerSurviveTime>(this, &LifeTrail::OnSurvived);
        bus.Subscribe<game::PlayerReviveEvent>(this, &LifeTrail::OnRevived);
        bus.Subscribe<game::SceneLoadRequest>(this, &LifeTrail::OnLoad);
        bus.Subscribe<game::PlayerAutoPlayEvent>(this, &LifeTrail::OnAuto);
        bus.Subscribe<game::StatusMessageEvent>(this, &LifeTrail::OnStatus);
        bus.Subscribe<game::ItemNoticeEvent>(this, &LifeTrail::OnNotice);
    }
    std::vector<std::string> seen;
    // Copies the entries that begin with prefix, in order. rfind with position 0 tests the start
    // of the text alone, so "Load:" keeps "Load:Level02" but not a notice that has "Load:" further
    // in. An empty prefix keeps everything.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> kept;
        for (const auto& s : seen)
            if (s.rfind(prefix, 0) == 0) kept.push_back(s);
        return kept;
    }

private:
    void OnSurvived(const game::PlayerSurviveTime& e) { seen.push_back("Survived:" + e.SurviveTime); }
    void OnRevived(const game::PlayerReviveEvent& e) { seen.push_back("Revived:" + e.With); }
    void OnLoad(const game::SceneLoadRequest& e) {
        // front() on an empty list is undefined, so a request without scenes is recorded as
        // "Load:".
        seen.push_back("Load:" + (e.Scenes.empty() ? std::string() : e.Scenes.front()));
    }
    void OnAuto(const game::PlayerAutoPlayEvent& e) { seen.push_back("Auto:" + e.State + ":" + e.Reason); }
    void OnStatus(const game::StatusMessageEvent& e) {
        seen.push_back("Status:" + std::to_string(static_cast<int>(e.State)));
    }
    void OnNotice(const game::ItemNoticeEvent& e) { seen.push_back("Notice:" + e.Message); }
};

class ForestRun : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data.Path());
        // A failed ASSERT returns from SetUp at once and leaves trail_ empty.
        ASSERT_TRUE(EnterForest(*game_));
        // These frames run before the trail subscribes, so what entering the level publishes in
        // them stays out of the record.
        Steps(10);
        trail_.emplace(*game::GameManager::Instance()->Bus());
        // The closure reads the member at each call, so a test moves the death controller's time
        // by assigning now; stepping frames does not change it.
        Death().Now = [this] { return now; };
        Death().TimeTrusted = [] { return true; };
    }
    // The trail is subscribed to the running game's bus, so it goes before the game does.
    void TearDown() override { trail_.reset(); }

    gametest::BootedGame& Game() { return *game_; }
    void Steps(int frames) { game_->Engine().StepFrames(frames); }
    // Adding a half before the cast rounds to the nearest frame: a quotient of 29.9999 gives 30,
    // where plain truncation would give 29.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / platform::Engine::kDefaultDelta + 0.5f)); }
    LifeTrail& Trail() { return *trail_; }

    static game::PlayerDeathController& Death() { return *game::PlayerDeathController::Instance(); }
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    static game::GameManagerCurrencyController& Currency() { return game::GameManager::Instance()->Currency(); }
    static game::InventoryManager& Inventory() { return *game::InventoryManager::Current(); }
    // A character without a movement controller counts as not down.
    static bool PlayerDown() { return Player().Movement() && Player().Movement()->IsDead(); }

    // Goes through TakeDamage like any other hit instead of setting the health, so the ordinary
    // death path runs.
    static void Kill() {
        game::DamageInfo blow;
        blow.damage = 1000;
        blow.type = game::DamageType::Hit;
        blow.source = "Test";
        Player().TakeDamage(blow);
    }
    // Brings the count to the wanted value from either side. With 3 held and 1 wanted it spends
    // one twice; with 1 held and 3 wanted it adds 2 in one call; an equal count changes nothing.
    static void SetReanimators(std::int32_t count) {
        while (Currency().ReanimatorsCount() > count) Currency().SpendReanimators(1, "Test");
        if (Currency().ReanimatorsCount() < count)
            Currency().AddReanimators(count - Currency().ReanimatorsCount(), "Test");
    }

    // Declared before game_, so it is destroyed after it and the folder outlasts the game that
    // uses it.
    platform::testing::TemporaryFolder data;
    std::int32_t now = 1'000'000;

private:
    std::optional<gametest::BootedGame> game_;
    std::optional<LifeTrail> trail_;
};

} // namespace playertest
