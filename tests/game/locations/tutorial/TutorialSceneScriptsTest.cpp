// The tutorial bunker's small scene scripts on the shipped bunker: the first
// hint's caption fading in, its pages hidden by the skip button's binding, the
// first hint's dim ambient light and the bunker's own after it, the marker
// holder, and the van's one search step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/locations/tutorial/ColorLightingControl.h"
#include "game/locations/tutorial/TutorialEvents.h"
#include "game/locations/tutorial/TutorialTextController.h"
#include "game/locations/tutorial/TutorialUiController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/RenderSettings.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/tutorial/TutorialCar.h"
#include "screens/hud/tutorial/TutorialScenario.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using game::TutorialStepId;
using platform::Color;

// Finds a component of the type in the loaded scene, on inactive objects as well, and gives null
// when there is none. It suits types of which the tests need just one.
template <typename T>
T* Shipped() {
    return platform::FindObjectOfType<T>(true);
}

// Compares channel by channel with a small tolerance, since the colours come out of float
// arithmetic. The label tells in a failure which colour was meant.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// One step adds a tenth of what is missing to 1. From 0.5 that is 0.5 + 0.05 = 0.55, from 0.2 it
// is 0.2 + 0.08 = 0.28, from 0.8 it is 0.82, and a channel already at 1 stays there. The function
// is static, so no scene is loaded for this.
TEST(TutorialTextControllerTest, EachFrameMovesEveryChannelATenthOfTheWayToOne) {
    struct Case {
        Color from;
        Color to;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0.1f, 0.1f, 0.1f, 0.1f}},
        {{0.5f, 0.2f, 1, 0.8f}, {0.55f, 0.28f, 1, 0.82f}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) ExpectColor(game::TutorialTextController::Brighter(c.from), c.to, "one frame");
}

class TutorialSceneScripts : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = PlayerStart(data_.Path());
        ASSERT_NE(game_, nullptr);
        // The log is attached before the scene loads, so steps published during the load are in it
        // too. The van test therefore counts one kind of step and not the length of the log.
        bus_.Listen();
        ASSERT_TRUE(ReachScene(*game_, "bunker_tutorial"));
    }
    void Frames(int n) { game_->Engine().StepFrames(n); }

    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
    TutorialBusLog bus_;
};

TEST_F(TutorialSceneScripts, TheIntroCaptionStartsClearAndFadesInUntilNineTenthsOpaqueItsTextAlongside) {
    game::TutorialTextController* caption = Shipped<game::TutorialTextController>();
    ASSERT_NE(caption, nullptr);
    auto* image = caption->GetComponent<platform::Image>();
    auto* text = caption->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, platform::LocalizationManager::GetTranslation("Tutorial_new/Tutorial_Intro_Caption"));

    // It shows with the first hint, which is open; hidden and shown again with
    // it, it starts over from transparent black.
    platform::GameObject& hint = caption->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(hint.Name(), "Hint_Move");
    ASSERT_TRUE(caption->GetGameObject().ActiveInHierarchy());
    // Frames have already run while the scene was being reached, so the fade is under way.
    // Switching the hint off and on restarts it and gives the frame counts below a known zero.
    hint.SetActive(false);
    hint.SetActive(true);
    ExpectColor(image->GetColor(), Color(0, 0, 0, 0), "on showing");
    ExpectColor(text->GetColor(), Color(0, 0, 0, 0), "the text on showing");
    // After n frames every channel is 1 - 0.9^n; the fade stops at the first
    // frame past 0.9 (the 22nd).
    int frames = 0;
    // The numbers are totals since the restart, so the loop steps the difference each time: 1, 4,
    // 16 and 1 frames.
    for (int at : {1, 5, 21, 22}) {
        Frames(at - frames);
        frames = at;
        // Worked out: 0.1 after 1 frame, about 0.410 after 5, 0.891 after 21 and 0.902 after 22.
        // Frame 21 is still below 0.9, so the fade takes one more step and then ends.
        const float expected = 1.0f - std::pow(0.9f, static_cast<float>(at));
        EXPECT_NEAR(image->GetAlpha(), expected, 1e-3f) << "after " << at << " frames";
        ExpectColor(text->GetColor(), image->GetColor(), "the text follows the image");
    }
    const Color done = image->GetColor();
    // Had the fade gone on, ten more frames would bring the alpha from about 0.902 to about 0.966,
    // far outside the tolerance.
    Frames(10);
    ExpectColor(image->GetColor(), done, "no further once shown");
    EXPECT_FALSE(caption->Fading());
}

