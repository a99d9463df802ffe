// The catalogue's mended failures: a kind listed twice keeps its first picture
// with a warning naming the asset and the kind, and the table works after it;
// a number no item has is no icon (a warning), and an unknown item's icon is
// the default one, reported once per id.
#include <gtest/gtest.h>

#include "platform/assets/Sprite.h"
#include "platform/runtime/Log.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "tests/platform/engine/TestWorld.h"

namespace hudtest {
namespace {

using game::hud::GoalIconEntry;
using game::hud::MentorIconEntry;
using game::hud::NamedIconEntry;
using game::hud::QuestGoalColour;
using game::hud::RewardIconCatalog;

// Looks up pictures in a catalogue filled with repeated entries and counts the warnings it logs.
// The constructor fills the lists before the first lookup, since the tables are built from them
// once. Entries are given the addresses of the fixture's sprites, so the tests tell pictures apart
// by pointer.
class RewardIconCatalogTest : public platform::testing::TestWorld {
protected:
    RewardIconCatalogTest() {
        catalog.SetName("Icons");
        // Raider is listed with two different sprites, so the lookup itself shows which entry won.
        // The repeated colour and name use one sprite twice, so there only the warning shows the
        // repeat.
        catalog.mentorIcons = {MentorIconEntry(game::MentorType::Raider, &first),
                               MentorIconEntry(game::MentorType::Raider, &second),
                               MentorIconEntry(game::MentorType::Main, &second)};
        catalog.goalColourIcons = {GoalIconEntry(QuestGoalColour::Red, &first), GoalIconEntry(QuestGoalColour::Red, &first)};
        catalog.namedIcons = {NamedIconEntry(&coins), NamedIconEntry(&coins)};
        catalog.defaultIcon = &fallback;
    }
    // Matches any part of a message, so a test may pass just its start. Entries add up over the
    // whole test, which lets a count of 1 prove that a repeated lookup stayed silent.
    std::size_t Warnings(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& entry : log.Entries())
            if (entry.level == platform::LogLevel::Warning && entry.message.find(text) != std::string::npos) ++n;
        return n;
    }

    // Declared before the catalogue so that the sprites are destroyed after the object that was
    // handed their addresses.
    platform::Sprite first{"first", {8, 8}}, second{"second", {8, 8}}, coins{"coins", {8, 8}}, fallback{"fallback", {8, 8}};
    RewardIconCatalog catalog;
};

TEST_F(RewardIconCatalogTest, AKindListedTwiceKeepsTheFirstAndTheTableWorks) {
    const platform::Sprite* icon = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(catalog.TryGetMentorIcon(game::MentorType::Raider, icon));
        EXPECT_EQ(icon, &first);
        ASSERT_TRUE(catalog.TryGetMentorIcon(game::MentorType::Main, icon));
        EXPECT_EQ(icon, &second);
    }
    EXPECT_EQ(Warnings("Icons: mentorIcons lists Raider twice; the first is kept"), 1u) << "warned once, at the build";
    ASSERT_TRUE(catalog.TryGetGoalColourIcon(QuestGoalColour::Red, icon));
    EXPECT_EQ(Warnings("Icons: goalColourIcons lists Red twice"), 1u);
    ASSERT_TRUE(catalog.TryGetIcon("coins", icon));
    EXPECT_EQ(icon, &coins);
    EXPECT_EQ(Warnings("Icons: namedIcons lists coins twice"), 1u);
}

TEST_F(RewardIconCatalogTest, NumbersNoItemHasGiveNoIconAndUnknownItemsTheDefaultOnce) {
    // Starts at a real sprite so that the null check shows a failed lookup clears the result and
    // does not leave the previous picture in it.
    const platform::Sprite* icon = &first;
    EXPECT_FALSE(catalog.TryGetIcon("99999", icon));
    EXPECT_EQ(icon, nullptr);
    EXPECT_EQ(Warnings("Icons: no picture named 99999 and no item with that id"), 1u);
    EXPECT_FALSE(catalog.TryGetIcon("", icon)) << "an empty name is none";
    EXPECT_FALSE(catalog.TryGetIcon("12abc", icon)) << "not a number";

    // Asking twice for 777 and once for 778 separates "once per id" from "once in all": each id
    // must end with exactly one warning.
    EXPECT_EQ(catalog.GetItemIcon(777), &fallback);
    EXPECT_EQ(catalog.GetItemIcon(777), &fallback);
    EXPECT_EQ(catalog.GetItemIcon(778), &fallback);
    EXPECT_EQ(Warnings("Icons : NO REWARD (777) ICON IN DATABASE"), 1u) << "once per id";
    EXPECT_EQ(Warnings("Icons : NO REWARD (778) ICON IN DATABASE"), 1u);
}

}  // namespace
}  // namespace hudtest
