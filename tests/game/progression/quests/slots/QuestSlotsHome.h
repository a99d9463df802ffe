/*
 * Boots the home for each test and attaches a fresh recorder to the running core's event bus, so a
 * test can compare the slots' state with what was announced about it. Status and timer events
 * become strings in order of arrival, reminder events are kept whole, and experience is summed.
 * The recorder belongs to one boot: a reboot drops it, restarts the home and listens again, so
 * earlier records are gone afterwards. The played draws do nothing until a test installs them as
 * the random source for a scope.
 */
#pragma once
// The shipped home with its quest slots, booted over one data folder with the
// device clock frozen: what the slots and the reminders told the bus, a draw
// source that plays given values, and the adventurer's window.

#include <deque>
#include <string>
#include <vector>

#include "game/core/GameClock.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/notifications/NotificationsManager.h"
#include "game/progression/quests/slots/Quest.h"
#include "services/time/TimeService.h"
#include "tests/game/progression/traders/NpcHome.h"

namespace questtest {

// Value() plays the given values, then 0.
class PlayedDraws : public platform::RandomSource {
public:
    // Values are used up from the front, one per draw, and must lie in 0 to 1.
    std::deque<float> values;
    std::uint32_t NextUInt32() override {
        const float v = values.empty() ? 0.0f : values.front();
        if (!values.empty()) values.pop_front();
        // Spreads the value over 24 bits and moves them to the top of the word: 0.5 becomes
        // 8388607 and 1.0 becomes 16777215 before the shift. A value above 1 would lose its high
        // bits in the shift.
        return static_cast<std::uint32_t>(v * static_cast<float>((1u << 24) - 1)) << 8;
    }
};

class QuestBus : public platform::Object {
    HF_TYPE_BODY(QuestBus)
public:
    std::vector<std::string> events;
    std::vector<game::ScheduleNotificationEvent> scheduled;
    std::vector<std::int32_t> cancelled;
    int experience = 0;
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::QuestStatusEvent>(this, &QuestBus::OnStatus);
        bus.Subscribe<game::QuestWithTimerStarted>(this, &QuestBus::OnTimer);
        bus.Subscribe<game::QuestWithTimerCompleted>(this, &QuestBus::OnTimerDone);
        bus.Subscribe<game::ScheduleNotificationEvent>(this, &QuestBus::OnSchedule);
        bus.Subscribe<game::CancelNotificationEvent>(this, &QuestBus::OnCancel);
        bus.Subscribe<game::ExperienceGrantEvent>(this, &QuestBus::OnExperience);
    }

private:
    void OnStatus(const game::QuestStatusEvent& e) {
        // A record reads like "status Kill_Flush_5 1": the quest's string id, then the status as
        // its enum number.
        events.push_back("status " + e.StringId() + " " + std::to_string(static_cast<int>(e.Status)));
    }
    void OnTimer(const game::QuestWithTimerStarted& e) { events.push_back("timer " + e.QuestId); }
    void OnTimerDone(const game::QuestWithTimerCompleted& e) { events.push_back("timer done " + e.QuestId); }
    void OnSchedule(const game::ScheduleNotificationEvent& e) { scheduled.push_back(e); }
    void OnCancel(const game::CancelNotificationEvent& e) { cancelled.push_back(e.Id); }
    // A running sum, so a reward paid twice shows as double the amount.
    void OnExperience(const game::ExperienceGrantEvent& e) { experience += e.Count; }
};
HF_TYPE(QuestBus, "Tests.Game.Quests.QuestBus", HF_BASES(platform::Object))

class QuestSlotsHome : public npctest::NpcHome {
protected:
    // Listening needs the core that NpcHome::SetUp boots, so it comes second; events sent during
    // the boot are not recorded.
    void SetUp() override {
        NpcHome::SetUp();
        Listen();
    }
    void Listen() {
        bus = std::make_unique<QuestBus>();
        bus->Listen(*game::GameCore::Instance()->Bus());
    }
    // The old recorder goes before the restart, and Listen then asks the core for its bus again.
    // Slot indexes outlive this call, but references from Slot() should be fetched anew.
    void Reboot() {
        bus.reset();
        Restart();
        Listen();
    }
    static game::Quest& Slots() { return *game::Quest::Instance(); }
    static const game::QuestTask& Slot(int i) { return *Slots().Slot(i); }
    static game::NotificationsManager& Reminders() {
        return *game::GameCore::Instance()->FindManager<game::NotificationsManager>();
    }
    // Only for slots that have an item, as the pointer is followed unchecked.
    static std::uint32_t ItemOf(int i) { return static_cast<std::uint32_t>(Slot(i).item->item); }
    // The adventurer's window, as the player uses it.
    static void UseWindow() { Use("AdventurerWindow"); }

    PlayedDraws draws;
    std::unique_ptr<QuestBus> bus;
};

} // namespace questtest
