// The desktop achievements store: what the player earned survives a restart,
// a damaged file is kept aside, broken descriptions name their file, and over
// any run of operations and restarts the steps are the sum of the accepted
// increments and an unlock never reverts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <unistd.h>

#include "platform/device/DesktopAchievementsClient.h"
#include "platform/runtime/Log.h"

namespace platform {
namespace {

constexpr const char* kDescriptions = R"({"Achievements": [
    {"Id": "first_night", "Locked": "Live through a night", "Unlocked": "You saw the dawn", "Points": 10},
    {"Id": "hundred_kills", "Locked": "Put down a hundred", "Unlocked": "A hundred down", "Points": 25, "Steps": 100},
    {"Id": "hidden_cellar", "Locked": "?", "Unlocked": "You found the cellar", "Points": 5}]})";

class DesktopAchievementsClientTest : public ::testing::Test {
protected:
    DesktopAchievementsClientTest() : capture_(log, true) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hf-achievements-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Write("descriptions.json", kDescriptions);
    }
    ~DesktopAchievementsClientTest() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    std::unique_ptr<DesktopAchievementsClient> Open(const std::string& descriptions = "descriptions.json") {
        return std::make_unique<DesktopAchievementsClient>(folder_ / descriptions, folder_ / "data" / "achievements.json");
    }
    static bool Answer(const std::function<void(IAchievementsClient::Outcome)>& call) {
        std::optional<bool> outcome;
        call([&](bool ok) { outcome = ok; });
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(false);
    }

    MemoryLogSink log;
    std::filesystem::path folder_;

private:
    ScopedLogSink capture_;
};

TEST_F(DesktopAchievementsClientTest, WhatWasEarnedSurvivesARestart) {
    auto client = Open();
    EXPECT_TRUE(Answer([&](auto done) { client->Unlock("first_night", done); }));
    EXPECT_TRUE(Answer([&](auto done) { client->Reveal("hidden_cellar", done); }));
    EXPECT_TRUE(Answer([&](auto done) { client->Increment("hundred_kills", 60, done); }));
    EXPECT_FALSE(Answer([&](auto done) { client->Unlock("no_such", done); }));
    EXPECT_FALSE(Answer([&](auto done) { client->Increment("hundred_kills", 0, done); }));
    client = Open();
    EXPECT_TRUE(client->Progress("first_night").unlocked);
    EXPECT_TRUE(client->Progress("hidden_cellar").revealed);
    EXPECT_FALSE(client->Progress("hidden_cellar").unlocked);
    EXPECT_EQ(client->Progress("hundred_kills").steps, 60);
    EXPECT_FALSE(client->Progress("hundred_kills").unlocked);
    EXPECT_TRUE(Answer([&](auto done) { client->Increment("hundred_kills", 40, done); }));
    EXPECT_TRUE(client->Progress("hundred_kills").unlocked);

    std::vector<AchievementDescription> listed;
    client->LoadDescriptions([&](std::vector<AchievementDescription> d) { listed = std::move(d); });
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1].id, "hundred_kills");
    EXPECT_EQ(listed[1].achievedDescription, "A hundred down");
    EXPECT_EQ(listed[1].points, 25u);
    client->ShowAchievementsScreen();
    EXPECT_TRUE(log.Contains("Achievements screen: 2 of 3 unlocked"));
}

TEST_F(DesktopAchievementsClientTest, ADamagedStoreIsKeptAsideAndBrokenDescriptionsNameTheirFile) {
    struct Case {
        const char* name;
        const char* store;        // null: none
        const char* descriptions; // the descriptions file's text
        const char* logged;
        bool aside;
        std::size_t listed;
    };
    const Case cases[] = {
        {"not JSON", "{{{", kDescriptions, "is unreadable", true, 3},
        {"a wrong kind", R"({"Achievements": {"first_night": {"Revealed": 1, "Unlocked": true, "Steps": 0}}})",
         kDescriptions, "is unreadable", true, 3},
        {"descriptions not JSON", nullptr, "[", "broken.json are malformed", false, 0},
        {"a description without an id", nullptr, R"({"Achievements": [{"Locked": "x"}]})", "broken.json are malformed",
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_ / "data");
        std::filesystem::create_directories(folder_ / "data");
        if (c.store) Write("data/achievements.json", c.store);
        Write("broken.json", c.descriptions);
        auto client = Open("broken.json");
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(std::filesystem::exists(folder_ / "data" / "achievements.json.unreadable"), c.aside);
        EXPECT_FALSE(client->Progress("first_night").unlocked);
        std::vector<AchievementDescription> listed{{}};
        client->LoadDescriptions([&](std::vector<AchievementDescription> d) { listed = std::move(d); });
        EXPECT_EQ(listed.size(), c.listed);
        if (c.listed > 0) {
            // The store works again after the damaged file went aside.
            EXPECT_TRUE(Answer([&](auto done) { client->Unlock("first_night", done); }));
            EXPECT_TRUE(Open("broken.json")->Progress("first_night").unlocked);
        }
    }
}

TEST_F(DesktopAchievementsClientTest, StepsAreTheSumOfAcceptedIncrementsAndUnlocksNeverRevert) {
    const std::vector<std::string> ids = {"first_night", "hundred_kills", "hidden_cellar", "no_such"};
    std::mt19937 random(20270102);
    auto client = Open();
    std::map<std::string, std::int64_t> sums;
    std::map<std::string, bool> unlocked;
    for (int step = 0; step < 400; ++step) {
        const std::string& id = ids[random() % ids.size()];
        switch (random() % 5) {
        case 0:
            client->Unlock(id, [&](bool ok) { unlocked[id] = unlocked[id] || ok; });
            break;
        case 1:
            client->Reveal(id, [](bool) {});
            break;
        case 2:
        case 3: {
            const int steps = static_cast<int>(random() % 7) - 1;  // -1 to 5; zero and fewer are refused
            client->Increment(id, steps, [&, steps](bool ok) {
                if (ok) sums[id] += steps;
            });
            break;
        }
        default:
            client = Open();  // a restart
        }
        for (const std::string& each : ids) {
            const AchievementProgress p = client->Progress(each);
            ASSERT_EQ(p.steps, sums[each]) << each << " at step " << step;
            if (unlocked[each]) {
                ASSERT_TRUE(p.unlocked) << each << " reverted at step " << step;
            }
        }
    }
    EXPECT_FALSE(client->Progress("no_such").revealed);
}

}  // namespace
}  // namespace platform
