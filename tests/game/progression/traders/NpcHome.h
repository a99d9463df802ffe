/*
 * Each test runs inside a game that is booted and brought home before it and checked for errors
 * and quit after it. The data folder and the frozen clock belong to the fixture, not to the game,
 * so a restart finds the saved state and the time already moved. Every start attaches a new
 * listener to the new game's bus and wraps the notice callback, so both records cover the current
 * run only. Tests act by using contacts and pressing the window's button, move time through
 * Advance, and then read the window, the bag, the stored prefs and the recorded events.
 */
#pragma once
// The shipped home booted over one data folder with the device clock frozen
// and moved by the test, for the trader's and the adventurer's run tests: the
// two controllers, the shared list window and the quest popup as shipped, the
// bus records they publish, the notices shown, and a draw that always takes
// the first candidate.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemWorld.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/traders/AdventurerController.h"
#include "game/progression/traders/TraderController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/npc/NpcItemListUI.h"
#include "screens/inventory/npc/QuestTaskView.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace npctest {

constexpr std::uint32_t kWood = 21, kStone = 22, kNails = 26, kRawMeat = 9, kFirstAid = 17;
constexpr std::int64_t kSecondMs = 1000;

// Every draw takes index 0.
class FirstDraw : public platform::RandomSource {
public:
    // Constant, so repeated draws agree and a test can name the exact quest or trade it will get.
    std::uint32_t NextUInt32() override { return 0; }
};

// What the controllers told the bus, in order.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> events;
    // All handlers append to the one vector, so a test can compare the order across different
    // event types.
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::ExchangeDoneSignal>(this, &Heard::OnDone);
        bus.Subscribe<game::TradeCompletedEvent>(this, &Heard::OnTrade);
        bus.Subscribe<game::QuestStatusEvent>(this, &Heard::OnStatus);
        bus.Subscribe<game::QuestRef>(this, &Heard::OnRef);
        bus.Subscribe<game::NpcQuestCompletedEvent>(this, &Heard::OnNpcQuest);
    }

private:
    void OnDone(const game::ExchangeDoneSignal& e) {
        // Gives for example "done 1741 Adventurer gave pistol_ammo took wood"; tests compare this
        // text exactly, so changing the wording breaks them.
        events.push_back("done " + std::to_string(e.BlueprintId) + " " + e.NpcName + " gave " + e.ResultItemName +
                         " took " + e.RequiredItemName);
    }
    void OnTrade(const game::TradeCompletedEvent& e) { events.push_back("trade " + e.TraderName); }
    void OnStatus(const game::QuestStatusEvent& e) {
        // Other quest kinds are left out, so they do not disturb tests that compare the whole
        // list.
        if (e.Kind == game::QuestType::Trader) events.push_back("trader quest " + std::to_string(static_cast<int>(e.Status)));
    }
    void OnRef(const game::QuestRef& e) {
        if (e.Kind == game::QuestType::Adventurer) events.push_back("adventurer quest");
    }
    void OnNpcQuest(const game::NpcQuestCompletedEvent& e) { events.push_back("npc quest " + e.NpcName); }
};
HF_TYPE(Heard, "Tests.Game.Traders.Heard", HF_BASES(platform::Object))

