/*
 * Drives the game core's tick loop through bus events and checks which tickables it calls, in what
 * order and with which clock value. The fixture wakes a host and a core on one object; a test then
 * publishes register or unregister events, steps the engine and compares what the tickables wrote.
 * Three recorders share one list, so the order between them shows, and Frame empties it before
 * stepping so that a comparison covers a single frame. Without a time service the game clock
 * stands still, which lets expected texts be built before the step they describe.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameControllersHost.h"
#include "game/core/GameCore.h"
#include "game/core/ITickable.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/DeviceClock.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "tests/game/GameWorld.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

using game::RegisterTickableEvent;
using game::UnregisterTickableEvent;

// A tickable that writes "<name>@<now>" and may act during its tick.
struct Recorder : game::ITickable {
    Recorder(std::string n, std::vector<std::string>& out) : name(std::move(n)), calls(out) {}
    void Tick(std::int64_t now) override {
        calls.push_back(name + "@" + std::to_string(now));
        // The entry is written before the callback runs, so a tick that throws or unregisters
        // someone still shows in the list.
        if (onTick) onTick();
    }
    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> onTick;
};

class ObjectTickable : public platform::Behaviour, public game::ITickable {
    HF_TYPE_BODY(ObjectTickable)
public:
    std::vector<std::string>* out = nullptr;
    void Tick(std::int64_t) override { out->push_back("object"); }
};
HF_TYPE(ObjectTickable, "Tests.Game.ObjectTickable", HF_BASES(platform::Behaviour, game::ITickable))

class TickLoopTest : public CoreWorld {
protected:
    TickLoopTest() {
        // Host and core wake together, like the components of a scene object.
        gameObject.SetActive(false);
        gameObject.AddComponent<game::GameControllersHost>();
        core = &gameObject.AddComponent<game::GameCore>();
        gameObject.SetActive(true);
        Step();
    }

    // Both events take effect while they are published: tests read IsTicking right after one, with
    // no step between.
    void Join(game::ITickable& t) { Bus().Publish(RegisterTickableEvent(&t)); }
    void Leave(game::ITickable& t) { Bus().Publish(UnregisterTickableEvent(&t)); }
    // The calls of one frame.
    std::vector<std::string> Frame() {
        calls.clear();
        Step();
        return calls;
    }
    static std::string At(const std::string& name) { return name + "@" + std::to_string(game::GameClock::NowStatic()); }

    platform::GameObject& gameObject = platform::GameObject::Create("GameCore");
    game::GameCore* core = nullptr;
    std::vector<std::string> calls;
    // Declared after the list, because members are built in declaration order and each recorder
    // takes a reference to it.
    Recorder a{"a", calls}, b{"b", calls}, c{"c", calls};
};

// Joined as b, a, c so that joining order cannot be mistaken for order by name.
TEST_F(TickLoopTest, StartsAFrameLaterThenTicksInJoiningOrderWithOneReading) {
    Join(b);
    Join(a);
    Join(c);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("b"), At("a"), At("c")}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("b"), At("a"), At("c")}));
    EXPECT_EQ(core->Time().Now(), 0);  // no time service in this world
}

TEST_F(TickLoopTest, OneClockReadingPerFrameFromTheTimeService) {
    platform::ScopedDeviceClock device(platform::TimeSpan(0),
                                       platform::DateTime(2026, 12, 30, 8, 0, 0, platform::DateTimeKind::Utc));
    platform::TypeRegistry types;
    services::RegisterServicesTypes(types);
    const services::ConcreteSettingsTypes settingsTypes = services::ConcreteSettingsTypes::Builtin();
    services::ServiceSettingsCollection collection = services::ServiceSettingsReader(types, settingsTypes)
                                                         .ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    services::ServicesManager manager(&collection);
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    ASSERT_TRUE(engine.RunUntil([&] { return startup.IsCompleted(); }, 20));

    std::vector<std::int64_t> readings;
    struct Reading : game::ITickable {
        std::vector<std::int64_t>* out;
        void Tick(std::int64_t now) override { out->push_back(now); }
    } first, second;
    first.out = &readings;
    second.out = &readings;
    Join(first);
    Join(second);
    Step();
    ASSERT_EQ(readings.size(), 2u);
    // The first step only proves that both are called. The next two steps leave four readings: 0
    // and 1 from one frame, 2 and 3 from the following one.
    readings.clear();
    Step();
    Step();
    ASSERT_EQ(readings.size(), 4u);
    EXPECT_GT(readings[0], 0);
    EXPECT_EQ(readings[0], readings[1]);
    EXPECT_EQ(readings[2], readings[3]);
    // 1000 / 30 is 33.3, which is 33 in whole milliseconds.
    EXPECT_EQ(readings[2] - readings[0], 33);  // one 1/30 s frame of the manual clock
}

// The failing tickable sits in the middle: c after it shows that the pass goes on, and b in the
// second frame shows that a failure does not unregister it.
TEST_F(TickLoopTest, FailingTickableIsLoggedAndTheOthersKeepTicking) {
    b.onTick = [] { throw std::runtime_error("broken timer"); };
    Join(a);
    Join(b);
    Join(c);
    ExpectError("[GameCore] A tickable failed: broken timer");
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a"), At("b"), At("c")}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a"), At("b"), At("c")}));
    EXPECT_TRUE(core->IsTicking());
}

// Leaving during a pass: the leaver is not ticked again and nobody else misses the frame.
struct LeaveCase {
    const char* name;
    char leaver;  // whose tick publishes the unregistration
    char leaving;
    std::vector<std::string> firstPass;
    std::vector<std::string> secondPass;
};

// If a list closed up under a running index, a leaving from slot 0 would move b into that slot and
// b would be passed over. The first row rules this out: the pass still reads a, b, c, and the next
// one b, c.
TEST_F(TickLoopTest, LeavingDuringAPassSkipsNoOther) {
    const LeaveCase cases[] = {
        {"a leaves itself", 'a', 'a', {"a", "b", "c"}, {"b", "c"}},
        {"b leaves itself", 'b', 'b', {"a", "b", "c"}, {"a", "c"}},
        {"a removes b before b's turn", 'a', 'b', {"a", "c"}, {"a", "c"}},
        {"c removes a after a's turn", 'c', 'a', {"a", "b", "c"}, {"b", "c"}},
    };
    Recorder* byName[] = {&a, &b, &c};
    for (const LeaveCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Leaving comes before joining since registrations add up: one left over from the row
        // before would be ticked twice.
        for (Recorder* r : byName) Leave(*r);
        for (Recorder* r : byName) r->onTick = nullptr;
        for (Recorder* r : byName) Join(*r);
        Step();  // the fresh routine's waiting frame and one pass
        // The letter gives the index: 'c' - 'a' is 2, the third recorder.
        Recorder& leaver = *byName[row.leaver - 'a'];
        Recorder& leaving = *byName[row.leaving - 'a'];
        leaver.onTick = [&] {
            Leave(leaving);
            leaver.onTick = nullptr;
        };
        std::vector<std::string> first, second;
        for (const auto& n : row.firstPass) first.push_back(At(n));
        for (const auto& n : row.secondPass) second.push_back(At(n));
        EXPECT_EQ(Frame(), first);
        EXPECT_EQ(Frame(), second);
    }
}

// c joins during a's tick, behind b, so it is reached last in the same pass.
TEST_F(TickLoopTest, JoiningDuringAPassTicksInThatPass) {
    a.onTick = [&] {
        Join(c);
        a.onTick = nullptr;
    };
    Join(a);
    Join(b);
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a"), At("b"), At("c")}));
}

// Registrations are counted, not merged: two joins give two calls a frame, and one leave takes
// back one of them.
TEST_F(TickLoopTest, RegistrationsCount) {
    Join(a);
    Join(a);
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a"), At("a")}));
    Leave(a);
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a")}));
    // One that never joined changes nothing, and the loop keeps running.
    Leave(b);
    Bus().Publish(RegisterTickableEvent(nullptr));
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a")}));
    EXPECT_TRUE(core->IsTicking());
}

TEST_F(TickLoopTest, LastLeaveStopsTheLoopAndTheNextJoinStartsAFreshOne) {
    Join(a);
    Frame();
    Leave(a);
    EXPECT_FALSE(core->IsTicking());
    EXPECT_TRUE(Frame().empty());
    Join(b);
    EXPECT_TRUE(core->IsTicking());
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("b")}));
}

TEST_F(TickLoopTest, DestroyedObjectTickableIsDropped) {
    auto& holder = platform::GameObject::Create("Holder");
    auto& ticking = holder.AddComponent<ObjectTickable>();
    ticking.out = &calls;
    Join(ticking);
    Join(a);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"object", At("a")}));
    // No unregister event is published here; the core itself has to let go of the destroyed
    // component.
    platform::DestroyImmediate(holder);
    EXPECT_EQ(Frame(), (std::vector<std::string>{At("a")}));
}

} // namespace
} // namespace gametest
