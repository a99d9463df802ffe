// The rate-the-game popup of the shipped game: the automatic popup's rules, a
// rating of four stars or more opening the shipped review link, fewer stars
// only reported, feedback and complaints sent through the mail link, and a
// saved record that cannot be read loading as a new one.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/map/popups/RateUsController.h"
#include "game/map/popups/RateUsEvents.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/BootedGame.h"
#include "services/core/ServicesManager.h"
#include "services/device/ReviewService.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/map/ScriptedReview.h"

namespace game {

// Tests the rating controller and its saved record without going through the popup's view. The
// fixture boots the game, fetches the controller with its model, and attaches this recorder to the
// game's event bus. Tests put the model into a state, call the controller, and then read the
// recorded events, the opened links, the log and the model. The model outlives a single case
// within a test, so the loops reset it before each call. Two tests restart the game on the same
// data folder; the fixture's pointers belong to the earlier run, so the controller is fetched
// again afterwards.
class RateUsRecorder : public platform::Behaviour {
    HF_TYPE_BODY(RateUsRecorder)
public:
    // Filled in publishing order. The star test clears stars and steps between its cases, while
    // complaints pile up over a test and are read by index.
    std::vector<std::int32_t> stars;
    std::vector<std::int32_t> steps;
    std::vector<RateUsClickSendInfoEvent> complaints;
    void OnRate(const RateUsClickEvent& e) { stars.push_back(e.Stars); }
    void OnStep(const TutorialStepEvent& e) { steps.push_back(e.Step); }
    void OnComplaint(const RateUsClickSendInfoEvent& e) { complaints.push_back(e); }
};
HF_TYPE(RateUsRecorder, "Tests.Game.Map.RateUsRecorder", HF_BASES(platform::Behaviour))

namespace {

// Where four or more stars lead as long as no scripted review has been installed.
constexpr const char* kReviewLink = "https://hollowfield.example.org/review";

// The shipped game booted to the home location.
class ShippedRateUs : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the lines below would reach for singletons of a game that did not boot.
        if (HasFatalFailure()) return;
        controller_ = framework::ArchitectureCore::Instance()->GetControllersManager()->Get<RateUsController>();
        ASSERT_NE(controller_, nullptr) << "the start scene places the rate controller";
        // The model holds the state the popup rules read, so tests write to it directly instead of
        // playing up to the situation they need.
        model_ = controller_->GetModel();
        ASSERT_NE(model_, nullptr);
        // The recorder is a component living in the booted game, so this pointer must not be used
        // after game_ is reset.
        recorder_ = &platform::GameObject::Create("Recorder").AddComponent<RateUsRecorder>();
        auto* bus = GameManager::Instance()->Bus();
        bus->Subscribe<RateUsClickEvent>(recorder_, &RateUsRecorder::OnRate);
        bus->Subscribe<TutorialStepEvent>(recorder_, &RateUsRecorder::OnStep);
        bus->Subscribe<RateUsClickSendInfoEvent>(recorder_, &RateUsRecorder::OnComplaint);
        // Counts openings through the controller's signal, so the tests need not look at a popup
        // view.
        opened_ = controller_->Opened.Connect([this] { ++openings_; });
        urlsBefore_ = platform::Application::OpenedURLs().size();
    }

    // The link list also holds what was opened before the test. With two links at SetUp and four
    // now, this returns the last two.
    std::vector<std::string> NewUrls() const {
        const auto& all = platform::Application::OpenedURLs();
        return {all.begin() + static_cast<std::ptrdiff_t>(urlsBefore_), all.end()};
    }

    RateUsController* controller_ = nullptr;
    RatePopupModel* model_ = nullptr;
    RateUsRecorder* recorder_ = nullptr;
    platform::Connection opened_;
    int openings_ = 0;
    std::size_t urlsBefore_ = 0;
};

