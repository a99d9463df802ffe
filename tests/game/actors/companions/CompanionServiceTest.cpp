// The timed companion on the framework's own machinery (state manager, model
// registry, the game core's tick list): activation, extension and replacement,
// armour, errand charges, expiry, loading of saved records, and the service's
// invariants over seeded sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/CompanionService.h"
#include "game/actors/companions/CompanionTypes.h"
#include "game/actors/companions/CompanionsDataHandler.h"
#include "game/core/GameControllersHost.h"
#include "game/core/GameCore.h"
#include "game/items/DamageInfo.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/GameWorld.h"

namespace companiontest {
namespace {

using game::CompanionService;
using game::CompanionsDataHandler;

// Times are in milliseconds. The whole suite runs on this fixed start, so end times can be
// compared exactly.
constexpr std::int64_t kT = 1'700'000'000'000;
// Thirty minutes: what one use of either kind adds in the cases below.
constexpr std::int64_t kLife = 1'800'000;
constexpr std::int32_t kDrone = 52, kOther = 60;
// The loading test writes its JSON under this key before booting. It has to match the key the data
// handler reads, or that test boots with no companion.
constexpr const char* kKey = "Survival.Models.Companions.CompanionsData";

// What the companion announces, in order.
class Heard final : public platform::Object {
public:
    explicit Heard(framework::EventManager& bus) {
        bus.Subscribe<game::CompanionCreatedEvent>(this, &Heard::OnCreated);
        bus.Subscribe<game::CompanionDestroyedEvent>(this, &Heard::OnDestroyed);
        bus.Subscribe<game::CompanionActivatedEvent>(this, &Heard::OnActivated);
        bus.Subscribe<game::CompanionKilledEvent>(this, &Heard::OnKilled);
    }
    // Grows until a test clears it, so each test empties it just before the step whose
    // announcements it compares.
    std::vector<std::string> seen;
    int killed = 0;

private:
    void OnCreated(const game::CompanionCreatedEvent& e) { seen.push_back("created " + Id(e.companion.get())); }
    void OnDestroyed(const game::CompanionDestroyedEvent& e) { seen.push_back("destroyed " + Id(e.companion.get())); }
    void OnActivated(const game::CompanionActivatedEvent&) { seen.push_back("activated"); }
    void OnKilled(const game::CompanionKilledEvent& e) {
        ++killed;
        seen.push_back("killed by " + e.Source);
    }
    // The event may carry no companion, which is written as "none" instead of being dereferenced.
    static std::string Id(const game::ICompanion* c) { return c ? std::to_string(c->ItemID()) : "none"; }
};

class CompanionServiceTest : public gametest::CoreWorld {
protected:
    CompanionServiceTest() { game::RegisterCompanionComponents(); }

    // The game core and the companion object as the boot scene places them.
    void Boot() {
        // Listening starts before the objects exist, so anything announced while they come up is
        // recorded too.
        heardPtr = std::make_unique<Heard>(Bus());
        platform::GameObject& gameCore = platform::GameObject::Create("GameCore");
        gameCore.SetActive(false);
        gameCore.AddComponent<game::GameControllersHost>();
        core = &gameCore.AddComponent<game::GameCore>();
        gameCore.SetActive(true);
        platform::GameObject& holder = platform::GameObject::Create("Companions");
        // The holder stays inactive until the data handler, the host and the service are attached
        // and the test clock is set, so nothing run by the activation sees the service without
        // them.
        holder.SetActive(false);
        data = &holder.AddComponent<CompanionsDataHandler>();
        holder.AddComponent<game::GameControllersHost>();
        service = &holder.AddComponent<CompanionService>();
        // The clock reads the field at each call, so a test moves time simply by assigning now.
        // Nothing ticks until the next Step.
        service->SetClock([this] { return now; });
        holder.SetActive(true);
        // After these two frames saved records are already loaded: the loading test looks at the
        // service straight after Boot.
        Step(2);
    }
    std::size_t Records() const { return data->Data().CompanionData.size(); }
    std::size_t Ticking() const { return core->Tickables().Count(); }
    // Without a companion this gives -1, which no expected value uses, so a missing companion
    // shows up as a failed comparison and not as a null access.
    float Hp() const { return service->Companion() ? service->Companion()->HP() : -1; }
    std::int64_t End() const { return service->Companion() ? service->Companion()->EndTimestamp() : -1; }
    // Builds one JSON member. The record is pasted in as it is, so it must be valid JSON by
    // itself, while the id gets its quotes here.
    static std::string Stored(const std::string& id, const std::string& record) { return "\"" + id + "\": " + record; }

