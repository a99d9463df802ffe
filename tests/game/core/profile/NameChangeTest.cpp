// The player's display name on the shipped game: the first name made up and
// saved once, the rules a new name must pass, the cooldown that follows a
// change (also across a kill of the process), bad name constants, and the
// home screen's name popup driven through its buttons and field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/events/NameChangeResultEvent.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/popups/NameChangeView.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// Saves are counted by this log text, so a change to the logged wording makes the count in the
// fresh game test fail.
constexpr const char* kSavedLine = "[NameChange] The name record is saved";

// Counts the entries that contain the text; an entry holding it twice still adds one.
int Count(const platform::MemoryLogSink& log, const std::string& text) {
    int count = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) ++count;
    return count;
}

// The record's storage key is the full name of its type, so renaming that type also changes where
// saved names are looked up. The raw text is returned unparsed.
std::string StoredRecord() {
    return platform::PlayerPrefs::GetString(platform::TypeOf<game::NameChangeRecord>().fullName);
}

// The bus's name change results, in order.
class ResultTrail final : public platform::Object {
public:
    explicit ResultTrail(framework::EventManager& bus) : bus_(bus) {
        bus.Subscribe<game::NameChangeResultEvent>(this, &ResultTrail::OnResult);
    }
    // The bus is held by reference and has this object as a subscriber, so the trail must be
    // destroyed while the bus still exists.
    ~ResultTrail() override { bus_.Unsubscribe<game::NameChangeResultEvent>(this, &ResultTrail::OnResult); }
    std::vector<bool> seen;

private:
    void OnResult(const game::NameChangeResultEvent& e) { seen.push_back(e.Success); }
    framework::EventManager& bus_;
};

// Boots the game on a temporary folder when a test asks for it, not in SetUp; the kill test needs
// that, as a child process must use the folder first. The controller and model pointers do not own
// their objects and are valid while the booted game lives.
class NameChange : public ::testing::Test {
protected:
    void Boot() {
        game_ = std::make_unique<BootedGame>(data.Path());
        ASSERT_TRUE(game_->StartUp(true));
        controller = Only<game::NameChangeController>();
        ASSERT_NE(controller, nullptr) << "one name controller on the boot scene";
        model = controller->GetModel();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(game::GameCore::Instance(), nullptr);
        // Comes last because the trail subscribes to the bus of the running game core.
        results = std::make_unique<ResultTrail>(*game::GameCore::Instance()->Bus());
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, so the game would go before the
        // trail. Resetting the trail here lets it unsubscribe while the bus is still there.
        results.reset();
        // The game is null when a test stopped before Boot, as the kill test does if its child
        // fails.
        if (game_ && !errorsExpected) ExpectNoErrors(game_->log);
    }
    bool errorsExpected = false;
    BootedGame& Game() { return *game_; }

    platform::testing::TemporaryFolder data;
    game::NameChangeController* controller = nullptr;
    game::NameChangeModel* model = nullptr;
    std::unique_ptr<ResultTrail> results;

private:
    std::unique_ptr<BootedGame> game_;
};

TEST_F(NameChange, AFreshGameNamesTheSurvivorOnceAndSavesIt) {
    Boot();
    const std::string name = controller->GetName();
    // Eight letters of "Survivor" and six digits make 14. The digits run from 100000 to 999997, as
    // the upper bound is exclusive.
    ASSERT_EQ(name.size(), 14u) << name;
    EXPECT_EQ(name.substr(0, 8), "Survivor");
    const int digits = std::stoi(name.substr(8));
    EXPECT_GE(digits, 100000);
    EXPECT_LT(digits, 999998);
    EXPECT_NE(StoredRecord().find(name), std::string::npos) << "saved with the first read: " << StoredRecord();

    // A new record with a fixed draw: saved by the first read, not by the second.
    model->InjectData({});
    model->Draw = [](int, int) { return 123456; };
    // Taken after the boot, whose own first read has already logged a save. Two reads of the new
    // record may add just one more.
    const int before = Count(Game().log, kSavedLine);
    EXPECT_EQ(controller->GetName(), "Survivor123456");
    EXPECT_EQ(controller->GetName(), "Survivor123456");
    EXPECT_EQ(Count(Game().log, kSavedLine), before + 1);
    // A stored name, even an empty one, is kept.
    model->SetPlayerName("");
    EXPECT_EQ(controller->GetName(), "");
}

