// The mail: untimed gifts of one item merge into its first record, timed gifts
// stand alone, and every add publishes the Mail badge with the record count.
#include <gtest/gtest.h>

#include <vector>

#include "framework/events/EventManager.h"
#include "game/loot/MailModel.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

class BadgeRecorder final : public platform::Object {
public:
    explicit BadgeRecorder(framework::EventManager& bus) { bus.Subscribe<game::NotificationSetEvent>(this, &BadgeRecorder::On); }
    std::vector<std::int32_t> mail;

private:
    void On(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::Mail) mail.push_back(e.Value);
    }
};

using MailModelTest = PrefsWorld;

TEST_F(MailModelTest, UntimedGiftsMergeAndTimedOnesStandAlone) {
    framework::EventManager bus;
    BadgeRecorder badges(bus);
    game::MailModel model;
    game::MailController mail(model, &bus);
    int added = 0;
    int merged = 0;
    mail.OnRecordAdded.Connect([&](const game::MailRecord&) { ++added; }).Release();
    mail.OnRecordsUpdated.Connect([&](const game::MailRecord&) { ++merged; }).Release();

    mail.AddItem(44, 1, 0);
    mail.AddItem(44, 2, 0);  // merges into the first record of 44
    mail.AddItem(44, 5, 3);  // timed: a record of its own
    mail.AddItem(44, 1, 0);  // merges into the first again
    mail.AddItem(16, 2, 0);
    ASSERT_EQ(model.RecordCount(), 3u);
    EXPECT_EQ(model.MailRecords()[0].Count, 4);
    EXPECT_EQ(model.MailRecords()[0].Timer, 0);
    EXPECT_EQ(model.MailRecords()[1].Count, 5);
    EXPECT_GT(model.MailRecords()[1].Timer, 0);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(merged, 2);
    EXPECT_EQ(badges.mail, (std::vector<std::int32_t>{1, 1, 2, 2, 3}));

    mail.RemoveEntity(44);
    ASSERT_EQ(model.RecordCount(), 2u);
    EXPECT_EQ(model.MailRecords()[0].Count, 5);  // the timed record of 44 is now the first
    model.DecreaseCount(16, 1);
    EXPECT_EQ(model.MailRecords()[1].Count, 1);
    EXPECT_EQ(badges.mail.back(), 2);
}

} // namespace
} // namespace gametest
