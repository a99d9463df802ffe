// The records the analytics read by name: record and field names as they
// stand (misspellings included), the drone count change and the time-span text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/events/CurrencyEvents.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/items/records/TimeSpanText.h"
#include "platform/codec/Record.h"

namespace recordstest {
namespace {

// Joins the record name and its field names, in the order Names() gives them, with single spaces.
// Comparing the whole text catches a renamed, reordered, added or dropped field in one check.
template <class T>
std::string Described() {
    std::string text(platform::Record<T>::Name());
    for (std::string_view field : platform::Record<T>::Names()) text += " " + std::string(field);
    return text;
}

TEST(AnalyticsRecords, NamesAndFieldsReadByTheAnalytics) {
    // The spelling of the item id field differs between records, ItemId in some and ItemID in
    // others, and the comparison is case-sensitive. Making them uniform would change the names
    // that readers look up.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Described<game::CraftOnBenchStartedEvent>(), "CraftOnBenchStartedEvent WorkbenchID ItemName ItemId"},
        {Described<game::CraftSpeededUpEvent>(), "CraftSpeededUpEvent ItemID Price IsSuccess WorkbenchID Currency ErrorType"},
        {Described<game::CraftCompletedEvent>(), "CraftCompletedEvent ItemId WorkbenchID"},
        {Described<game::WorkbenchItemAdded>(), "WorkbenchItemAdded SlotID ItemID WorkbenchID"},
        {Described<game::WorkbenchItemRemoved>(), "WorkbenchItemRemoved SlotID ItemID WorkbenchID"},
        {Described<game::WorkbenchCancel>(), "WorkbenchCancel ItemID WorkbenchID"},
        {Described<game::PlayerAutoPlayEvent>(), "PlayerAutoPlayEvent Duration Reason State"},
        {Described<game::PlayerDronesEvent>(), "PlayerDronesEvent Balance Value Kind Source"},
        {Described<game::PlayerFightResultEvent>(), "PlayerFightResultEvent Source Result RawDamage TakenDamage"},
        {Described<game::PlayerStarvationEvent>(), "PlayerStarvationEvent Duration StatName"},
        {Described<game::PlayerSurviveTime>(), "PlayerSurviveTime SurviveTime"},
        {Described<game::EquipmentEquipedEvent>(), "EquipmentEquipedEvent SlotID ItemID"},
        {Described<game::EquipmentEquipedWeapon>(), "EquipmentEquipedWeapon ItemID"},
        {Described<game::EquipmentUnequipedEvent>(), "EquipmentUnequipedEvent SlotID ItemID"},
        {Described<game::EquipmentBrokenEvent>(), "EquipmentBrokenEvent SlotID ItemID"},
    };
    for (const auto& [described, expected] : cases) EXPECT_EQ(described, expected);
    // Values are pinned in the same way as names: this text is compared character by character, so
    // correcting its spelling in the record would fail here.
    EXPECT_STREQ(game::PlayerFightResultEvent::kRetreat, "Retriet");
    EXPECT_STREQ(game::PlayerStarvationEvent::kWater, "WATER");
}

// The drone count change as a currency change: the kind follows the sign of
// the change, the delta is its size and the balance the count before.
TEST(AnalyticsRecords, ADroneCountChangeReadsAsACurrencyChange) {
    struct Case {
        std::int32_t before, after;
        game::CurrencyChangeType kind;
        std::int64_t delta;
    };
    // The delta carries no sign; the direction is in the kind alone. Going from 5 to 3 is a change
    // of -2 and reads as Spent with 2, while 2 to 7 reads as Earned with 5. No change gives None
    // and 0.
    const Case cases[] = {
        {5, 5, game::CurrencyChangeType::None, 0},
        {5, 3, game::CurrencyChangeType::Spent, 2},
        {2, 7, game::CurrencyChangeType::Earned, 5},
    };
    for (const Case& c : cases) {
        // The constructor takes the count before and the signed change, not the count after, so
        // the second case passes 5 and -2.
        const game::PlayerDronesEvent record(c.before, c.after - c.before, "Shop");
        // Read through the interface, which is how code that knows nothing of drones would see the
        // record.
        const game::ICurrencyChangeEvent& currency = record;
        EXPECT_EQ(record.Balance, c.before);
        EXPECT_EQ(record.Value, c.after - c.before);
        EXPECT_EQ(record.Kind, c.kind);
        EXPECT_FALSE(currency.Ignore());
        EXPECT_EQ(currency.Name(), "Drone");
        EXPECT_EQ(currency.Change(), c.delta);
        EXPECT_EQ(currency.ChangeType(), c.kind);
        EXPECT_EQ(currency.Source(), "Shop");
        // The total is the count before the change: 5 in the second case, not the 3 that are left.
        EXPECT_EQ(currency.Total(), c.before);
        std::string source;
        // ForEach hands over each field with its own type, so the callback is generic and the type
        // test restricts the assignment to string fields. Without a string field named Source, the
        // local text would stay empty and the check below would fail.
        platform::Record<game::PlayerDronesEvent>::ForEach(record, [&](std::string_view name, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
                if (name == "Source") source = field;
        });
        EXPECT_EQ(source, "Shop") << "read by name";
    }
}

TEST(AnalyticsRecords, TimeSpansReadAsShortGeneralText) {
    // Hours are not padded, while minutes and seconds have two digits. The fraction appears only
    // when it is not zero and drops trailing zeros, so 500 ms reads .5 and 1 ms reads .001. Whole
    // days go in front: 26 hours and 5 seconds become 1 day and 2 hours, "1:2:00:05". A negative
    // span gets one leading minus.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {(3600 + 2 * 60 + 3) * 1000 + 500, "1:02:03.5"},
        {0, "0:00:00"},
        {59 * 1000, "0:00:59"},
        {(26 * 3600 + 5) * 1000LL, "1:2:00:05"},
        {1, "0:00:00.001"},
        {-1500, "-0:00:01.5"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(game::TimeSpanTextFromMilliseconds(ms), text) << ms;
}

// The auto-play record is one object refilled at each start and stop: a
// subscriber holding it sees the new values.
TEST(AnalyticsRecords, TheAutoPlayRecordIsRefilledAtStartAndStop) {
    game::PlayerAutoPlayEvent record;
    // Stands for the subscriber: it is bound once, and everything below is read through it while
    // the record itself is refilled.
    const game::PlayerAutoPlayEvent& kept = record;
    record.MarkStart(10000);
    EXPECT_EQ(kept.State, "Start");
    // A start leaves the duration empty, since the length is not known until the stop.
    EXPECT_EQ(kept.Duration, "");
    // The duration is the stop time less the start time: 3733500 - 10000 = 3723500 ms, which is 1
    // hour, 2 minutes and 3.5 seconds.
    record.MarkStop("InventoryFull", 10000 + 3723500);
    // The two state texts differ in letter case, and both are checked exactly as they stand.
    EXPECT_EQ(kept.State, "FINISH");
    EXPECT_EQ(kept.Reason, "InventoryFull");
    EXPECT_EQ(kept.Duration, "1:02:03.5");
}

TEST(AnalyticsRecords, LevelUpAnswersTheLevelInterface) {
    const game::PlayerLevelUp record(7);
    // The level is read through the analytics interface and must be the number the record was made
    // with.
    const game::IAnalyticsLevelEvent& level = record;
    EXPECT_EQ(level.GetLevel(), 7);
}

}  // namespace
}  // namespace recordstest
