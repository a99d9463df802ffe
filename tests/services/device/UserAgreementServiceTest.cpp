// The terms-of-use gate: an acceptance is stored and passes every later
// start, a refusal fails and the retry waits again, and a run without a
// window takes the settings' answer for that run only.

#include <optional>

#include <nlohmann/json.hpp>

#include "services/device/UserAgreementService.h"
#include "services/device/UserAgreementSettings.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

// Adds nothing to the gate fixture; it only gives these tests a suite name of their own.
class UserAgreementServiceTest : public GateTest {};

struct AgreementCase {
    const char* name;
    std::optional<bool> before;  // an answer given before Initialize
    std::optional<bool> during;  // an answer given while it waits
    bool completes;
    bool result;
    ServiceState state;
    const char* stored;
};

TEST_F(UserAgreementServiceTest, AnswersBeforeAndDuringTheWait) {
    // The two answers given early are not alike: an acceptance lets Initialize finish, while a
    // refusal is stored but leaves the gate waiting for another answer.
    const AgreementCase cases[] = {
        {"first start, agree", std::nullopt, true, true, true, ServiceState::Success, R"({"agreed":true})"},
        {"first start, decline", std::nullopt, false, true, false, ServiceState::Failed, R"({"agreed":false})"},
        {"acceptance before Initialize counts", true, std::nullopt, true, true, ServiceState::Success,
         R"({"agreed":true})"},
        {"refusal before Initialize does not", false, std::nullopt, false, false, ServiceState::Initialization,
         R"({"agreed":false})"},
        {"no answer yet", std::nullopt, std::nullopt, false, false, ServiceState::Initialization, "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before Start, or the acceptance stored by the first case would let the later
        // ones pass without an answer.
        platform::PlayerPrefs::DeleteAll();
        Start(kAgreementEntry);
        auto& gate = Get<UserAgreementService>();
        std::vector<bool> answers;
        // Connected before any answer is given, so that the early ones are heard too.
        auto heard = gate.AddOnAnswered([&](bool agreed) { answers.push_back(agreed); });
        if (c.before) gate.SetAgreed(*c.before);
        auto init = gate.Initialize();
        // Lets the wait run for some frames first, so the answer below reaches a gate that is
        // really waiting.
        Frames(3);
        if (c.during) gate.SetAgreed(*c.during);
        Frames(2);
        EXPECT_EQ(init.IsCompleted(), c.completes);
        if (init.IsCompleted()) {
            EXPECT_EQ(init.Result(), c.result);
        }
        EXPECT_EQ(gate.State(), c.state);
        EXPECT_EQ(Stored(UserAgreementState::kKey), c.stored);
        // Each answer must be heard exactly once and in order, whether or not it ends the wait.
        std::vector<bool> expected;
        if (c.before) expected.push_back(*c.before);
        if (c.during) expected.push_back(*c.during);
        EXPECT_EQ(answers, expected);
    }
}

TEST_F(UserAgreementServiceTest, AnAcceptancePassesTheNextStartAndARefusalWaitsAgain) {
    Start(kAgreementEntry);
    auto first = Get<UserAgreementService>().Initialize();
    Get<UserAgreementService>().SetAgreed(false);
    Frame();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    // The manager's retry starts from the stored refusal and waits for a new answer.
    auto retry = Get<UserAgreementService>().Initialize();
    Frames(5);
    EXPECT_FALSE(retry.IsCompleted());
    EXPECT_EQ(Get<UserAgreementService>().State(), ServiceState::Initialization);
    Get<UserAgreementService>().SetAgreed(true);
    Frame();
    ASSERT_TRUE(retry.IsCompleted());
    EXPECT_TRUE(retry.Result());

    // A new manager over the same stored records stands for the next start of the game. No frame
    // runs before the check, so the stored acceptance must pass inside Initialize itself.
    Start(kAgreementEntry);
    auto next = Get<UserAgreementService>().Initialize();
    ASSERT_TRUE(next.IsCompleted()) << "a stored acceptance passes at once";
    EXPECT_EQ(Get<UserAgreementService>().State(), ServiceState::Success);
    EXPECT_EQ(*Get<UserAgreementService>().AgreementLink(), "https://hollowfield.example.org/terms");
}

TEST_F(UserAgreementServiceTest, WithoutAWindowTheSettingsAnswerForThatRunOnly) {
    // Stays in force to the end of the test and so covers both starts below.
    platform::ScopedPromptAvailability noWindow(false);
    Start(kAgreementEntry);
    auto init = Get<UserAgreementService>().Initialize();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    // Nothing is written, because the answer came from the settings and not from a player. A
    // stored record would let every later start pass unasked.
    EXPECT_EQ(Stored(UserAgreementState::kKey), "<none>") << "a later run in a window still asks";

    // With the windowless answer cleared the gate holds, and says so once.
    Start(R"({"ServiceTypeName": "Services.Device.UserAgreementService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.UserAgreementSettings", "AgreementLink": "", "AgreeWithoutWindow": false}]})");
    auto held = Get<UserAgreementService>().Initialize();
    // Ten frames of waiting must leave a single message, so the gate does not log on every frame.
    Frames(10);
    EXPECT_FALSE(held.IsCompleted());
    EXPECT_EQ(CountLog("[UserAgreementService] The start-up waits for the player to accept the terms of use"), 1);
}

TEST_F(UserAgreementServiceTest, BadStoredRecordsAndSettings) {
    // Three ways to be unreadable: no JSON at all, a string where a boolean belongs, and an array
    // where an object belongs.
    for (const char* text : {"not json", R"({"agreed": "yes"})", "[true]"}) {
        SCOPED_TRACE(text);
        platform::PlayerPrefs::SetString(UserAgreementState::kKey, text);
        Start(kAgreementEntry);
        // A damaged record counts as not agreed, so it can never stand in for an acceptance.
        EXPECT_FALSE(Get<UserAgreementService>().StoredState().agreed);
        // The raw text is kept under a second key, the usual one with "_Unreadable" added, so it
        // is not lost when a new answer is stored.
        EXPECT_EQ(Stored(std::string(UserAgreementState::kKey) + "_Unreadable"), text);
    }

    std::string error;
    // Only web addresses are accepted as the link. Any other scheme gives no settings object, and
    // the reason is returned through the error text.
    EXPECT_EQ(UserAgreementSettings::Read(nlohmann::json{{"AgreementLink", "file:///etc/passwd"}}, error), nullptr);
    EXPECT_NE(error.find("http or https"), std::string::npos);

    ServiceSettings bare;
    UserAgreementService service;
    std::vector<SettingsError> errors;
    // The check works on a service that no manager has built, and it reports what is lacking
    // through the list as well as by its result.
    EXPECT_FALSE(service.IsEnoughSettings(bare, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message, "Add UserAgreementSettings to settings");
}

} // namespace
} // namespace services::testing