TEST_F(NameChange, TheRulesOfANewName) {
    Boot();
    // The table below is written for these two limits; if the shipped constants change, the test
    // stops here instead of failing row by row.
    ASSERT_EQ(model->Limits().MinLength, 3);
    ASSERT_EQ(model->Limits().MaxLength, 16);
    model->SetPlayerName("Current_1");
    // Length is counted in UTF-16 units. Sixteen Cyrillic letters pass although they take 32
    // bytes, and 𠀀 counts as two: after 14 letters it makes 16 and passes, after 15 it makes 17
    // and fails. The emoji row fails for its character, as "ab𠀀" has the same length and passes.
    // The current name is refused by an exact comparison, so "current_1" is accepted.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"Jo Doe", false},          {"Jo,Doe", false},          {"Jo-Doe", false},
        {"JoDoe!", false},          {"Иван_Петров", true},      {"Σοφία", true},
        {"Player2027", true},       {"under_score", true},      {"Current_1", false},
        {"current_1", true},        {"abc", true},              {"ab", false},
        {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false}, {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", true},
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", false},
        {"", false},                {"tab\there", false},       {"名前です", true},
        {"ab😀", false},            {"ab𠀀", true},              {"abcdefghijklmn𠀀", true},
        {"abcdefghijklmno𠀀", false},
    };
    for (const auto& c : cases) EXPECT_EQ(controller->IsValidName(c.name), c.valid) << c.name;
}

