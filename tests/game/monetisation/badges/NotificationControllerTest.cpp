// Badge counts: parents sum every one of their children, unchanged counts
// raise nothing, the saved counts start the views, and a damaged save with two
// entries of one badge is named.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "tests/game/monetisation/badges/BadgeWorld.h"

namespace badgetest {
namespace {

using T = NotificationType;

class NotificationControllerTest : public BadgeWorld {};

TEST_F(NotificationControllerTest, ParentsShowTheSumOfAllTheirChildren) {
    StartBadges();
    const struct {
        T type;
        std::int32_t value;
        T parent;
        std::int32_t parentValue;
    } steps[] = {
        // The quest button sums completed, new and daily quests, whichever changed last.
        {T::CompleteQuest, 2, T::QuestHud, 2},
        {T::NewQuest, 1, T::QuestHud, 3},
        {T::DailyQuests, 4, T::QuestHud, 7},
        {T::CompleteQuest, 0, T::QuestHud, 5},
        // Two levels up: the free box and the best lots feed the shop button through their own parent.
        {T::Shop_FreeBox, 1, T::Shop_Best_And_Ads, 1},
        {T::Shop_Best, 5, T::Shop_Hud, 6},
        {T::Mail, 3, T::MailHud, 3},
        {T::Lootboxes, 2, T::Shop_Hud, 11},
        {T::Shop_XP, 1, T::Shop_Hud, 12},
        {T::Furniture, 4, T::BuildingHud, 4},
        // A badge without parents changes only itself.
        {T::CraftHud, 9, T::Shop_Hud, 12},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.type));
        Bus().Publish(game::NotificationSetEvent(s.type, s.value));
        EXPECT_EQ(Value(s.type), s.value);
        EXPECT_EQ(Value(s.parent), s.parentValue);
    }
    EXPECT_EQ(Value(T::Shop_Best_And_Ads), 6);
    EXPECT_EQ(Value(T::MailHud), 5);
}

TEST_F(NotificationControllerTest, AnUnchangedCountRaisesNothingAndAChangeRaisesItsParentsToo) {
    StartBadges();
    heard.clear();
    badges->SetBadge(T::Shop_Best, 5);
    EXPECT_EQ(heard, (decltype(heard){{T::Shop_Best, 5}, {T::Shop_Best_And_Ads, 5}, {T::Shop_Hud, 5}}));
    heard.clear();
    badges->SetBadge(T::Shop_Best, 5);
    EXPECT_TRUE(heard.empty());
    // None never reaches a parent.
    badges->SetBadge(T::None, 3);
    EXPECT_EQ(heard, (decltype(heard){{T::None, 3}}));
}

TEST_F(NotificationControllerTest, TheSavedCountsStartTheViewsWithParentsSummedAgain) {
    game::NotificationData saved;
    // A stale sum of an older save: the quest button showed only the daily quests.
    saved.NotificationSaveData = {{T::CompleteQuest, 1}, {T::NewQuest, 2}, {T::DailyQuests, 3}, {T::QuestHud, 3},
                                  {T::CraftHud, 4}};
    StartBadges(saved);
    EXPECT_EQ(Value(T::QuestHud), 6);
    EXPECT_EQ(Value(T::CraftHud), 4);
    auto announced = [&](T type) {
        for (const auto& [t, v] : heard)
            if (t == type) return v;
        return -1;
    };
    EXPECT_EQ(announced(T::QuestHud), 6);
    EXPECT_EQ(announced(T::CraftHud), 4);
    EXPECT_EQ(announced(T::Shop_Hud), 0);
}

TEST_F(NotificationControllerTest, TwoSavedEntriesOfOneBadgeAreNamedAndTheFirstIsKept) {
    ExpectError("type 13 twice");
    game::NotificationData saved;
    saved.NotificationSaveData = {{T::Shop_Best, 2}, {T::Shop_Best, 9}};
    StartBadges(saved);
    EXPECT_EQ(Value(T::Shop_Best), 2);
    EXPECT_EQ(Value(T::Shop_Hud), 2);
    badges->SetBadge(T::Shop_Best, 4);
    for (T type : {T::Shop_Best, T::Shop_Best_And_Ads, T::Shop_Hud}) {
        const auto entries = std::count_if(model->Entries().begin(), model->Entries().end(),
                                           [&](const game::NotificationSaveData& e) { return e.Type == type; });
        EXPECT_EQ(entries, 1) << static_cast<int>(type);
    }
}

TEST_F(NotificationControllerTest, CountsOutliveARestartThroughTheSavedRecord) {
    StartBadges();
    badges->SetBadge(T::Mail, 2);
    badges->SetBadge(T::CompleteQuest, 1);
    const game::NotificationData written = model->Data();
    platform::Destroy(badges->GetGameObject());
    Step();
    StartBadges(written);
    EXPECT_EQ(Value(T::Mail), 2);
    EXPECT_EQ(Value(T::MailHud), 2);
    EXPECT_EQ(Value(T::Shop_Hud), 2);
    EXPECT_EQ(Value(T::QuestHud), 1);
}

} // namespace
} // namespace badgetest
