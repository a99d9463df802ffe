// The player's action records travel on the bus by their own type.
#include "game/core/events/PlayerActionEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "platform/runtime/Object.h"

namespace gametest {

// Listens on an event bus and writes each record it hears as one line of text, so a single
// comparison checks which handler ran, in what order and with what content.
class ActionRecorder : public platform::Object {
    HF_TYPE_BODY(ActionRecorder)
public:
    std::vector<std::string> heard;
    void OnWindow(const game::WindowEvent& e) { heard.push_back(e.WindowId + ":" + e.TriggerName() + ":" + e.TriggerValue()); }
    void OnOpened(const game::WindowOpenedEvent& e) { heard.push_back("opened " + e.WindowId); }
    void OnItem(const game::ItemEventRecord& e) { heard.push_back(e.Source + " " + std::to_string(e.Count)); }
};
HF_TYPE(ActionRecorder, "Tests.Game.ActionRecorder", HF_BASES(platform::Object))

namespace {

// Opening and closing are separate types: an opened record must not reach OnWindow as well, or
// heard would hold an extra line. The closing record's second argument, ok, comes back as its
// trigger value.
TEST(PlayerActionEventsTest, WindowRecordsAreDeliveredApartAndCloseWithTheScreenClosedTrigger) {
    framework::EventManager bus;
    ActionRecorder recorder;
    bus.Subscribe<game::WindowEvent>(&recorder, &ActionRecorder::OnWindow);
    bus.Subscribe<game::WindowOpenedEvent>(&recorder, &ActionRecorder::OnOpened);
    bus.Subscribe<game::ItemEventRecord>(&recorder, &ActionRecorder::OnItem);
    bus.Publish(game::WindowOpenedEvent("Crafting"));
    bus.Publish(game::WindowEvent("Crafting", "ok"));
    bus.Publish(game::ItemEventRecord(77, "Level02", "craft", 2));
    // Comparing the whole list also fails on a missing, doubled or reordered delivery.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"opened Crafting", "Crafting:screen_closed:ok", "craft 2"}));
}

} // namespace
} // namespace gametest
