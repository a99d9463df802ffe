#pragma once
// The shipped game booted into the home location over one data folder, with
// the device clock frozen and moved by the test, for the mail's run tests: its
// controllers found on the boot scene, what was heard from them, and the bag.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/loot/mail/MailController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/game/BootedGame.h"
#include "platform/runtime/DeviceClock.h"
#include "services/time/TimeService.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace mailtest {

constexpr std::int32_t kAxe = 2, kBeans = 5, kWater = 12, kBandage = 16, kWood = 21, kStone = 22, kMetal = 23;
constexpr std::int64_t kHour = platform::TimeSpan::TicksPerHour;
constexpr std::int64_t kHourMs = 3'600'000;

// Everything the mail controller and the badge said, in order.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> events;
    std::vector<std::int32_t> badges;
    void Listen(game::MailController& mail, framework::EventManager& bus) {
        auto say = [this](const char* what) {
            return [this, what](const game::MailEntityPtr& e) {
                events.push_back(std::string(what) + " " + std::to_string(e->Record().Id()) + "x" +
                                 std::to_string(e->Record().Count()));
            };
        };
        added_ = mail.OnRecordAdded.Connect(say("added"));
        updated_ = mail.OnRecordsUpdated.Connect(say("updated"));
        removed_ = mail.OnRecordRemoved.Connect(say("removed"));
        bus.Subscribe<game::NotificationSetEvent>(this, &Heard::OnBadge);
    }
    void Clear() {
        events.clear();
        badges.clear();
    }

private:
    void OnBadge(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::Mail) badges.push_back(e.Value);
    }
    platform::Connection added_, updated_, removed_;
};
HF_TYPE(Heard, "Tests.Game.Mail.Heard", HF_BASES(platform::Object))

class MailGame {
public:
    MailGame() { Start(); }
    ~MailGame() { Stop(); }

    // Quits (a save point) and boots again over the same folder, at the same time.
    void Restart() {
        Stop();
        Start();
    }
    void Stop() {
        heard.reset();
        if (game && !game->Engine().HasQuit()) game->Engine().Quit();
        game.reset();
    }
    void Start() {
        game = std::make_unique<gametest::BootedGame>(data.Path());
        ASSERT_TRUE(game->StartUp(true));
        ASSERT_TRUE(game->Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        Advance(0);
        heard = std::make_unique<Heard>();
        heard->Listen(Mail(), *game::GameManager::Instance()->Bus());
    }
    void Step(int frames = 1) { game->Engine().StepFrames(frames); }
    // Moves the device clock, runs a frame long enough for the time service to
    // read it again, then one that moves no time, so that every per-frame step
    // has seen the exact new time.
    void Advance(std::int64_t ms) {
        platform::DeviceClock::Advance(platform::TimeSpan(ms * platform::TimeSpan::TicksPerMillisecond));
        game->Engine().StepFrames(1, 1.5f);
        game->Engine().StepFrames(1, 0.0f);
    }
    // While stopped: the next start reads the later time.
    static void Skip(std::int64_t ms) {
        platform::DeviceClock::Advance(platform::TimeSpan(ms * platform::TimeSpan::TicksPerMillisecond));
    }
    static std::int64_t DeviceTicks() { return platform::DeviceClock::UtcNow().Ticks(); }

    static framework::ControllersManager& Controllers() { return *game::GameBootstrap::Instance()->GetControllersManager(); }
    static game::MailController& Mail() { return *Controllers().Get<game::MailController>(); }
    static game::MailBoxStateController& State() { return *Controllers().Get<game::MailBoxStateController>(); }
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static std::int32_t InBag(std::int32_t id) { return Bag().GetItemCount(static_cast<std::uint32_t>(id)); }
    // Units in the mail, by record: "id x count" in record order.
    static std::vector<std::string> Records() {
        std::vector<std::string> out;
        for (const game::MailRecord& r : Mail().Model().MailRecords())
            out.push_back(std::to_string(r.Id) + "x" + std::to_string(r.Count) + (r.Timer != 0 ? "t" : ""));
        return out;
    }
    // Takes the starter gifts out of the way, so that a case starts from an empty mail.
    static void EmptyMail() {
        while (Mail().Model().RecordCount() > 0) {
            game::MailModel& model = Mail().Model();
            Mail().RemoveEntity(std::make_shared<game::MailEntity>(model, model.SerialAt(0), nullptr));
        }
    }
    static game::MailEntityPtr Entity(std::size_t index) {
        auto entities = Mail().GetEntities();
        return index < entities.size() ? entities[index] : nullptr;
    }
    // Fills the bag with stone until no unit of `id` fits beyond `room`.
    static void LeaveRoom(std::int32_t id, std::int32_t room, std::int32_t stack) {
        game::InventoryManager& bag = Bag();
        if (room > 0) bag.AddItem(static_cast<std::uint32_t>(id), "Test", static_cast<std::uint32_t>(stack - room));
        while (bag.CanAddItem(game::ItemAmount(kStone, 50))) bag.AddItem(game::ItemAmount(kStone, 50), "Test");
        while (bag.CanAddItem(game::ItemAmount(kStone, 1))) bag.AddItem(game::ItemAmount(kStone, 1), "Test");
    }
    static std::int32_t Room(std::int32_t id) {
        std::int32_t room = 0;
        while (room < 1000 && Bag().CanAddItem(game::ItemAmount(static_cast<std::uint32_t>(id), room + 1))) ++room;
        return room;
    }

    static std::int64_t NowTicks() { return services::TimeService::UtcNow().Ticks(); }

    static constexpr std::int64_t kStartMs = 1'798'000'000'000;
    platform::ScopedDeviceClock clock{platform::TimeSpan(0),
                                      platform::DateTime(platform::DateTime::UnixEpochTicks +
                                                             kStartMs * platform::TimeSpan::TicksPerMillisecond,
                                                         platform::DateTimeKind::Utc)};
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> game;
    std::unique_ptr<Heard> heard;
};

}  // namespace mailtest
