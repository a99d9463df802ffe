// The developer canvas of the shipped home location: shown only in a
// developer's run, one row per cheat kind doing what its kind says, and
// random presses that change the currencies by exactly what was accepted,
// an ad request row that reaches the ad show controller, and a time-of-day
// slider that sets the day and follows it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/developer/CheatPanel.h"
#include "game/core/developer/DeveloperCanvas.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/developer/ExceptionPopup.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/daynight/TimeOfDaySlider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "game/map/travel/TravelEvents.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "game/progression/battlepass/BattlePassDebugButton.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"

namespace coretest {
namespace {

using game::CheatType;

// Every currency change heard on the bus: "<name> <change> <source>".
class Changes : public platform::Object {
    HF_TYPE_BODY(Changes)
public:
    std::vector<std::string> heard;
    void On(const game::ICurrencyChangeEvent& e) {
        heard.push_back(e.Name() + " " + std::to_string(e.Change()) + " " + e.Source());
    }
};
HF_TYPE(Changes, "Tests.Game.Developer.Changes", HF_BASES(platform::Object))

struct Progress {
    // The values a cheat can move, taken together so that two snapshots can be subtracted field by
    // field or compared whole.
    std::int32_t gold, reanimators, experience, level;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Boots the shipped home, finds its cheat rows by kind and listens for currency changes. Tests
// press a row as a user would and compare progress snapshots, the log or the heard changes.
class HomeCheats : public gametest::ShippedHome {
protected:
    // The mode is a member set during construction, so it is already in force when SetUp boots the
    // game.
    explicit HomeCheats(bool developer = true) : mode_(developer) {}

    void SetUp() override {
        ShippedHome::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the rows would be searched for in a game that did not start.
        if (HasFatalFailure()) return;
        for (game::CheatPanel* row : platform::FindObjectsOfType<game::CheatPanel>()) rows_[row->type] = row;
        Manager().Bus()->Subscribe<game::ICurrencyChangeEvent>(&changes_, &Changes::On);
    }

    static game::GameManager& Manager() { return *game::GameManager::Instance(); }
    static Progress Now() {
        auto& m = Manager();
        // The order must match the fields of Progress, which are filled by position.
        return {m.Currency().Gold(), m.Currency().ReanimatorsCount(), m.Experience().Experience(), m.Experience().Level()};
    }
    // Types the text into the row's input, then presses its button.
    void Press(CheatType type, const std::string& text) {
        game::CheatPanel* row = rows_.at(type);
        row->input.Get()->SetText(text);
        // The click runs the cheat before it returns, so an error it throws reaches the test; the
        // checks of bad texts depend on this.
        row->button.Get()->onClick.Invoke();
    }
    bool Logged(const std::string& text) const { return game_->log.Contains(text); }

    game::ScopedDeveloperMode mode_;
    std::map<CheatType, game::CheatPanel*> rows_;
    Changes changes_;
};

TEST_F(HomeCheats, EveryKindHasItsRowAndDoesWhatItSays) {
    ASSERT_EQ(rows_.size(), 14u) << "a row per kind but None";
    for (const auto& [type, row] : rows_) EXPECT_EQ(row->label.Get()->GetText(), game::CheatTypeName(type));

    struct Case {
        CheatType type;
        const char* text;
        // The expected differences default to 0, so a row names only what it moves. They go by
        // position: {LvlUP, "", 0, 0, 0, 1} expects one level more and no gold or reanimators.
        int gold = 0, reanimators = 0, experience = 0, level = 0;
        const char* logged = nullptr;
    };
    const Case cases[] = {
        {CheatType::Gold, "500", 500},
        {CheatType::Reanimator, "3", 0, 3},
        {CheatType::Experience, "7", 0, 0, 7},
        {CheatType::LvlUP, "", 0, 0, 0, 1},
        {CheatType::Mail, "12"},
        {CheatType::EndCurrentBattlePass, "1"},
        {CheatType::ResetBattlePassConfigs, "1"},
        // The battle pass is there, with no season yet: nothing changes.
        {CheatType::AddBattlePassLevel, "2"},
        {CheatType::AddBattlePassExperience, "40"},
        {CheatType::AddBattlePassLevel, "many"},
    };
    for (const Case& c : cases) {
        // A snapshot around each press keeps the rows independent: the 500 gold of the first row
        // is already part of the second row's starting value.
        const Progress before = Now();
        Press(c.type, c.text);
        const Progress after = Now();
        EXPECT_EQ(after.gold - before.gold, c.gold) << game::CheatTypeName(c.type);
        EXPECT_EQ(after.reanimators - before.reanimators, c.reanimators) << game::CheatTypeName(c.type);
        // For LvlUP the experience difference is left open; its level difference is still checked.
        if (c.type != CheatType::LvlUP) {
            EXPECT_EQ(after.experience - before.experience, c.experience);
        }
        EXPECT_EQ(after.level - before.level, c.level) << game::CheatTypeName(c.type);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.logged;
        }
    }
    EXPECT_FALSE(Logged("[Cheat] AddBattlePassLevel many")) << "a text that is no number asks for nothing";
    EXPECT_FALSE(Logged("no battle-pass controller"));

