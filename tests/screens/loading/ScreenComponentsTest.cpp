// The exit and popup screens' small components on the booted game: the quit
// button quits only while enabled and logs why, the no-internet popup's close
// hides it, the fade-in preparer clears what it lists and stops its animator,
// and the clip's object goes once the clip and its grace time have passed.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/loading/FadeInPreparer.h"
#include "screens/loading/NoInternetConnectionPopup.h"
#include "screens/loading/QuitButton.h"
#include "screens/loading/SelfDestroyAfterClip.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using namespace game::loading;

class ScreenComponents : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ReachHome(run)); }
    // An inactive object, so a component's fields are set before it is enabled.
    platform::GameObject& Probe(const char* name) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.SetActive(false);
        return object;
    }

    platform::testing::TemporaryFolder data;
    BootedGame run{data.Path()};
};

TEST_F(ScreenComponents, TheQuitButtonQuitsOnlyWhileEnabledAndSaysSo) {
    platform::GameObject& object = Probe("QuitProbe");
    auto& button = object.AddComponent<platform::Button>();
    auto& quit = object.AddComponent<QuitButton>();
    quit.button = &button;
    object.SetActive(true);
    quit.SetEnabled(false);
    button.onClick.Invoke();
    run.Engine().StepFrames(1);
    EXPECT_FALSE(run.Engine().HasQuit()) << "a disabled quit button does nothing";
    EXPECT_FALSE(run.log.Contains(QuitButton::kQuitMessage));
    quit.SetEnabled(true);
    button.onClick.Invoke();
    run.Engine().StepFrames(1);
    EXPECT_TRUE(run.log.Contains(QuitButton::kQuitMessage));
    EXPECT_TRUE(run.Engine().HasQuit());
}

TEST_F(ScreenComponents, TheNoInternetPopupsCloseHidesItAndANoButtonPopupStays) {
    platform::GameObject& popup = Probe("NoInternetProbe");
    platform::GameObject& close = platform::GameObject::Create("Close");
    close.GetTransform().SetParent(&popup.GetTransform(), false);
    auto& button = close.AddComponent<platform::Button>();
    popup.AddComponent<NoInternetConnectionPopup>().closeButton = &button;
    popup.SetActive(true);
    button.onClick.Invoke();
    EXPECT_FALSE(popup.ActiveSelf());

    platform::GameObject& bare = Probe("BareProbe");
    bare.AddComponent<NoInternetConnectionPopup>();
    bare.SetActive(true);
    run.Engine().StepFrames(1);
    EXPECT_TRUE(bare.ActiveSelf());
    ExpectNoErrors(run.log);
}

TEST_F(ScreenComponents, TheFadeInPreparerClearsEveryImageAndTextUnderItsObjectsAndStopsTheirAnimator) {
    platform::GameObject& listed = platform::GameObject::Create("Faded");
    auto& animator = listed.AddComponent<platform::Animator>();
    auto& image = listed.AddComponent<platform::Image>();
    platform::GameObject& child = platform::GameObject::Create("Label");
    child.GetTransform().SetParent(&listed.GetTransform(), false);
    child.SetActive(false);  // inactive ones too
    auto& text = child.AddComponent<platform::Text>();
    platform::GameObject& other = platform::GameObject::Create("NotListed");
    auto& untouched = other.AddComponent<platform::Image>();

    platform::GameObject& object = Probe("FadeProbe");
    auto& preparer = object.AddComponent<FadeInPreparer>();
    preparer.objects = {&listed, nullptr};  // a lost object is passed over
    object.SetActive(true);

    const platform::Color clear{1, 1, 1, 0};
    EXPECT_EQ(image.color, clear);
    EXPECT_EQ(text.color, clear);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_NE(untouched.color, clear);
    ExpectNoErrors(run.log);
}

TEST_F(ScreenComponents, TheClipsObjectGoesTwoSecondsAfterItsClipAndOneWithoutAnimatorStays) {
    platform::GameObject& effect = Probe("ClipProbe");
    effect.AddComponent<platform::Animator>();
    auto& self = effect.AddComponent<SelfDestroyAfterClip>();
    effect.SetActive(true);
    // Without a controller there is no clip: only the grace time is left.
    EXPECT_FLOAT_EQ(self.ScheduledDelay(), SelfDestroyAfterClip::kExtraSeconds);

    platform::GameObject& bare = Probe("NoAnimatorProbe");
    auto& kept = bare.AddComponent<SelfDestroyAfterClip>();
    bare.SetActive(true);
    EXPECT_LT(kept.ScheduledDelay(), 0);

    const platform::WeakRef<platform::GameObject> effectRef(&effect), bareRef(&bare);
    run.Engine().StepFrames(30, 0.05f);
    EXPECT_NE(effectRef.Get(), nullptr) << "not before the grace time";
    ASSERT_TRUE(run.Engine().RunUntil([&] { return effectRef.Get() == nullptr; }, 40, 0.05f));
    EXPECT_NE(bareRef.Get(), nullptr);
    ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace gametest