TEST_F(TutorialSceneScripts, TheSkipButtonsBindingHidesTheCaptionPagesAndShowNextStopsAtTheLastPage) {
    game::TutorialUiController* pages = Shipped<game::TutorialUiController>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->objectsToHide.size(), 1u);
    platform::GameObject* caption = pages->objectsToHide[0].Get();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(caption->ActiveInHierarchy()) << "shown with the first hint";
    game::hud::TutorialScenario::Instance()->skipButton.Get()->onClick.Invoke();
    // ActiveSelf is asked rather than ActiveInHierarchy, so the check holds for the caption's own
    // switch and cannot pass merely because the hint above it was hidden.
    EXPECT_FALSE(caption->ActiveSelf()) << "the skip button's scene binding calls HideAll";

    // Pages shown one at a time: two pages, a destroyed one between them, and a press too many.
    auto page = [](const char* name) {
        platform::GameObject& object = platform::GameObject::Create(name);
        // The pages start hidden, so a page found active later was shown by ShowNext.
        object.SetActive(false);
        return &object;
    };
    platform::GameObject* first = page("First");
    platform::GameObject* gone = page("Gone");
    platform::GameObject* last = page("Last");
    pages->objectsToShow = {first, gone, last};
    // The list was just replaced, so the index is set back to its start to match it.
    pages->nextIndex = 0;
    // Destroyed after it was put in the list: its slot stays, but the reference in it no longer
    // leads to a living object.
    platform::DestroyImmediate(*gone);
    struct Press {
        bool firstShown;
        bool lastShown;
        int nextIndex;
    };
    // Press 1 shows the first page. Press 2 lands on the destroyed one, shows nothing and still
    // moves the index to 2. Press 3 shows the last page, and press 4 finds the end and leaves the
    // index at 3. Pages already shown stay shown.
    const Press presses[] = {{true, false, 1}, {true, false, 2}, {true, true, 3}, {true, true, 3}};
    for (const Press& press : presses) {
        pages->ShowNext();
        EXPECT_EQ(first->ActiveSelf(), press.firstShown);
        EXPECT_EQ(last->ActiveSelf(), press.lastShown);
        EXPECT_EQ(pages->nextIndex, press.nextIndex);
    }
    platform::DestroyImmediate(*first);
    platform::DestroyImmediate(*last);
}

TEST_F(TutorialSceneScripts, TheFirstHintsDimAmbientGivesWayToTheBunkersOwnWhenTheHintCloses) {
    game::ColorLightingControl* lighting = Shipped<game::ColorLightingControl>();
    ASSERT_NE(lighting, nullptr);
    platform::RenderSettings* settings = platform::RenderSettings::Active();
    ASSERT_NE(settings, nullptr);
    // The lighting object hangs under the hint, so the test switches the parent and lets the
    // component react to being shown and hidden.
    platform::GameObject& hint = lighting->GetTransform().Parent()->GetGameObject();
    ExpectColor(settings->ambientSkyColor, lighting->enabledSky, "dim while the first hint is open");
    struct Case {
        bool hintShown;
        Color sky, equator, ground;
    };
    // The first row changes nothing, as the hint is already open. The second closes it, and the
    // third opens it again to show that the dim colours come back as well.
    const Case cases[] = {
        {true, lighting->enabledSky, lighting->enabledEquator, lighting->enabledGround},
        {false, lighting->disabledSky, lighting->disabledEquator, lighting->disabledGround},
        {true, lighting->enabledSky, lighting->enabledEquator, lighting->enabledGround},
    };
    for (const Case& c : cases) {
        hint.SetActive(c.hintShown);
        ExpectColor(settings->ambientSkyColor, c.sky, "sky");
        ExpectColor(settings->ambientEquatorColor, c.equator, "equator");
        ExpectColor(settings->ambientGroundColor, c.ground, "ground");
    }
    EXPECT_NE(Shipped<game::TutorialEvents>(), nullptr) << "the marker holder is placed";
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(TutorialSceneScripts, TheVanPublishesItsSearchStepTheFirstTimeItsBoxOpensOnly) {
    auto* box = platform::FindObjectOfType<game::BoxTrigger>(true);
    ASSERT_NE(box, nullptr);
    // The van, woken with its box as a scene would set it.
    platform::GameObject* van = &platform::GameObject::Create("Van");
    // Inactive while it is put together, so that the component does not wake before its box is
    // set. Switching the van on afterwards lets it wake with the box in place.
    van->SetActive(false);
    auto& car = van->AddComponent<game::hud::TutorialCar>();
    car.box = box;
    van->SetActive(true);
    const int vanSearch = static_cast<int>(TutorialStepId::VanSearch);
    struct Opening {
        int searches;
    };
    // Both rows expect 1 because the check counts all search steps so far, not those of the one
    // opening.
    for (const Opening opening : {Opening{1}, Opening{1}}) {
        box->Opened.Invoke();
        EXPECT_EQ(std::count(bus_.steps.begin(), bus_.steps.end(), vanSearch), opening.searches);
    }
    // Gone, it no longer listens: the box opening again reaches nothing.
    platform::DestroyImmediate(*van);
    box->Opened.Invoke();
    EXPECT_EQ(std::count(bus_.steps.begin(), bus_.steps.end(), vanSearch), 1);
}

} // namespace
} // namespace locationstest