TEST_F(NameChange, AChangePublishesItsResultAndStartsTheCooldown) {
    Boot();
    // These frames run before the handlers are connected, so the lists record just what happens
    // from here on.
    Game().Engine().StepFrames(2);
    ASSERT_TRUE(controller->CanChangeName()) << "no cooldown in a fresh game";
    std::vector<bool> permits;
    platform::Connection heard = controller->CanChangeNameChanged.Connect([&](bool can) { permits.push_back(can); });
    std::vector<std::string> names;
    platform::Connection named = controller->NameChanged.Connect([&](const std::string& n) { names.push_back(n); });

    controller->TryChangeName("Bad name");
    controller->TryChangeName("Ranger");
    // A refused name also publishes a result, false, but does not raise NameChanged, as the next
    // check shows.
    EXPECT_EQ(results->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(names, std::vector<std::string>{"Ranger"});
    EXPECT_EQ(controller->GetName(), "Ranger");
    EXPECT_FALSE(controller->CanChangeName());
    const std::int64_t remaining = controller->GetCooldownRemaining().Ticks();
    // The cooldown is 86400 seconds, one day. The lower bound leaves one second for the time that
    // passes between the change and this read.
    EXPECT_GT(remaining, 86399 * platform::TimeSpan::TicksPerSecond);
    EXPECT_LE(remaining, 86400 * platform::TimeSpan::TicksPerSecond);
    controller->TryChangeName("Wanderer");
    EXPECT_EQ(results->seen.back(), true) << "the rules do not include the cooldown; the popup keeps it";
    model->SetPlayerName("Ranger");

    Game().Engine().StepFrames(1);
    // Two accepted changes came before this frame, yet the handler hears a single false: the
    // signal reports a change of permission, not each rename.
    EXPECT_EQ(permits, std::vector<bool>{false});
    // The first frame after the end time lets the player change again.
    model->SetCooldownEnd(services::TimeService::UtcNow().AddTicks(-1));
    // The end time now lies one tick in the past, so one frame is enough to notice it without
    // waiting a day.
    Game().Engine().StepFrames(1);
    EXPECT_EQ(permits, (std::vector<bool>{false, true}));
}

// The phone ends the game with SIGKILL right after a change: the cooldown was
// written with the name, so the next start still refuses a second change.
TEST_F(NameChange, AKillAfterAChangeKeepsTheCooldown) {
    // The child boots its own game on the same folder. It reports trouble through distinct exit
    // codes, 3 for a failed start and 4 for a missing controller, because the parent cannot see
    // test assertions made in another process. The kill arrives while the game object is alive, so
    // no destructor gets a chance to save.
    const KilledChild child = RunChildAndKill([this](int reportFd) {
        BootedGame game(data.Path());
        if (!game.StartUp(true)) _exit(3);
        game::NameChangeController* named = Only<game::NameChangeController>();
        if (!named) _exit(4);
        named->TryChangeName("Nomad");
        ReportAndAwaitKill(reportFd, named->GetName() == "Nomad" ? 'N' : 'X');
    });
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(child.report, 'N');
    // Booted after the child is dead, so what is read here is what the child had already written
    // to the folder.
    Boot();
    EXPECT_EQ(controller->GetName(), "Nomad");
    EXPECT_FALSE(controller->CanChangeName());
    // The bound leaves 400 seconds for the kill and the second start.
    EXPECT_GT(controller->GetCooldownRemaining().Ticks(), 86000 * platform::TimeSpan::TicksPerSecond);
}

TEST_F(NameChange, MissingOrMalformedConstantsReadZeroAndRefuseEveryName) {
    Boot();
    // Tells TearDown to accept logged errors, as the cases below provoke them.
    errorsExpected = true;
    struct Case {
        std::vector<game::ConstantConfig> rows;
        std::vector<std::string> logged;
    };
    // An absent or unreadable constant reads as 0. With a maximum of 0, the six letters of
    // "Ranger" are too long in both cases, even though the second one still supplies a minimum of
    // 3.
    const Case cases[] = {
        {{}, {"MinPlayerNameLength is missing", "MaxPlayerNameLength is missing", "PlayerNameChangeCooldown is missing"}},
        {{{"MinPlayerNameLength", "3"}, {"MaxPlayerNameLength", "sixteen"}, {"PlayerNameChangeCooldown", "86400"}},
         {"MaxPlayerNameLength is unreadable"}},
    };
    for (const Case& c : cases) {
        game::ConstantsModel constants;
        constants.InjectBalance(c.rows);
        constants.Initialize();
        platform::MemoryLogSink log;
        {
            // Captures the messages of this block alone and ends before they are counted; the sink
            // is declared outside, so it outlives the capture.
            platform::ScopedLogSink capture(log, true);
            model->ReadLimits(&constants);
            EXPECT_FALSE(controller->IsValidName("Ranger"));
            controller->TryChangeName("Ranger");
        }
        EXPECT_EQ(model->Limits().MaxLength, 0);
        // Exactly one line each: the constants are reported when the limits are read, and the name
        // checks that follow do not repeat it.
        for (const std::string& line : c.logged) EXPECT_EQ(Count(log, line), 1) << line;
        EXPECT_EQ(results->seen.back(), false);
    }
    EXPECT_NE(controller->GetName(), "Ranger");
}

// The popup on the home screen, driven through its field and buttons.
TEST_F(NameChange, ThePopupRenamesOnceThenShowsTheCooldown) {
    Boot();
    ASSERT_TRUE(EnterHome(Game()));
    game::hud::NameChangeView* view = Only<game::hud::NameChangeView>();
    ASSERT_NE(view, nullptr) << "one name popup on the home HUD";
    platform::InputField* field = view->inputField.Get();
    platform::Button* submit = view->submitButton.Get();
    ASSERT_TRUE(field && submit && view->cooldownTimer.Get());
    // The lambdas read the widgets anew at each call, so the same question can be asked after
    // every step.
    const auto panelShown = [view] { return view->targetObject.Get()->ActiveSelf(); };
    const auto textColor = [field] { return field->textComponent.Get()->GetColor(); };
    const auto cooldownShown = [view] { return view->cooldownTimer.Get()->GetGameObject().ActiveSelf(); };
    EXPECT_FALSE(panelShown());

    view->OpenWindow();
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(field->GetText(), controller->GetName());
    EXPECT_TRUE(submit->interactable);
    EXPECT_FALSE(cooldownShown());

    // The space makes this name invalid, whatever its length.
    field->SetText("two words");
    submit->onClick.Invoke();
    EXPECT_TRUE(panelShown()) << "a refused name keeps the popup open";
    EXPECT_EQ(textColor(), view->errorColor);
    field->SetText("Scavenger");
    submit->onClick.Invoke();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(controller->GetName(), "Scavenger");
    // The accepted name also has to undo the error colour left by the refused one.
    EXPECT_EQ(textColor(), view->normalColor);
    // Lets a frame run with the new cooldown before the popup is opened again.
    Game().Engine().StepFrames(1);

    // During the cooldown: the current name in a disabled field, the label counting.
    view->OpenWindow();
    EXPECT_EQ(field->GetText(), "Scavenger");
    EXPECT_FALSE(field->interactable);
    EXPECT_FALSE(submit->interactable);
    EXPECT_TRUE(cooldownShown());
    const platform::Text* label = view->cooldownTimer.Get()->GetGameObject().GetComponent<platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->GetText().empty()) << "the label shows the time left";
    controller->BeginEdit();
    EXPECT_TRUE(view->hiddenWhileEditing.Get()->ActiveSelf()) << "no editing during the cooldown";

    // The first frame after the end time enables them again.
    model->SetCooldownEnd(services::TimeService::UtcNow().AddTicks(-1));
    Game().Engine().StepFrames(1);
    // The popup has stayed open since the cooldown checks, so it must enable its widgets by
    // itself, without being reopened.
    EXPECT_TRUE(field->interactable);
    EXPECT_TRUE(submit->interactable);
    EXPECT_FALSE(cooldownShown());
    controller->BeginEdit();
    EXPECT_FALSE(view->hiddenWhileEditing.Get()->ActiveSelf());
    // Ending the edit brings the hidden object back even when the text is refused: "x" has one
    // character and the minimum is 3. The popup stays open until its close button is pressed.
    field->onEndEdit.Invoke("x");
    EXPECT_TRUE(view->hiddenWhileEditing.Get()->ActiveSelf());
    EXPECT_EQ(textColor(), view->errorColor) << "too short";
    view->closeButton.Get()->onClick.Invoke();
    EXPECT_FALSE(panelShown());
}

}  // namespace
}  // namespace gametest