class NpcHome : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start() {
        game = std::make_unique<gametest::BootedGame>(data.Path());
        // A failure here leaves Start early with heard still null; Stop copes with that, and
        // googletest skips the test body after a fatal failure in SetUp.
        ASSERT_TRUE(gametest::ReachHome(*game));
        // Moves no device time but still runs the frames, so the checks have run once before the
        // listener is attached and their events are not recorded.
        Advance(0);
        heard = std::make_unique<Heard>();
        heard->Listen(*game::GameManager::Instance()->Bus());
        notices.clear();
        if (game::ItemWorld* world = game::ItemWorld::Current()) {
            // The earlier callback is copied and called after recording, so notices are still
            // shown as they would be without the test. The new one holds the fixture's this
            // pointer, so the game must be gone before the fixture is; Stop sees to that.
            auto previous = world->showNotice;
            world->showNotice = [this, previous](const game::InventoryNotice& notice) {
                notices.push_back(notice);
                if (previous) previous(notice);
            };
        }
    }
    // Fails on every logged error but the expected ones, then quits (a save point).
    void Stop() {
        // Lets a test call Stop itself: TearDown then finds no game and does nothing.
        if (!game) return;
        for (const auto& entry : game->log.Errors()) {
            bool expected = false;
            // An entry is expected when it contains any one of the texts, so a fragment of the
            // message is enough.
            for (const std::string& text : expectedErrors) expected |= entry.message.find(text) != std::string::npos;
            if (!expected) ADD_FAILURE() << "unexpected error: " << entry.message;
        }
        // The listener is destroyed while the game and its bus still exist, and its recorded
        // events go with it.
        heard.reset();
        // A test may have quit the engine already; it is not asked to quit twice.
        if (!game->Engine().HasQuit()) game->Engine().Quit();
        game.reset();
    }
    // The clock is not reset, so the second run starts at the time the first one reached.
    void Restart() {
        Stop();
        Start();
    }
    std::size_t ErrorsWith(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& entry : game->log.Errors()) count += entry.message.find(text) != std::string::npos;
        return count;
    }
    // Moves the device clock and lets the time service and the per-second checks see it.
    void Advance(std::int64_t ms) {
        // The clock moves before the frames run, so the checks in those frames already see the new
        // time.
        platform::DeviceClock::Advance(platform::TimeSpan(ms * platform::TimeSpan::TicksPerMillisecond));
        // One and a half seconds in a single frame is more than the one second between checks, so
        // they fall due even when ms is 0. The frame after it adds another update without adding
        // frame time.
        game->Engine().StepFrames(1, 1.5f);
        game->Engine().StepFrames(1, 0.0f);
    }
    void Step(int frames = 1) { game->Engine().StepFrames(frames); }

    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static std::uint32_t InBag(std::uint32_t id) { return Bag().GetItemCount(id, false); }
    // The assertion leaves only this helper; the calling test goes on with the failure recorded.
    static void Give(std::uint32_t id, std::uint32_t count) { ASSERT_TRUE(Bag().AddItem(id, "Test", count)); }
    static void Take(std::uint32_t id) { Bag().RemoveItem(id, InBag(id), false); }

    template <class T>
    static T& On(const char* object) {
        platform::GameObject* found = platform::GameObject::Find(object);
        EXPECT_NE(found, nullptr) << object;
        return *found->GetComponent<T>();
    }
    static game::TraderController& Trader() { return *game::TraderController::Instance(); }
    static game::AdventurerController& Adventurer() { return *game::AdventurerController::Instance(); }
    static game::inventory::NpcItemListUI& List() { return On<game::inventory::NpcItemListUI>("NpcItemListWindow"); }
    static game::inventory::QuestTaskView& Popup() { return On<game::inventory::QuestTaskView>("QuestPopup"); }
    static void Use(const char* contact) { On<game::InteractableObject>(contact).Interact(); }
    // A use whose draws take the first candidate.
    void UseFirst(const char* contact) {
        // The fixed draw lasts until this function returns, so draws made elsewhere in the test
        // are not affected.
        platform::ScopedRandomSource first(firstDraw);
        Use(contact);
    }
    void Press() {
        platform::ScopedRandomSource first(firstDraw);
        // Invokes the click handlers directly, whether or not the button is interactable; a test
        // that cares asks CanPress first.
        List().exchangeButton.Get()->onClick.Invoke();
    }
    static bool CanPress() { return List().exchangeButton.Get()->interactable; }
    // Offer and countdown are two panels of one window. ActiveSelf tells only a panel's own flag,
    // which can be on while the window is hidden, so IsShown is needed as well.
    static bool OfferShown() { return List().IsShown() && List().offerPanel.Get()->ActiveSelf(); }
    static bool CountdownShown() { return List().IsShown() && List().countdownPanel.Get()->ActiveSelf(); }
    static std::vector<std::string> Texts(const std::vector<game::inventory::ItemCollectionSlotUI*>& rows) {
        std::vector<std::string> texts;
        for (auto* row : rows) texts.push_back(row->amountText.Get()->text);
        return texts;
    }
    // Integer division drops the fraction: 289.9 seconds left reads as 289, so compare with a
    // tolerance.
    static std::int64_t CountdownSeconds() {
        return List().countdownLabel.Get()->Remaining().Ticks() / platform::TimeSpan::TicksPerSecond;
    }

    static constexpr std::int64_t kStartMs = 1'798'000'000'000;
    // Members are destroyed in reverse order, so the clock, the draw and the folder, declared
    // before the game, outlive it.
    platform::ScopedDeviceClock clock{platform::TimeSpan(0),
                                      platform::DateTime(platform::DateTime::UnixEpochTicks +
                                                             kStartMs * platform::TimeSpan::TicksPerMillisecond,
                                                         platform::DateTimeKind::Utc)};
    FirstDraw firstDraw;
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> game;
    std::unique_ptr<Heard> heard;
    std::vector<game::InventoryNotice> notices;
    // Kept across Restart, so a text added once covers every later run in the same test. Add it
    // before Stop, which does the comparing.
    std::vector<std::string> expectedErrors;
};

}  // namespace npctest