TEST_F(ShippedRateUs, TheAutomaticPopupNeedsLevelSevenAHomeVisitAndNoRatingAndOpensOnceARun) {
    EXPECT_TRUE(model_->HomeVisited()) << "booting into the home location counts as a visit";
    const std::int64_t now = GameManagerTimeController::CurrentDateTime().Ticks();
    const std::int64_t day = RatePopupModel::kLocationInterval.Ticks();
    struct Case {
        const char* name;
        std::int32_t level;
        bool home, rated;
        std::int32_t shown;
        const char* location;
        bool isEvent;
        // Despite the name, this is the tick from which an ordinary location may show the popup
        // again, not the tick of the last showing.
        std::int64_t lastShow;
        bool opens;
    };
    // The rows vary a state that opens: level 7, home visited, not rated, not yet shown, at home.
    // Level 6 is one short. For Forest, a date equal to now is already due, while now plus a day
    // is still ahead; at home that same future date is ignored. An event location is refused even
    // with no date set.
    const Case cases[] = {
        {"home at level 7", 7, true, false, 0, "HomeLocation", false, 0, true},
        {"home at level 6", 6, true, false, 0, "HomeLocation", false, 0, false},
        {"not home yet", 7, false, false, 0, "HomeLocation", false, 0, false},
        {"already rated", 9, true, true, 0, "HomeLocation", false, 0, false},
        {"shown in this run", 9, true, false, 1, "HomeLocation", false, 0, false},
        {"home ignores the day's wait", 7, true, false, 0, "HomeLocation", false, now + day, true},
        {"an event location", 7, true, false, 0, "RaidersEvent", true, 0, false},
        {"an ordinary location once due", 7, true, false, 0, "Forest", false, now, true},
        {"an ordinary location within the day", 7, true, false, 0, "Forest", false, now + day, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An opening changes the shown count, the impressions and possibly the date, so the whole
        // state is written again for each row.
        GameManager::Instance()->Experience().SetLevel(c.level, false);
        model_->SetHomeVisited(c.home);
        model_->SetRateGame(c.rated);
        model_->SetShownCount(c.shown);
        model_->SetLastLocationShow(c.lastShow);
        model_->SetNumberImpressions(0);
        openings_ = 0;
        LocationsId id;
        id.Id = c.location;
        controller_->CheckAutomaticPopup(id, c.isEvent);
        EXPECT_EQ(openings_, c.opens ? 1 : 0);
        EXPECT_EQ(model_->NumberImpressions(), c.opens ? 1 : 0);
        EXPECT_EQ(model_->ShownCount(), c.shown + (c.opens ? 1 : 0));
        // Only an opening outside the home location moves the date. The home row that starts with
        // now plus a day must end with that same value.
        const bool atLocation = std::string(c.location) != "HomeLocation";
        // The comparison is exact to the tick, so it needs the game clock to read the same here as
        // during the call. No frame may be stepped in between.
        EXPECT_EQ(model_->LastLocationShow(),
                  c.opens && atLocation ? GameManagerTimeController::CurrentDateTime().Ticks() + day : c.lastShow);
        // The first opening has raised the shown count to 1, which refuses the second call, as in
        // the row that starts with 1.
        if (c.opens) {
            controller_->CheckAutomaticPopup(id, c.isEvent);
            EXPECT_EQ(openings_, 1) << "at most once a run";
        }
    }
}

TEST_F(ShippedRateUs, FourStarsOrMoreOpenTheShippedReviewLink) {
    struct Case {
        std::int32_t stars;
        bool opensReview;
    };
    // Three and four stand on either side of the limit, one and five at the ends of the scale.
    const Case cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // Starts each case unrated, so the check at the end of the loop is not decided by the case
        // before it.
        model_->SetRateGame(false);
        recorder_->stars.clear();
        recorder_->steps.clear();
        const std::size_t before = platform::Application::OpenedURLs().size();
        controller_->ClickRate(c.stars);
        // Lets a frame pass so that the review's answer is in before events, links and the rating
        // are read.
        game_->Engine().StepFrames(1);
        // The rating event and the tutorial step are published for low ratings too; the limit of
        // four decides about the link alone.
        EXPECT_EQ(recorder_->stars, std::vector<std::int32_t>{c.stars});
        const std::vector<std::int32_t> ratingStep{static_cast<std::int32_t>(TutorialStepId::RatingWindowInteraction)};
        EXPECT_EQ(recorder_->steps, ratingStep);
        const auto& urls = platform::Application::OpenedURLs();
        if (c.opensReview) {
            ASSERT_EQ(urls.size(), before + 1);
            EXPECT_EQ(urls.back(), kReviewLink);
        } else {
            EXPECT_EQ(urls.size(), before);
        }
        // The store page answers false: the game is asked about again later.
        EXPECT_FALSE(controller_->IsRated());
    }
}