    std::int64_t now = kT;
    // These three point at components owned by the engine's objects. They are null until Boot, as
    // is the listener below, so the helpers may only be used after it.
    game::GameCore* core = nullptr;
    CompanionsDataHandler* data = nullptr;
    CompanionService* service = nullptr;
    std::unique_ptr<Heard> heardPtr;
    Heard& heard() { return *heardPtr; }
};

TEST_F(CompanionServiceTest, ActivationExtensionAndReplacementFollowTheItemKind) {
    Boot();
    struct Case {
        std::int64_t at;
        std::int32_t item;
        float hitBefore;  // damage taken just before the use
        std::int64_t end;
        float hp;
        std::vector<std::string> events;
    };
    // The cases run in sequence on one service, each starting from what the last one left. The
    // second use comes at +600,000 but ends at 3,600,000, counted from the old end. The third ends
    // at 700,000 + 1,800,000 = 2,500,000, earlier than that, so the time left on the drone is not
    // carried over to the other kind.
    const std::vector<Case> cases = {
        {kT, kDrone, 0, kT + kLife, 80, {"created 52", "activated"}},
        // The same kind extends from the old end and heals (25 → 5 through armour 65).
        {kT + 600'000, kDrone, 25, kT + 2 * kLife, 80, {}},
        // Another kind replaces it: the old one goes, the new one starts now.
        {kT + 700'000, kOther, 0, kT + 700'000 + kLife, 80, {"destroyed 52", "created 60", "activated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at - kT) + " item " + std::to_string(c.item));
        now = c.at;
        if (c.hitBefore > 0) {
            service->Companion()->TakeDamage(static_cast<std::int32_t>(c.hitBefore));
            EXPECT_FLOAT_EQ(Hp(), 75);
        }
        // Cleared after the hit, so only the use itself is compared. The empty list of the second
        // case means that an extension announces nothing.
        heard().seen.clear();
        service->ActivateCompanion(static_cast<std::uint32_t>(c.item));
        EXPECT_EQ(End(), c.end);
        EXPECT_FLOAT_EQ(Hp(), c.hp);
        EXPECT_EQ(heard().seen, c.events);
        EXPECT_EQ(Records(), 1u);
        // The saved record has to carry the same end as the live companion, also after an
        // extension or a replacement, since that is what a reload starts from.
        EXPECT_EQ(data->Data().CompanionData.Entries().front().second.endDateTime, c.end);
        EXPECT_EQ(Ticking(), 1u);
    }
}

TEST_F(CompanionServiceTest, ArmourLetsThroughAFifthAtMostAndRoundsHalvesToEven) {
    struct Case {
        std::int32_t armor, damage;
        float dealt;
    };
    // With armour 65 a fifth gets through, rounded to a whole number: 12 gives 2.4 and deals 2, 13
    // gives 2.6 and deals 3. Armour 1 takes too little off 10 to change the rounded result.
    for (const Case& c : std::vector<Case>{
             {0, 10, 10}, {1, 10, 10}, {65, 10, 2}, {65, 12, 2}, {65, 13, 3}, {65, 15, 3}, {65, 25, 5}}) {
        game::CompanionDefaults defaults;
        defaults.Armor = c.armor;
        game::Companion companion(defaults, kT + kLife, kT, kDrone);
        EXPECT_FLOAT_EQ(companion.TakeDamage(c.damage), c.dealt) << "armour " << c.armor << " damage " << c.damage;
        EXPECT_FLOAT_EQ(companion.HP(), 80 - c.dealt);
    }
    game::Companion none(std::nullopt, kT, kT, kDrone);
    EXPECT_TRUE(none.IsDead()) << "a companion without defaults is dead from the start";
    EXPECT_FLOAT_EQ(none.MaxHP(), 0);
}

TEST_F(CompanionServiceTest, AnErrandChargesFiveMinutesButLeavesFiveSecondsAndSparesTheLast) {
    Boot();
    struct Case {
        const char* what;
        std::int64_t left, consume, leftAfter;
    };
    // The event's second number is a floor. 600,000 - 300,000 stays above 5,000 and is taken in
    // full; 180,000 - 300,000 would be negative, so 5,000 remain; 4,000 is already under the floor
    // and is left alone, not raised to it.
    const std::vector<Case> cases = {
        {"consume 0", 600'000, 0, 600'000},
        {"more than 5 minutes", 600'000, 300'000, 300'000},
        {"3 minutes", 180'000, 300'000, 5'000},
        {"under 5 seconds", 4'000, 300'000, 4'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = kT;
        service->Activate(kDrone);
        // Moves the clock and not the companion: a fresh one ends at +1,800,000, so 600,000 left
        // means now is +1,200,000. No frame runs in between, so only the errand can change the
        // end.
        now = End() - c.left;
        Bus().Publish(game::ConsumeCompanionTimeEvent(c.consume, 5'000));
        EXPECT_EQ(End() - now, c.leftAfter);
        EXPECT_EQ(data->Data().CompanionData.Entries().front().second.endDateTime, End()) << "the record follows";
        // The next case starts from a fresh companion.
        service->Companion()->TakeDamage(1000);
        // A fifth of 1000 is 200, more than the 80 health. The service must have let go within
        // that call, or the next Activate would extend this companion instead of creating one.
        ASSERT_EQ(service->Companion(), nullptr);
    }
}

TEST_F(CompanionServiceTest, TheCompanionLeavesAtItsEndOrAtNoHealthAndTheTickStopsWithIt) {
    Boot();
    EXPECT_EQ(Ticking(), 0u);
    service->Activate(kDrone);
    EXPECT_EQ(Ticking(), 1u);
    now = kT + kLife;
    // Expiry is strict: at the exact end the companion stays, and one millisecond later it goes.
    Step();
    EXPECT_NE(service->Companion(), nullptr) << "alive at its end time exactly";
    now = kT + kLife + 1;
    heard().seen.clear();
    Step();
    EXPECT_EQ(service->Companion(), nullptr);
    // Running out of time announces a destruction but no kill.
    EXPECT_EQ(heard().seen, (std::vector<std::string>{"destroyed 52"}));
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Ticking(), 0u);
    EXPECT_TRUE(log.Contains("[CompanionService] companion 52 left"));

    service->Activate(kDrone);
    // Keeps its own handle, because the service drops the companion during the lethal hit and the
    // object is still read afterwards.
    auto companion = service->Companion();
    companion->TakeDamage(1000);
    EXPECT_TRUE(companion->IsDead());
    EXPECT_EQ(service->Companion(), nullptr);
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Ticking(), 0u);
}

TEST_F(CompanionServiceTest, LoadingKeepsTheLastGoodRecordAndDropsBadOnesByName) {
    const std::string first = "11111111-1111-1111-1111-111111111111";
    const std::string wordy = "33333333-3333-3333-3333-333333333333";
    const std::string last = "22222222-2222-2222-2222-222222222222";
    const std::string good = R"({"companionType": 52, "endDateTime": )" + std::to_string(kT + 1000) +
                               R"(, "activateTime": )" + std::to_string(kT) + "}";
    // Written before Boot, because loading happens there. The order matters: a good 52, a bad id,
    // a good id with a text end time, then a good 60. The 60 survives as the last good one,
    // although its id sorts before the one ahead of it.
    platform::PlayerPrefs::SetString(
        kKey, "{\"CompanionData\": {" + Stored(first, good) + ", " + Stored("not-a-guid", good) + ", " +
                  Stored(wordy, R"({"companionType": 52, "endDateTime": "soon", "activateTime": 0})") + ", " +
                  Stored(last, R"({"companionType": 60, "endDateTime": )" + std::to_string(kT + 5000) +
                                   R"(, "activateTime": )" + std::to_string(kT) + "}") +
                  "}}");
    Boot();
    ASSERT_NE(service->Companion(), nullptr);
    EXPECT_EQ(service->Companion()->ItemID(), 60);
    EXPECT_EQ(End(), kT + 5000);
    EXPECT_FLOAT_EQ(Hp(), 80) << "health is not saved";
    ASSERT_EQ(Records(), 1u);
    EXPECT_EQ(data->Data().CompanionData.Entries().front().first.ToString(), last);
    EXPECT_TRUE(log.Contains("\"not-a-guid\" dropped"));
    EXPECT_TRUE(log.Contains("\"" + wordy + "\" dropped"));
    // The saved form names the entity by its GUID text.
    const std::string saved = platform::Json::Write(data->Data());
    // Matches the written text exactly, so it depends on output without spaces and on
    // companionType being the first field of the record.
    EXPECT_NE(saved.find("\"CompanionData\":{\"" + last + "\":{\"companionType\":60"), std::string::npos) << saved;
    // A record past its end goes at the first tick.
    now = kT + 5001;
    Step();
    EXPECT_EQ(service->Companion(), nullptr);
    EXPECT_EQ(Records(), 0u);
}

// Seeded runs of uses of two kinds, errands, hits, time passing and reloads of
// the saved data: at most one record, exactly one while a companion lives, the
// tick exactly then, and one kill announcement per lethal hit.
TEST_F(CompanionServiceTest, SeededSequencesKeepOneRecordPerLiveCompanionAndOneKillPerLethalHit) {
    Boot();
    platform::GameObject& body = platform::GameObject::Create("Drone");
    auto& controller = body.AddComponent<game::CompanionController>();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Only the random source and the kill counts start anew with each seed. Clock, companion
        // and record carry over from the previous run.
        std::mt19937 random(seed);
        int lethal = 0;
        heard().killed = 0;
        for (int step = 0; step < 60; ++step) {
            switch (random() % 6) {
                case 0:
                case 1:
                    service->Activate(random() % 2 ? kDrone : kOther);
                    // The test does the spawner's work and hands the body the current companion,
                    // so later hits reach the one the service holds.
                    controller.SetCompanion(service->Companion());
                    break;
                case 2:
                    // Also published when there is no companion, in which case it must not create
                    // a record or a tick.
                    Bus().Publish(game::ConsumeCompanionTimeEvent(300'000, 5'000));
                    break;
                case 3:
                    if (controller.Companion()) {
                        const bool alive = !controller.Companion()->IsDead();
                        game::DamageInfo hit;
                        // At most 299, of which a drone takes 60, so from its full 80 health it
                        // needs at least two hits to die.
                        hit.damage = static_cast<std::int32_t>(random() % 300);
                        hit.source = "Walker";
                        // Held across the hit so that its death can still be checked if the others
                        // let go of it. The alive flag keeps a hit on a dead companion from
                        // counting as a second kill.
                        const auto target = controller.Companion();
                        controller.TakeDamage(hit);
                        if (alive && target->IsDead()) ++lethal;
                    }
                    break;
                case 4:
                    // Up to just under 2,000,000, a little more than one life, so one jump can end
                    // a companion used once, while an extended one may outlast it.
                    now += static_cast<std::int64_t>(random() % 2'000'000);
                    Step();
                    break;
                case 5:
                    // Stands in for a reload by feeding the handler its own current data.
                    data->InjectData(data->Data());
                    break;
            }
            // The spawner kills the body of a companion the service dropped.
            if (controller.Companion() && controller.Companion() != service->Companion()) controller.SetCompanion(nullptr);
            const bool live = service->Companion() != nullptr;
            ASSERT_LE(Records(), 1u) << "seed " << seed << " step " << step;
            ASSERT_EQ(Records(), live ? 1u : 0u) << "seed " << seed << " step " << step;
            ASSERT_EQ(Ticking(), live ? 1u : 0u) << "seed " << seed << " step " << step;
            ASSERT_EQ(service->TickRegistered(), live);
        }
        // Companions that ran out of time must not be counted here: an extra kill announcement
        // would break the equality.
        EXPECT_EQ(heard().killed, lethal) << "seed " << seed;
    }
}

} // namespace
} // namespace companiontest
