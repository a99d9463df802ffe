// The rate popup of the shipped world map, driven through its buttons: the
// first page, stars that fill up to the chosen one, the complaint form for a
// low rating with its send rule and character counter, and a high rating
// that opens the store page and closes.

#include <gtest/gtest.h>

#include "game/map/popups/RateUsController.h"
#include "platform/engine/Application.h"
#include "screens/worldmap/ButtonOpenRateUIController.h"
#include "screens/worldmap/RatePopupUIController.h"
#include "services/core/ServicesManager.h"
#include "services/device/ReviewService.h"
#include "tests/game/map/MapViewWorld.h"
#include "tests/game/map/ScriptedReview.h"

namespace gametest {
namespace {

using game::worldmap::RatePopupUIController;

// Drives the rate popup through its buttons' click events and reads the result from its labels,
// blocks and star fills. The fixture opens the popup with the map's own rate button, so a test
// body begins on the first page. From there a star click sets the fills and unlocks the rate
// button, and the rate click leads to the complaint form, to the store page, or to the message
// form once a scripted store review reports success. Opened links pile up in one application-wide
// list, so the tests compare its size before and after a click.
bool Shown(const platform::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
// Overload for references held as game objects. A null reference counts as not shown, and so does
// an object whose parent is inactive.
bool Shown(const platform::GameObject* o) { return o && o->ActiveInHierarchy(); }
// Invokes the event directly instead of simulating a pointer, which is why the tests check
// IsInteractable separately. The assertion leaves this helper alone; the calling test goes on.
void Click(const platform::WeakRef<platform::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->onClick.Invoke();
}

class ShippedRatePopup : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion here skips the test body, so the tests may use popup_ and opener_
        // without checking them again. TearDown still runs.
        ASSERT_TRUE(map_.Opened());
        // The argument includes inactive objects in the search, which is needed because the popup
        // is still closed.
        popup_ = platform::FindObjectOfType<RatePopupUIController>(true);
        ASSERT_NE(popup_, nullptr) << "the map places the rate popup";
        opener_ = platform::FindObjectOfType<game::worldmap::ButtonOpenRateUIController>();
        ASSERT_NE(opener_, nullptr) << "the map places the rate button";
        // The tests index stars 0 to 4 and compare against vectors of five flags, so another count
        // must stop them here.
        ASSERT_EQ(popup_->stars.size(), 5u);
        EXPECT_FALSE(popup_->IsActive()) << "closed until asked";
        // Checked before the click, so that a view without its controller is reported as such and
        // not as a popup that stays closed.
        ASSERT_NE(opener_->GetController(), nullptr);
        ASSERT_NE(popup_->GetController(), nullptr);
        Click(opener_->button);
        ASSERT_TRUE(popup_->IsActive());
    }
    void TearDown() override { ExpectNoErrors(map_.Game().log); }

    // One flag per star in display order; an unset star reference reads as not filled.
    std::vector<bool> Fills() const {
        std::vector<bool> fills;
        for (const auto& star : popup_->stars) fills.push_back(star.Get() && star.Get()->Filled());
        return fills;
    }
    // The index counts from zero: ClickStar(3) chooses four stars. It has no bounds check of its
    // own.
    void ClickStar(int index) { popup_->stars[index].Get()->button.Get()->onClick.Invoke(); }