// The rating is taken back in one case: when the review was shown and answered false. A failed
// request, a review that is not ready and a failed show leave the game marked as rated.
TEST_F(ShippedRateUs, AReviewThatFailsOrIsNotReadyKeepsTheRatingAndLogsTheFailure) {
    using services::PairResult;
    using services::ValueResult;
    struct Case {
        const char* name;
        // In order: whether the request succeeded, whether the review is ready, a text, and the
        // error text.
        PairResult<bool, std::string> request;
        ValueResult<bool> show;
        // How often the review must have been shown: 0 when the request failed or was not ready,
        // otherwise 1.
        int shows;
        bool rated;
        const char* error;  // the logged error's text, or none
    };
    // The row "not ready" is a successful request with a false answer: nothing is shown, nothing
    // is logged and the rating stays. In "request fails" the show is scripted to succeed, yet the
    // count of 0 proves it is not reached.
    const Case cases[] = {
        {"request fails", PairResult<bool, std::string>(false, false, "", "no store"), ValueResult<bool>::Succeed(true), 0,
         true, "The review request failed: no store"},
        {"not ready", PairResult<bool, std::string>(true, false, "later", ""), ValueResult<bool>::Succeed(true), 0,
         true, nullptr},
        {"show fails", PairResult<bool, std::string>(true, true, "ok", ""), ValueResult<bool>::Fail("closed"), 1,
         true, "The review failed: closed"},
        {"shown", PairResult<bool, std::string>(true, true, "ok", ""), ValueResult<bool>::Succeed(true), 1, true,
         nullptr},
        {"declined", PairResult<bool, std::string>(true, true, "ok", ""), ValueResult<bool>::Succeed(false), 1, false,
         nullptr},
    };
    auto* review = services::ServicesManager::Instance()->Get<services::ReviewService>();
    ASSERT_NE(review, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = std::make_unique<gametest::ScriptedReview>();
        script->request = c.request;
        script->show = c.show;
        // Taken before the move, because the service owns the script afterwards. It is read within
        // this case, before the next one installs another script.
        gametest::ScriptedReview* scripted = script.get();
        review->SetBehaviour(std::move(script));
        // Starting unrated means that a true found below was set by this ClickRate call.
        model_->SetRateGame(false);
        game_->log.Clear();
        controller_->ClickRate(5);
        game_->Engine().StepFrames(1);
        EXPECT_EQ(scripted->shows, c.shows);
        EXPECT_EQ(controller_->IsRated(), c.rated);
        const auto errors = game_->log.Errors();
        if (c.error) {
            // Exactly one error may be logged. The text is searched for rather than compared, so
            // the log entry may carry more around it.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors.front().message.find(c.error), std::string::npos) << errors.front().message;
        } else {
            EXPECT_TRUE(errors.empty());
        }
        game_->log.Clear();
    }
}

TEST_F(ShippedRateUs, FeedbackAndComplaintsGoOutThroughTheMailLinkAndMarkTheGameRated) {
    controller_->SendFeedbackMessage("Great game & more?");
    EXPECT_TRUE(controller_->IsRated());

    // The feedback has just marked the game as rated; clearing the mark shows that a complaint
    // sets it by itself.
    model_->SetRateGame(false);
    RateComplaint reasons;
    reasons.Bug = true;
    reasons.Boring = true;
    // Reasons without a text: the event is published and the game marked, but no mail link opens.
    controller_->SendComplaint("", reasons);
    EXPECT_TRUE(controller_->IsRated());
    controller_->SendComplaint("Too dark", RateComplaint{});
    RateComplaint bugOnly;
    bugOnly.Bug = true;
    controller_->SendComplaint("", bugOnly);

    // Four sends give two links, the feedback and the complaint with a text. The ampersand must
    // become %26, since a plain one would end the body field of the link and cut the message
    // short.
    EXPECT_EQ(NewUrls(), (std::vector<std::string>{
                             "mailto:support@hollowfield.example?subject=Hollowfield&body=Great%20game%20%26%20more%3F",
                             "mailto:support@hollowfield.example?subject=Hollowfield&body=Too%20dark"}))
        << "a complaint without a text sends no mail";
    // Three complaints were sent, so feedback publishes no event of this type and index 0 is the
    // first complaint.
    ASSERT_EQ(recorder_->complaints.size(), 3u);
    EXPECT_TRUE(recorder_->complaints[0].Bug);
    EXPECT_TRUE(recorder_->complaints[0].Boring);
    EXPECT_FALSE(recorder_->complaints[0].Dead);
    EXPECT_FALSE(recorder_->complaints[0].Message);
    // Message is a flag saying that a text was given; the event check does not look for the text
    // itself.
    EXPECT_TRUE(recorder_->complaints[1].Message);
    // The first complaint had two reasons and the second none. This one shows that nothing from
    // them is carried over.
    const RateUsClickSendInfoEvent& bug = recorder_->complaints[2];
    EXPECT_TRUE(bug.Bug);
    EXPECT_FALSE(bug.Dead || bug.Graphics || bug.Price || bug.Locations || bug.Boring || bug.Message)
        << "only the bug reason, and no text";
}

