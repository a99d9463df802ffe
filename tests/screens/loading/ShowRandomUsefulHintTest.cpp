// The useful hint of the shipped loading screen: a scene change shows one of
// the shipped hints; with three hints each show picks 1, 2 or 3 anew; with no
// hint in the tables the label keeps its text and the gap is reported once.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/scenes/SceneLoadingUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Text.h"
#include "screens/loading/ShowRandomUsefulHint.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

class UsefulHint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReachHome(run));
        hint = Only<game::loading::ShowRandomUsefulHint>();
        ASSERT_NE(hint, nullptr) << "the boot scene's loading screen carries one hint";
        screen = Only<game::SceneLoadingUIController>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { ExpectNoErrors(run.log); }

    platform::GameObject& HintObject() { return hint->GetGameObject(); }
    std::string Shown() { return HintObject().GetComponent<platform::Text>()->GetText(); }
    // Shows the loading screen's view without a load, then the hint `times` times.
    template <class F>
    void ShowHint(int times, F&& afterEach) {
        platform::GameObject* view = screen->targetObject.Get();
        view->SetActive(true);
        for (int i = 0; i < times; ++i) {
            HintObject().SetActive(false);
            HintObject().SetActive(true);
            afterEach();
        }
        view->SetActive(false);
    }
    // Puts `tables` in the shipped tables' place for the rest of the test.
    void UseTables(const char* tables) {
        shipped = platform::LocalizationDatabase::Current();
        shipped->Unbind();
        replacement = platform::LocalizationDatabase::FromJson(tables);
        replacement.Bind();
    }
    void RestoreTables() {
        replacement.Unbind();
        shipped->Bind();
    }

    platform::testing::TemporaryFolder data;
    BootedGame run{data.Path()};
    game::loading::ShowRandomUsefulHint* hint = nullptr;
    game::SceneLoadingUIController* screen = nullptr;
    platform::LocalizationDatabase* shipped = nullptr;
    platform::LocalizationDatabase replacement;
};

TEST_F(UsefulHint, ASceneChangeShowsOneOfTheShippedHints) {
    const auto terms = platform::LocalizationManager::GetTermsList("UsefulHints");
    ASSERT_EQ(terms.size(), 5u);
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("HomeLocation"));
    ASSERT_TRUE(run.Engine().RunUntil([&] { return HintObject().ActiveInHierarchy(); }, 120))
        << "the loading screen shows the hint";
    const std::string term = hint->ChosenTerm();
    ASSERT_EQ(term.rfind("UsefulHints/Hint_", 0), 0u) << term;
    const int n = std::stoi(term.substr(17));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 5);
    EXPECT_EQ(Shown(), platform::LocalizationManager::GetTranslation(term)) << "the label shows the hint's text";
    EXPECT_NE(Shown(), term);
    ASSERT_TRUE(run.Engine().RunUntil([&] { return !HintObject().ActiveInHierarchy(); }, 300));
}

TEST_F(UsefulHint, ThreeHintsArePickedOneToThreeAnewAtEachShow) {
    UseTables(R"({"languages": [{"name": "English", "code": "en", "enabled": true}],
                  "terms": {"UsefulHints/Hint_1": ["One"], "UsefulHints/Hint_2": ["Two"],
                            "UsefulHints/Hint_3": ["Three"], "Other/Hint_4": ["Not a hint"]}})");
    // Sixty shows miss one of three hints with a chance of about 1e-10.
    platform::Random::InitState(5);
    std::set<std::string> picked;
    ShowHint(60, [&] {
        picked.insert(hint->ChosenTerm());
        EXPECT_EQ(Shown(), platform::LocalizationManager::GetTranslation(hint->ChosenTerm()));
    });
    RestoreTables();
    EXPECT_EQ(picked, (std::set<std::string>{"UsefulHints/Hint_1", "UsefulHints/Hint_2", "UsefulHints/Hint_3"}));
    EXPECT_EQ(platform::Random::Value(), platform::RandomSource(5).Value())
        << "the hints leave the game's seeded draws as they were";
}

TEST_F(UsefulHint, WithoutHintsTheLabelKeepsItsTextAndTheGapIsReportedOnce) {
    UseTables(R"({"languages": [{"name": "English", "code": "en", "enabled": true}],
                  "terms": {"Other/Hint_1": ["Not a hint"]}})");
    // A label no hint was set on yet (the start's load gave it one).
    HintObject().GetComponent<platform::Localize>()->SetTerm("");
    HintObject().GetComponent<platform::Text>()->SetText("Tips");
    const std::string before = hint->ChosenTerm();
    run.log.Clear();
    ShowHint(3, [&] { EXPECT_EQ(Shown(), "Tips"); });
    RestoreTables();
    int reports = 0;
    for (const auto& entry : run.log.Entries())
        if (entry.message.find("no \"UsefulHints\" terms") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(hint->ChosenTerm(), before) << "nothing was picked";
}

}  // namespace
}  // namespace gametest