    const Progress before = Now();
    EXPECT_THROW(Press(CheatType::Gold, "abc"), platform::FormatError);
    EXPECT_THROW(Press(CheatType::Location, "Level02"), platform::NotImplementedError);
    // A new panel that was given no kind; Execute is called directly because no button was set up
    // for it.
    auto& none = platform::GameObject::Create("NoneRow").AddComponent<game::CheatPanel>();
    EXPECT_THROW(none.Execute(), platform::ArgumentError);
    EXPECT_EQ(Now(), before);
}

TEST_F(HomeCheats, TheOfferRowsReachTheOffersController) {
    // The root above the offer row is what a shown offer hides, so its active state tells whether
    // a press did that.
    platform::GameObject& panel = rows_.at(CheatType::ShowOffer)->GetTransform().Root().GetGameObject();
    ASSERT_NE(game::ExceptionPopup::Instance(), nullptr);
    const auto label = [] { return game::ExceptionPopup::Instance()->text.Get()->GetText(); };
    struct Case {
        CheatType type;
        const char* text;
        bool hidesPanel;
        const char* error;  // the error label after the press; null for none
    } cases[] = {
        {CheatType::ShowOffer, "999", false, "Offer Not Found"},
        {CheatType::ReloadOffer, "999", false, "Offer Not Found"},
        {CheatType::ReloadOffer, "1", false, nullptr},
        {CheatType::ReloadAllOffers, "", false, nullptr},
        {CheatType::ShowOffer, "1", true, nullptr},
        {CheatType::ShowAvailableOffer, "", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::CheatTypeName(c.type)) + " " + c.text);
        // Both are reset before each press, since the last press may have hidden the panel or left
        // an error. Without it the third row, which expects none, would still read the second
        // row's "Offer Not Found".
        panel.SetActive(true);
        game::ExceptionPopup::Instance()->text.Get()->SetText("");
        Press(c.type, c.text);
        EXPECT_EQ(panel.ActiveSelf(), !c.hidesPanel);
        EXPECT_EQ(label(), c.error ? c.error : "");
    }
    panel.SetActive(true);
    EXPECT_TRUE(Logged("[OffersController] Reset offers: not supported"));
    EXPECT_FALSE(Logged("no offers controller"));
    EXPECT_THROW(Press(CheatType::ShowOffer, "offer_7"), platform::FormatError) << "an offer id is a number";
}

TEST_F(HomeCheats, TheAdRequestRowShowsACoinsAdThroughTheAdShowController) {
    platform::GameObject* row = platform::GameObject::Find("AdRequestButton");
    ASSERT_NE(row, nullptr);
    row->GetComponent<platform::Button>()->onClick.Invoke();
    // The entry comes some frames later, so the log is polled within a bound of 600. The text
    // stops at the colon, which leaves the outcome of the ad open.
    EXPECT_TRUE(game_->Engine().RunUntil(
        [this] { return Logged("[AdDebugger] Ad 'RewardCoins' (source 'developer'): "); }, 600));
}

TEST_F(HomeCheats, RandomPressesChangeTheCurrenciesByExactlyWhatWasAccepted) {
    // The seed is fixed and the standard defines this generator's sequence, so each run makes the
    // same presses.
    std::mt19937 random(66);
    // Texts that must not count: no number, a number that is not positive, a number with a tail,
    // and 99999999999, which is beyond the 32-bit maximum of 2147483647.
    const std::vector<std::string> refused = {"", "abc", "-5", "0", "99999999999", "12x", " "};
    std::int64_t gold = 0, reanimators = 0;
    std::vector<std::string> expected;
    const Progress start = Now();
    changes_.heard.clear();
    for (int press = 0; press < 200; ++press) {
        const CheatType type = random() % 2 ? CheatType::Gold : CheatType::Reanimator;
        std::string text;
        int accepted = 0;
        if (random() % 3 == 0) {
            text = refused[random() % refused.size()];
        } else {
            // Runs from 1 to 1000, so 0 stays free to mean a refused text.
            accepted = static_cast<int>(random() % 1000) + 1;
            text = std::to_string(accepted);
        }
        try {
            Press(type, text);
        } catch (const platform::Error&) {
            // A refused text may throw or be ignored; both are fine as long as nothing changes. An
            // accepted amount that throws fails here.
            EXPECT_EQ(accepted, 0) << text;
        }
        if (accepted == 0) continue;
        (type == CheatType::Gold ? gold : reanimators) += accepted;
        // On the bus a reanimator goes by the name "Drone": 3 of them are heard as "Drone 3
        // Cheat".
        expected.push_back(std::string(type == CheatType::Gold ? "Gold " : "Drone ") + std::to_string(accepted) +
                           " Cheat");
    }
    const Progress end = Now();
    EXPECT_EQ(end.gold - start.gold, gold);
    EXPECT_EQ(end.reanimators - start.reanimators, reanimators);
    EXPECT_EQ(end.experience, start.experience);
    EXPECT_EQ(end.level, start.level);
    EXPECT_EQ(changes_.heard, expected) << "each accepted press once, with the source \"Cheat\", and nothing else";
}

TEST_F(HomeCheats, TheBattlePassRowsAddLevelsAndExperienceToTheRunningSeason) {
    // A level and an entered location come first: with them a season is running, while the test of
    // all kinds has none.
    Manager().Experience().SetLevel(3, true);
    Manager().Bus()->Publish(game::PlayerEnterLocationEvent(game::Difficulty::None, game::LocationsId("Forest")));
    game::BattlePassController* pass = platform::FindObjectOfType<game::BattlePassController>();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->Current(), nullptr);
    Press(CheatType::AddBattlePassLevel, "2");
    Press(CheatType::AddBattlePassExperience, "40");
    // Two added levels give 3, so the season began at level 1, and 40 experience is not enough for
    // another level.
    EXPECT_EQ(pass->Current()->Level(), 3);
    EXPECT_EQ(pass->Current()->Experience(), 40);

