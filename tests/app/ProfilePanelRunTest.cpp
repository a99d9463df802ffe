// The home's profile panel in a headless run of the shipped game: a fresh
// game shows "Survivor_" and the six-digit number, a typed name of letters
// and digits shows with the number, a refused one shows why, and the
// achievements are listed in the log at start.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/GameRun.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/profile/PlayerNameInputView.h"
#include "services/device/PlayerNameComponent.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

TEST(ProfilePanelRun, AFreshGameShowsTheNumberAndTypedNamesFollowTheRules) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::SceneOptions("HomeLocation");
    options.frames = 40;
    struct Step {
        const char* typed;  // null: only read what the field shows
        std::string shown;  // "#" stands for the number
    };
    const Step steps[] = {
        {nullptr, "Survivor_#"},
        {"Rook7", "Rook7_#"},
        {"Ann Lee", ui::PlayerNameInputView::kNotLettersOrDigits},
        {"Abcdefghijklm", ui::PlayerNameInputView::kTooLong},
        {"Ёжик", "Ёжик_#"},
    };
    std::size_t next = 0;
    std::vector<std::string> seen;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  if (next >= std::size(steps) || platform::SceneManager::GetActiveScene().name != "HomeLocation")
                      return;
                  auto views = platform::FindObjectsOfType<ui::PlayerNameInputView>(false);
                  if (views.size() != 1 || !views[0]->inputField.Get()) return;
                  platform::InputField& field = *views[0]->inputField.Get();
                  const Step& step = steps[next++];
                  if (step.typed) {
                      field.ActivateInputField();
                      field.SetText(step.typed);
                      field.DeactivateInputField();
                  }
                  std::string expected = step.shown;
                  if (auto at = expected.find('#'); at != std::string::npos)
                      expected.replace(at, 1, services::PlayerNameComponent::GetPlayerId());
                  EXPECT_EQ(field.GetText(), expected) << (step.typed ? step.typed : "a fresh game");
                  seen.push_back(field.GetText());
              }),
              0);
    ASSERT_EQ(next, std::size(steps)) << "the profile panel never showed";
    EXPECT_TRUE(std::regex_match(seen[0], std::regex("Survivor_[1-9][0-9]{5}"))) << seen[0];
    EXPECT_TRUE(log.Contains("Achievement descriptions: 8"));
    EXPECT_TRUE(log.Contains("id: first_night"));
}

}  // namespace