    MapView map_;
    RatePopupUIController* popup_ = nullptr;
    game::worldmap::ButtonOpenRateUIController* opener_ = nullptr;
};

TEST_F(ShippedRatePopup, ALowRatingLeadsToTheComplaintFormWhichSendsByMail) {
    EXPECT_TRUE(Shown(popup_->starsBlock.Get()));
    EXPECT_TRUE(Shown(popup_->closeButtonFirstPage.Get()));
    EXPECT_FALSE(Shown(popup_->sendButton.Get()));
    EXPECT_FALSE(Shown(popup_->complaintBlock.Get()));
    EXPECT_FALSE(popup_->rateButton.Get()->IsInteractable()) << "no star chosen yet";
    EXPECT_EQ(popup_->messageLabel.Get()->GetTerm(), "RateGame_Popup/Label_Start");
    EXPECT_EQ(Fills(), std::vector<bool>(5, false));

    // A later choice replaces the earlier one: index 3 fills four stars, then index 1 leaves two
    // filled and swaps the good text for the bad one.
    ClickStar(3);
    EXPECT_EQ(Fills(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(popup_->messageLabel.Get()->GetTerm(), "RateGame_Popup/Good_Text");
    ClickStar(1);
    EXPECT_EQ(Fills(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(popup_->messageLabel.Get()->GetTerm(), "RateGame_Popup/Bad_Text");
    EXPECT_TRUE(popup_->rateButton.Get()->IsInteractable());

    const std::size_t urls = platform::Application::OpenedURLs().size();
    Click(popup_->rateButton);
    EXPECT_EQ(platform::Application::OpenedURLs().size(), urls) << "two stars ask for no review";
    EXPECT_FALSE(Shown(popup_->starsBlock.Get()));
    EXPECT_FALSE(Shown(popup_->closeButtonFirstPage.Get()));
    EXPECT_TRUE(Shown(popup_->complaintBlock.Get()));
    EXPECT_TRUE(Shown(popup_->sendButton.Get()));
    // The form opens with neither a reason nor a text, so there is nothing to send yet.
    EXPECT_FALSE(popup_->sendButton.Get()->IsInteractable());
    EXPECT_EQ(popup_->headerLabel.Get()->GetTerm(), "RateGame_Popup/Label_Bad");
    EXPECT_EQ(popup_->complaintCounter.Get()->GetText(), "0/500");

    // Switched on and off again to show that the send rule is worked out anew on each change and
    // does not stay unlocked.
    popup_->bugToggle.Get()->SetIsOn(true);
    EXPECT_TRUE(popup_->sendButton.Get()->IsInteractable()) << "a reason is enough";
    popup_->bugToggle.Get()->SetIsOn(false);
    EXPECT_FALSE(popup_->sendButton.Get()->IsInteractable());
    popup_->complaintInput.Get()->SetText("Тьма");  // four characters, eight bytes
    EXPECT_EQ(popup_->complaintCounter.Get()->GetText(), "4/500");
    EXPECT_TRUE(popup_->sendButton.Get()->IsInteractable()) << "a text is enough";
    popup_->deadToggle.Get()->SetIsOn(true);

    Click(popup_->sendButton);
    EXPECT_FALSE(popup_->IsActive());
    ASSERT_EQ(platform::Application::OpenedURLs().size(), urls + 1);
    // Each UTF-8 byte is percent-encoded by itself: Т is D0 A2, ь is D1 8C, м is D0 BC, а is D0
    // B0. The chosen reason does not appear in the mail.
    EXPECT_EQ(platform::Application::OpenedURLs().back(),
              "mailto:support@hollowfield.example?subject=Hollowfield&body=%D0%A2%D1%8C%D0%BC%D0%B0");
    auto* controller = popup_->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsRated());
    EXPECT_TRUE(popup_->Reasons().Dead) << "the reasons stay for the next opening";
}

TEST_F(ShippedRatePopup, AHighRatingOpensTheStorePageAndCloses) {
    ClickStar(4);
    const std::size_t urls = platform::Application::OpenedURLs().size();
    // No frame is stepped after this click: both the opened link and the closed popup are read
    // straight away.
    Click(popup_->rateButton);
    ASSERT_EQ(platform::Application::OpenedURLs().size(), urls + 1);
    EXPECT_EQ(platform::Application::OpenedURLs().back(), "https://hollowfield.example.org/review");
    EXPECT_FALSE(popup_->IsActive()) << "the store page answers that the game is not rated yet";
    // Opened again, it starts on the first page with no star chosen.
    Click(opener_->button);
    EXPECT_TRUE(popup_->IsActive());
    EXPECT_EQ(Fills(), std::vector<bool>(5, false));
    EXPECT_FALSE(popup_->rateButton.Get()->IsInteractable());
}

TEST_F(ShippedRatePopup, AReviewShownOpensTheMessageFormWhoseCounterCountsCharacters) {
    auto script = std::make_unique<ScriptedReview>();
    // The request succeeds and says the review is ready; the show then succeeds with true, which
    // counts as rated.
    script->request = services::PairResult<bool, std::string>(true, true, "ok", "");
    script->show = services::ValueResult<bool>::Succeed(true);
    auto* review = services::ServicesManager::Instance()->Get<services::ReviewService>();
    ASSERT_NE(review, nullptr);
    // Must be in place before the rate click, which starts the review. The script is moved away
    // here, so it is filled in first.
    review->SetBehaviour(std::move(script));

    ClickStar(3);
    Click(popup_->rateButton);
    // Gives the review's answer a frame to reach the popup before its state is read.
    map_.Game().Engine().StepFrames(1);
    ASSERT_TRUE(popup_->IsActive()) << "a rated game offers the message form";
    EXPECT_TRUE(popup_->MessageFormOpen());
    EXPECT_TRUE(Shown(popup_->messageBlock.Get()));
    EXPECT_FALSE(Shown(popup_->rateButton.Get()));
    EXPECT_FALSE(Shown(popup_->starsBlock.Get()));
    EXPECT_EQ(popup_->messageCounter.Get()->GetText(), "0/1500");
    EXPECT_FALSE(popup_->sendButton.Get()->IsInteractable());

    popup_->messageInput.Get()->SetText("Love the fog");  // twelve characters
    EXPECT_EQ(popup_->messageCounter.Get()->GetText(), "12/1500");
    EXPECT_TRUE(popup_->sendButton.Get()->IsInteractable());
    // Counted after the review has finished, so the difference below covers the mail link alone.
    const std::size_t urls = platform::Application::OpenedURLs().size();
    Click(popup_->sendButton);
    EXPECT_FALSE(popup_->IsActive());
    ASSERT_EQ(platform::Application::OpenedURLs().size(), urls + 1);
    EXPECT_EQ(platform::Application::OpenedURLs().back(),
              "mailto:support@hollowfield.example?subject=Hollowfield&body=Love%20the%20fog");
}

}  // namespace
}  // namespace gametest