TEST_F(ShippedRateUs, TheRecordIsKeptAcrossRuns) {
    model_->SetRateGame(true);
    model_->SetNumberImpressions(3);
    // Not meant as a real date: the value must merely come back unchanged.
    model_->SetLastLocationShow(1234);
    game_->Engine().Quit();
    // The old game has to be gone before the new one is built, because both use the same
    // process-wide instances. A plain assignment would construct the second while the first still
    // exists.
    game_.reset();
    game_ = std::make_unique<gametest::BootedGame>(data_.Path());
    ASSERT_TRUE(game_->StartUp(true));
    // controller_ and model_ belonged to the run that has ended, so the new run's controller is
    // looked up.
    auto* again = framework::ArchitectureCore::Instance()->GetControllersManager()->Get<RateUsController>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsRated());
    EXPECT_EQ(again->GetModel()->NumberImpressions(), 3);
    EXPECT_EQ(again->GetModel()->LastLocationShow(), 1234);
    EXPECT_EQ(again->GetModel()->ShownCount(), 0) << "the run's count starts anew";
}

TEST_F(ShippedRateUs, AnUnreadableSavedRecordLoadsAsNewAndTheRestOfTheSaveIsKept) {
    // The name the record is stored under in the preferences; the logged error must contain it as
    // well.
    constexpr const char* kKey = "Scripts.Map.RatePopupController.Dates.RatePopupData";
    struct Case {
        const char* name;
        const char* stored;
        const char* named;  // what the logged error must name
    };
    // The first text breaks off and cannot be parsed at all, so the error can name just the
    // record. The other two are valid JSON with one field of the wrong type, and that field must
    // be named. Their other field is fine, an impression count of 3 or a true rating, but is
    // dropped too: the record is read whole or not at all.
    const Case cases[] = {
        {"not JSON", "{\"RateGame\": tru", kKey},
        {"a flag given as text", "{\"RateGame\":\"yes\",\"NumberImpressions\":3}", "RateGame"},
        {"a count given as text", "{\"RateGame\":true,\"NumberImpressions\":\"three\"}", "NumberImpressions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::Instance()->Experience().SetLevel(9, false);
        // From the second round on, the fixture's model pointer refers to a destroyed game and has
        // to be renewed before use.
        model_ = framework::ArchitectureCore::Instance()->GetControllersManager()->Get<RateUsController>()->GetModel();
        // Differs from a new record's value, so the false expected after the restart shows that
        // the record was really dropped.
        model_->SetRateGame(true);
        game_->Engine().Quit();
        game_.reset();
        {
            // The saved record is spoilt between two runs.
            auto store = platform::PlayerPrefs::Open(data_.Path());
            // Directs the static preference calls to this store until the block ends. Declared
            // after the store, it is released first, and both are gone before the next game boots.
            platform::PlayerPrefs::ScopedBinding bound(*store);
            // Guards the test itself: if the record were kept under another name, the line below
            // would spoil an entry that the game does not read.
            ASSERT_FALSE(platform::PlayerPrefs::GetString(kKey).empty()) << "the record is saved under its name";
            platform::PlayerPrefs::SetString(kKey, c.stored);
            platform::PlayerPrefs::Save();
        }
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(game_->StartUp(true));
        auto* again = framework::ArchitectureCore::Instance()->GetControllersManager()->Get<RateUsController>();
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->IsRated());
        EXPECT_EQ(again->GetModel()->NumberImpressions(), 0);
        EXPECT_EQ(again->GetModel()->LastLocationShow(), 0);
        EXPECT_EQ(GameManager::Instance()->Experience().Level(), 9) << "the rest of the save is kept";
        const auto errors = game_->log.Errors();
        // One error for the whole record. It must name the record's key and, for the typed cases,
        // the field at fault.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().message.find(kKey), std::string::npos) << errors.front().message;
        EXPECT_NE(errors.front().message.find(c.named), std::string::npos) << errors.front().message;
        game_->log.Clear();
    }
}

}  // namespace
}  // namespace game