    // The canvas's battle pass buttons.
    std::map<std::string, game::BattlePassDebugButton*> buttons;
    for (auto* button : platform::FindObjectsOfType<game::BattlePassDebugButton>()) buttons[button->command] = button;
    ASSERT_EQ(buttons.size(), 3u);
    buttons.at("LevelUp")->button.Get()->onClick.Invoke();
    EXPECT_EQ(pass->Current()->Level(), 4);
    buttons.at("SetActivePremium")->button.Get()->onClick.Invoke();
    EXPECT_TRUE(pass->Current()->IsPremium());
    buttons.at("DebugCollectAll")->button.Get()->onClick.Invoke();
    EXPECT_TRUE(Logged("Collected BattlePass Reward Entity True"));
    EXPECT_EQ(pass->CountCollectable(pass->Current()), 0);
}

TEST_F(HomeCheats, TheTimeOfDaySliderSetsTheDayAndFollowsIt) {
    auto* control = gametest::Only<game::TimeOfDaySlider>();
    ASSERT_NE(control, nullptr) << "the developer canvas has the time-of-day row";
    auto* slider = control->GetGameObject().GetComponent<platform::Slider>();
    ASSERT_NE(slider, nullptr);
    platform::Text* clock = control->text.Get();
    ASSERT_NE(clock, nullptr);
    game::GameManagerTimeController& time = *Manager().TimeController();

    // Moving the slider sets the day fraction and shows the clock.
    for (const auto& [value, shown] : {std::pair{0.75f, "18:00"}, std::pair{0.5625f, "13:30"}}) {
        // The value is a fraction of 24 hours: 0.75 x 24 is 18:00 and 0.5625 x 24 is 13.5, or
        // 13:30. Both are exact in binary, so no rounding of the input can shift the minute.
        slider->SetValue(value);
        EXPECT_FLOAT_EQ(time.CurrentTimeOfDay(), value) << shown;
        EXPECT_EQ(clock->GetText(), shown);
        EXPECT_EQ(time.Clock().ToText(), shown);
    }
    // After a frame the slider shows the day as the game keeps it.
    time.SetCurrentTimeOfDay(0.25f);
    game_->Engine().StepFrames(1);
    EXPECT_NEAR(slider->Value(), time.CurrentTimeOfDay(), 1e-4f);
    // The day may move on during the frame, so the set value is compared more loosely: 0.01 of a
    // day is 14.4 minutes.
    EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);
    // A quarter of a day would be 06:00; the label keeps the text of the last move.
    EXPECT_EQ(clock->GetText(), "13:30") << "following the day does not count as a move";
}

class PlayerHome : public HomeCheats {
protected:
    PlayerHome() : HomeCheats(false) {}
};

// The rows, the canvas and the gold button are each looked for, so a leftover of one would show
// even with the others gone.
TEST_F(PlayerHome, APlayersRunHasNoCheatAtAll) {
    EXPECT_TRUE(rows_.empty());
    EXPECT_TRUE(platform::FindObjectsOfType<game::CheatPanel>(true).empty());
    EXPECT_TRUE(platform::FindObjectsOfType<game::DeveloperCanvas>(true).empty());
    EXPECT_EQ(platform::GameObject::Find("CheatGoldButton"), nullptr);
}

} // namespace
} // namespace coretest
