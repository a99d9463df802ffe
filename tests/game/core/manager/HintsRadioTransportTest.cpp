// The small keepers of stored progress: hint flags, the radio's level and
// message flags, and the travel transport with each vehicle's fuel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/runtime/Errors.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Collects fuel events from the bus and the change notifications of the transport and radio
// controllers as text in one list. A single vector comparison then checks values, order and the
// absence of extra notifications. Tests drive the controllers directly and read results back
// through them or through the preference store.
class TravelRecorder : public platform::Object {
    HF_TYPE_BODY(TravelRecorder)
public:
    std::vector<std::string> heard;
    void OnFuel(const game::FuelChangedEvent& e) {
        heard.push_back("fuel" + std::to_string(static_cast<int>(e.Type)) + "=" + std::to_string(e.Fuel));
    }
    void OnTransport(game::TransportType t) { heard.push_back("transport=" + std::to_string(static_cast<int>(t))); }
    void OnRadio(std::int32_t level) { heard.push_back("radio=" + std::to_string(level)); }
    void OnPlot(std::int32_t status) { heard.push_back("plot=" + std::to_string(status)); }
};
HF_TYPE(TravelRecorder, "Tests.Game.TravelRecorder", HF_BASES(platform::Object))

namespace {

using game::TransportType;

class HintsRadioTransportTest : public PrefsWorld {
protected:
    // Fuel changes travel over the bus, while transport, radio level and plot status use the
    // controllers' own callbacks. All members below are already built when this body runs.
    HintsRadioTransportTest() {
        bus.Subscribe<game::FuelChangedEvent>(&recorder, &TravelRecorder::OnFuel);
        transport.OnTransportChanged.Add({&recorder, &TravelRecorder::OnTransport});
        radio.OnImprovedRadioChange.Add({&recorder, &TravelRecorder::OnRadio});
        radio.OnPlotStatusChanged.Add({&recorder, &TravelRecorder::OnPlot});
    }
    // Declared first because the controllers take its address. Members are destroyed in reverse,
    // so the bus outlives the recorder and the controllers.
    framework::EventManager bus;
    TravelRecorder recorder;
    game::GameManagerHintsController hints{nullptr, &bus};
    game::GameManagerRadioController radio{nullptr, &bus};
    game::GameManagerTransportController transport{nullptr, &bus};
};

TEST_F(HintsRadioTransportTest, MarkingAllHintsSeenSetsEveryTutorialFlag) {
    EXPECT_TRUE(hints.HintYucca());
    // The Yucca hint reads true before anything sets it, so it is forced to false first. Otherwise
    // the check after MarkAllHintsSeen would pass even if that call did nothing.
    hints.SetHintYucca(false);
    hints.SetHintTwo(false);
    hints.MarkAllHintsSeen();
    EXPECT_TRUE(hints.HintYucca());
    EXPECT_TRUE(hints.HintTwo());
    for (const char* flag : {"Hint_Joystic", "Hint_Building", "Hint_FirstCraft_AxePickaxe", "Hint_Auto", "Hint_Mail",
                             "Hint_Attack", "HintThree", "HintFindBus"})
        EXPECT_TRUE(game::PrefsX::GetBool(flag)) << flag;
    // These keys hold a plain integer 1, unlike the flags above, which are read through PrefsX as
    // booleans.
    for (const char* key : {"Inventory_HintCraft_20", "Inventory_HintCraft_3", "Inventory_HintBox_TakeAll"})
        EXPECT_EQ(game::PrefsStore::GetInt(key), 1) << key;
}

TEST_F(HintsRadioTransportTest, RadioLevelOnlyRisesAndMessageFlagsChangeOnePosition) {
    EXPECT_EQ(radio.PlotStatus(), -1);
    radio.SetPlotStatus(2);
    // Of the levels 2, 2 and 1 only the first is a rise. The repeat and the lower value leave the
    // level at 2 and notify no one, hence a single "radio=2" below.
    radio.RaiseRadioLevel(2);
    radio.RaiseRadioLevel(2);
    radio.RaiseRadioLevel(1);
    EXPECT_EQ(radio.RadioLvl(), 2);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"plot=2", "radio=2"}));

    EXPECT_EQ(radio.GetRadioMessageFlags(), "0100011");
    // Positions count from 1 at the left. Setting position 1 turns "0100011" into "1100011", and
    // clearing position 7 then gives "1100010".
    radio.SetRadioMessageFlag(1, 1);
    radio.SetRadioMessageFlag(7, 0);
    EXPECT_EQ(radio.GetRadioMessageFlags(), "1100010");
    // The text has seven positions, so 8 and 0 lie just outside it. Both throw before anything is
    // changed.
    EXPECT_THROW(radio.SetRadioMessageFlag(8, 1), platform::ArgumentError);
    EXPECT_THROW(radio.SetRadioMessageFlag(0, 1), platform::ArgumentError);
    EXPECT_EQ(radio.GetRadioMessageFlags(), "1100010");
}

TEST_F(HintsRadioTransportTest, FuelStaysWithinEachVehiclesCapacity) {
    struct Case {
        TransportType type;
        float start;
        float delta;
        float expected;
    };
    // Results are clamped to the vehicle's range: 0 + 500 stops at 400, 20 - 50 at 0, and 150 +
    // 100 at 200 for the Moto. 10 + 30 stays in range and gives 40.
    const std::vector<Case> cases{
        {TransportType::CrossCountryVehicle, 0, 500, 400},
        {TransportType::Moto, 20, -50, 0},
        {TransportType::HangGlider, 10, 30, 40},
        {TransportType::Moto, 150, 100, 200},
    };
    for (const Case& c : cases) {
        // An empty store makes the first AddFuel set the starting amount instead of adding to what
        // an earlier case left.
        game::PrefsStore::Clear();
        transport.AddFuel(c.type, c.start);
        transport.AddFuel(c.type, c.delta);
        EXPECT_FLOAT_EQ(transport.GetFuel(c.type), c.expected) << static_cast<int>(c.type);
    }
    game::PrefsStore::Clear();
    transport.AddFuel(TransportType::CrossCountryVehicle, 90);
    EXPECT_FLOAT_EQ(transport.FuelHangGlider(), 0.0f) << "each vehicle keeps its own fuel";
    // Drops the fuel lines heard so far, so an empty list proves that None publishes nothing.
    recorder.heard.clear();
    transport.AddFuel(TransportType::None, 10);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FLOAT_EQ(transport.GetFuelCapacity(TransportType::None), 0.0f);
}

TEST_F(HintsRadioTransportTest, SelectingTheStoredTransportOnlyRenamesIt) {
    EXPECT_EQ(transport.TravelTransport(), TransportType::None);
    transport.SelectTravelTransport(TransportType::Moto, "Old bike");
    transport.SelectTravelTransport(TransportType::Moto, "Red bike");
    EXPECT_EQ(transport.TravelTransport(), TransportType::Moto);
    EXPECT_EQ(transport.TravelTransportName(), "Red bike");
    // The second selection keeps the type, so only the name changes and nothing is announced. Moto
    // is the value 0 here, so 0 must not be read as "no transport".
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"transport=0"}));
}

} // namespace
} // namespace gametest
