// The rewarded ad's notice: a request's countdown of 3 shows 3, 2, 1 and then
// clears; a finished request hides it and lets input through; a failure shows
// its reason and fades out over 3 seconds; both groups start transparent.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/placements/AdvertisementNotifyUIController.h"
#include "tests/platform/engine/TestWorld.h"

namespace adnoticetest {
namespace {

// Builds the notice by hand in an empty test world and calls the view's handlers directly, so no
// ad service is involved.
class AdvertisementNoticeTest : public platform::testing::TestWorld {
protected:
    void SetUp() override {
        auto& root = platform::GameObject::Create("AdNotice");
        // The root stays inactive while the parts are made, and is switched on only after the view
        // has its four references.
        root.SetActive(false);
        auto& noticeObject = platform::GameObject::Create("Notice");
        noticeObject.GetTransform().SetParent(&root.GetTransform());
        notice = &noticeObject.AddComponent<platform::CanvasGroup>();
        noticeObject.AddComponent<platform::Text>();
        noticeTerm = &noticeObject.AddComponent<platform::Localize>();
        auto& countdownObject = platform::GameObject::Create("Countdown");
        countdownObject.GetTransform().SetParent(&root.GetTransform());
        countdown = &countdownObject.AddComponent<platform::CanvasGroup>();
        auto& timerObject = platform::GameObject::Create("Timer");
        // The timer sits under the countdown's object, apart from the notice, so the two groups
        // can be shown and hidden separately.
        timerObject.GetTransform().SetParent(&countdownObject.GetTransform());
        timer = &timerObject.AddComponent<platform::Text>();
        view = &root.AddComponent<game::hud::AdvertisementNotifyUIController>();
        view->noticeGroup = notice;
        view->noticeText = noticeTerm;
        view->countdownGroup = countdown;
        view->countdownText = timer;
        root.SetActive(true);
    }
    // Counts 30 steps to a second, rounded to the nearest: 1.5 s is 45 steps and 1.6 s is 48.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }

    platform::CanvasGroup* notice = nullptr;
    platform::Localize* noticeTerm = nullptr;
    platform::CanvasGroup* countdown = nullptr;
    platform::Text* timer = nullptr;
    game::hud::AdvertisementNotifyUIController* view = nullptr;
};

TEST_F(AdvertisementNoticeTest, CountdownShowsThreeTwoOneThenClears) {
    EXPECT_EQ(notice->Alpha(), 0.0f);
    EXPECT_FALSE(countdown->blocksRaycasts);
    view->OnRequest(services::AdShowTiming(3.0f));
    EXPECT_EQ(countdown->Alpha(), 1.0f);
    EXPECT_TRUE(countdown->blocksRaycasts);
    // The first reading is taken before time moves, so three seconds give four readings, at 0, 1,
    // 2 and 3 s.
    std::vector<std::string> shown{timer->GetText()};
    for (int second = 0; second < 3; ++second) {
        Seconds(1.0f);
        shown.push_back(timer->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_FALSE(timer->GetGameObject().ActiveSelf());
    view->OnRequestFinished();
    EXPECT_EQ(countdown->Alpha(), 0.0f);
    EXPECT_FALSE(countdown->blocksRaycasts);
    EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
}

// The failure arrives while the countdown still stands at 3, with no call to OnRequestFinished, so
// OnFailed has to clear the countdown by itself.
TEST_F(AdvertisementNoticeTest, FailureShowsItsReasonAndFadesOutOverThreeSeconds) {
    view->OnRequest(services::AdShowTiming(3.0f));
    view->OnFailed(services::AdsFailedReason::TooOften);
    EXPECT_FALSE(countdown->blocksRaycasts) << "the failed request's countdown ends";
    EXPECT_EQ(timer->GetText(), "");
    EXPECT_EQ(noticeTerm->GetTerm(), "Advertisments/Failed_TooOften");
    EXPECT_EQ(notice->Alpha(), 1.0f);
    Seconds(1.5f);
    // Half of the 3 s has passed, so the alpha should be near 0.5; the margin of 0.05 allows for
    // about four frames.
    EXPECT_NEAR(notice->Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(notice->blocksRaycasts);
    // Brings the total to 3.1 s, just past the end of the fade, when the object itself has to be
    // switched off.
    Seconds(1.6f);
    EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace adnoticetest
