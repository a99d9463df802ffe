// The daily quests' row on the developer canvas of the shipped home: a
// developer's run types a command and runs it; a player's run has no row.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameCore.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestDeveloperRow.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/game/ShippedHome.h"

namespace gametest {
namespace {

class DailyQuestRowHome : public ShippedHome {
protected:
    // mode_ is set during construction, before SetUp runs, so the developer flag is already in
    // place when ShippedHome::SetUp starts the home.
    explicit DailyQuestRowHome(bool developer = true) : mode_(developer) {}
    // Works through the row's own widgets: the text goes in first because the click handler runs
    // inside Invoke. It dereferences row, so a test has to assert that row is not null before
    // calling it.
    void Run(const std::string& command) {
        row->input.Get()->SetText(command);
        row->button.Get()->onClick.Invoke();
    }
    void SetUp() override {
        ShippedHome::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // searches would run over a home that did not start.
        if (HasFatalFailure()) return;
        row = platform::FindObjectOfType<game::DailyQuestDeveloperRow>(true);
        daily = platform::FindObjectOfType<game::DailyQuestController>(true);
    }

    game::ScopedDeveloperMode mode_;
    game::DailyQuestDeveloperRow* row = nullptr;
    game::DailyQuestController* daily = nullptr;
};

TEST_F(DailyQuestRowHome, ADevelopersRunTypesACommandAndRunsIt) {
    ASSERT_NE(row, nullptr);
    ASSERT_NE(daily, nullptr);
    game::GameCore::Instance()->FindManager<game::QuestManager>()->SkipQuest(2);  // the start quest
    Run("Force Refresh");
    EXPECT_EQ(daily->DailyQuestEntities().size(), 4u) << "the first day's set";
    Run("First Available Collect Quest");
    EXPECT_EQ(daily->Points(), 20) << "the quest done at once";
    // An unknown command has to leave a warning and change nothing, so the 20 points from the
    // collect quest still stand afterwards.
    Run("Grant Everything");
    EXPECT_TRUE(game_->log.Contains("\"Grant Everything\" is not a daily quest command here", platform::LogLevel::Warning));
    EXPECT_EQ(daily->Points(), 20);
}

class DailyQuestRowPlayer : public DailyQuestRowHome {
protected:
    DailyQuestRowPlayer() : DailyQuestRowHome(false) {}
};

TEST_F(DailyQuestRowPlayer, APlayersRunHasNoRow) {
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(platform::GameObject::Find("DailyQuestCommandsRun"), nullptr);
}

} // namespace
} // namespace gametest
