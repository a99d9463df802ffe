// Objects repaired with items: unnamed repairable doors take consecutive names
// of the location, a repair is reported once, and the radio station, once its
// items are taken, starts its animators and takes no more uses.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/locations/objects/RadioStationObject.h"
#include "game/locations/objects/RepairableDoorObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

class RepairedObjectsTest : public LocationWorld {};

TEST_F(RepairedObjectsTest, UnnamedRepairableDoorsTakeTheLocationsNextNames) {
    // The save manager supplies the numbers for the names, so it has to be in the scene before the
    // first unnamed door starts.
    auto& saves = Spawn<game::LocationSaveManager>("Saves");
    // The names are checked relative to this number, so the test does not depend on where counting
    // begins: if it is 7, the doors become InteractionObject_8 and InteractionObject_9.
    const std::int32_t before = saves.NextBoxNumber();
    auto& first = Spawn<game::RepairableDoorObject>("Door");
    auto& second = Spawn<game::RepairableDoorObject>("Door");
    // The name is set in the callback given to Spawn, so the door already has it when it would
    // otherwise take a number, and it keeps it.
    auto& named = Spawn<game::RepairableDoorObject>("Door", {}, [](game::RepairableDoorObject& d) { d.uniqueName = "Shed"; });
    EXPECT_EQ(first.uniqueName, "InteractionObject_" + std::to_string(before + 1));
    EXPECT_EQ(second.uniqueName, "InteractionObject_" + std::to_string(before + 2));
    EXPECT_EQ(named.uniqueName, "Shed");
}

TEST_F(RepairedObjectsTest, ARepairIsReportedOnceAndASilentOneNotAtAll) {
    // The sink is declared before the capture that refers to it, so the capture ends first and
    // never points to a destroyed sink.
    platform::MemoryLogSink sink;
    platform::ScopedLogSink capture(sink, true);
    // Counts over the whole captured log at each call, so the result is cumulative: a total still
    // at 1 in the end means that the silent opening added nothing. The entries are held in a local
    // so that both iterators belong to the same container.
    const auto reports = [&] {
        const auto entries = sink.Entries();
        return std::count_if(entries.begin(), entries.end(), [](const platform::LogEntry& e) {
            return e.message.find(game::RepairableDoorObject::kRepairedLog) != std::string::npos;
        });
    };
    auto& door = Spawn<game::RepairableDoorObject>("Door", {}, [](game::RepairableDoorObject& d) { d.uniqueName = "Gate"; });
    // The second call meets a door that is already open and must not report again.
    door.CompleteRequirements();
    door.CompleteRequirements();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(door.GetGameObject().Tag(), "DoorOpen");
    EXPECT_EQ(reports(), 1);
    // The door has to be closed again first; on an open door OpenSilently would have nothing to
    // change and its silence would prove nothing.
    door.ResetRepair();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(door.GetGameObject().Tag(), "Resource");
    door.OpenSilently();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(reports(), 1);
}

// The station is opened in two ways, by completing its requirements and by the silent opening that
// stands for a restored one. Both must end in the same state: open, tagged DoorOpen and closed to
// further uses.
TEST_F(RepairedObjectsTest, TheRadioStationWorksOnceItsItemsAreTaken) {
    for (bool restored : {false, true}) {
        auto& station = Spawn<game::RadioStationObject>("Radio", {}, [](game::RadioStationObject& r) {
            r.uniqueName = "Radio";
            r.animators.emplace_back(&r.GetGameObject().AddComponent<platform::Animator>());
        });
        EXPECT_EQ(station.GetGameObject().Tag(), "Resource");
        EXPECT_EQ(station.interactionType, game::InteractionKind::Interacting);
        station.Interact();
        EXPECT_FALSE(station.IsOpen()) << "a use alone repairs nothing";
        if (restored)
            station.OpenSilently();
        else
            station.CompleteRequirements();
        EXPECT_TRUE(station.IsOpen());
        EXPECT_FALSE(station.CanInteract());
        EXPECT_EQ(station.GetGameObject().Tag(), "DoorOpen");
        // The station was used once above, so a count of 0 shows that the use was not recorded,
        // not that none took place.
        EXPECT_EQ(station.InteractCount(), 0) << "the station keeps no count";
        platform::Destroy(station.GetGameObject());
        Step();
    }
}

} // namespace
} // namespace locationstest
