// The timed effect icons and their info popup: the time-left text at the
// unit boundaries, the fill and visibility over (start, end, now), an end
// moved later, and the popup opened by presses on icons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/effects/DateEffectIcon.h"
#include "screens/hud/effects/DurationText.h"
#include "screens/hud/effects/TimedIconPopupRelay.h"
#include "screens/hud/effects/TimedInfoPopup.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace effecticonstest {

// An effect whose dates the test sets.
class TestEffectIcon : public game::hud::DateEffectIcon {
    HF_TYPE_BODY(TestEffectIcon)
public:
    // The overrides return these fields on every call, so a changed date or text takes effect
    // without rebuilding the icon.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string text;
    std::int64_t StartDate() const override { return start; }
    std::int64_t EndDate() const override { return end; }
    std::string GeneratePopupDescription() const override { return text; }
};
HF_TYPE(TestEffectIcon, "Tests.Hud.TestEffectIcon", HF_BASES(game::hud::DateEffectIcon), .module = "Tests")

namespace {

using platform::Vector2;

class EffectIcons : public platform::testing::UiTestWorld {
protected:
    // An icon at a point whose body (its pressable image) and fill show while the effect runs.
    TestEffectIcon& MakeIcon(const std::string& name, Vector2 at) {
        auto& holder = MakeRect(name, at, Vector2(80, 80), nullptr, Vector2::Zero());
        auto& icon = holder.GetGameObject().AddComponent<TestEffectIcon>();
        auto& body = MakeImage(name + "Body", Vector2(40, 40), Vector2(80, 80), &holder.GetTransform());
        // The component sits on the holder and only the body is shown or hidden, so the icon keeps
        // updating while hidden and can come back when its end moves.
        icon.body = &body.GetGameObject();
        icon.fill = &MakeImage(name + "Fill", Vector2(40, 40), Vector2(80, 80), &body.GetTransform());
        // The fill lies over the body; leaving it out of raycasts lets a press reach the body
        // beneath.
        icon.fill->raycastTarget = false;
        // The icon reads the fixture's now on each call, so a test moves time by assigning that
        // field and stepping a frame.
        icon.clock = [this] { return now; };
        return icon;
    }

    std::int64_t now = 1000;
};

TEST_F(EffectIcons, TheTimeLeftShowsTheTwoLargestPartsWithTheirUnitLetters) {
    // Smaller parts are dropped and not rounded: 24 * 3600 - 1 seconds gives 23h 59m, and 3 *
    // 86400 + 7200 gives 3d 2h. Below an hour the pair is minutes and seconds, even at zero, and a
    // negative time reads as zero.
    const struct {
        std::int64_t seconds;
        const char* expected;
    } cases[] = {
        {90 * 60, "\n1h 30m"},  {24 * 3600, "\n1d 0h"}, {24 * 3600 - 1, "\n23h 59m"}, {3600, "\n1h 0m"},
        {3599, "\n59m 59s"},    {59, "\n0m 59s"},       {0, "\n0m 0s"},             {-5, "\n0m 0s"},
        {3 * 86400 + 7200, "\n3d 2h"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::hud::DurationText::FromSeconds(c.seconds), c.expected) << c.seconds;
}

TEST_F(EffectIcons, AnIconShowsTheShareOfTimeLeftAndHidesOnceTheEndPassed) {
    TestEffectIcon& icon = MakeIcon("Icon", Vector2(100, 100));
    Step(1);
    // The fill is the time left over the whole span: 900 to 1100 at 1000 leaves 100 of 200, so
    // 0.5, and at 901 it is 199 / 200 = 0.995. At the end itself the icon is already hidden. The
    // row from 1200 to 1200 has no length and must show a full icon, not a division by zero.
    const struct {
        std::int64_t start, end, now;
        bool shown;
        float fill;  // when shown
    } cases[] = {
        {900, 1100, 1000, true, 0.5f},  {900, 1100, 901, true, 0.995f}, {900, 1100, 1100, false, 0},
        {900, 1100, 1500, false, 0},    {0, 0, 1000, false, 0},         {1200, 1200, 1100, true, 1.0f},
    };
    for (const auto& c : cases) {
        icon.start = c.start;
        icon.end = c.end;
        now = c.now;
        Step(1);
        const std::string name = std::to_string(c.start) + ".." + std::to_string(c.end) + " at " + std::to_string(c.now);
        EXPECT_EQ(icon.Shown(), c.shown) << name;
        // Checked for hidden icons as well, since the rows with equal start and end could
        // otherwise leave NaN in the image unnoticed.
        EXPECT_FALSE(std::isnan(icon.fill->FillAmount())) << name;
        if (c.shown) {
            EXPECT_NEAR(icon.fill->FillAmount(), c.fill, 1e-4) << name;
        }
    }
    // A passed effect comes back on the next frame once its end moves later.
    icon.start = 900;
    icon.end = 1000;
    now = 1200;
    Step(1);
    ASSERT_FALSE(icon.Shown());
    // At 1200 the span from 900 to 1400 has 200 of 500 left, which is the 0.4 expected below.
    icon.end = 1400;
    Step(1);
    EXPECT_TRUE(icon.Shown());
    EXPECT_NEAR(icon.fill->FillAmount(), 0.4f, 1e-4);
}

class IconPopup : public EffectIcons {
protected:
    // Both effects run from 0 to 100000 around a now of 1000, so neither icon expires by itself.
    // The icons sit near opposite corners so that the tests can see the popup open in different
    // directions.
    IconPopup() {
        first = &MakeIcon("First", Vector2(100, 100));
        second = &MakeIcon("Second", Vector2(1700, 900));
        first->text = "first effect";
        second->text = "second effect";
        for (TestEffectIcon* icon : {first, second}) {
            icon->start = 0;
            icon->end = 100000;
        }
        auto& box = MakeImage("Popup", Vector2(960, 540), Vector2(300, 150));
        popup = &box.GetGameObject().AddComponent<game::hud::TimedInfoPopup>();
        popup->body = &MakeRect("Body", Vector2(0, 0), Vector2(300, 100), &box.GetTransform())
                           .GetGameObject()
                           .AddComponent<platform::Text>();
        box.GetGameObject().SetActive(false);
        // As a scene does: the relay's fields are set before it wakes.
        platform::GameObject& holder = platform::GameObject::Create("Relay");
        holder.SetActive(false);
        auto& relay = holder.AddComponent<game::hud::TimedIconPopupRelay>();
        relay.popup = popup;
        relay.icons = {first, second};
        holder.SetActive(true);
        Step(2);
    }
    // The script plays out over frames, so the steps must cover the move, the hold and the
    // release: hold + 3 frames in all.
    void Press(Vector2 at, int hold) {
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(hold).MouseUp(0, at).Play();
        Step(hold + 3);
    }

    TestEffectIcon* first = nullptr;
    TestEffectIcon* second = nullptr;
    game::hud::TimedInfoPopup* popup = nullptr;
};

TEST_F(IconPopup, APressOpensThePopupWhichTheSamePressDoesNotClose) {
    Press(Vector2(110, 110), 20);
    ASSERT_TRUE(popup->IsOpen()) << "held for 20 frames, the opening press leaves it open";
    EXPECT_EQ(popup->Info(), first);
    EXPECT_EQ(popup->body->text, "first effect");
    EXPECT_EQ(popup->GetGameObject().GetComponent<platform::RectTransform>()->pivot, Vector2(0, 0))
        << "near the bottom left it opens towards the top right";
}

TEST_F(IconPopup, ASecondIconPressedRightAfterShowsItsOwnTextAndRestartsTheTime) {
    Press(Vector2(110, 110), 1);
    // At 30 frames a second the popup's four seconds are 120 frames. The first press is more than
    // 150 frames old after the 90 further steps, so the popup is still open only because the
    // second press restarted the time; 40 more steps take that one past 120 too.
    Step(60);  // two of the four seconds
    Press(Vector2(1710, 910), 1);
    EXPECT_TRUE(popup->IsOpen()) << "the new press reopens rather than closing";
    EXPECT_EQ(popup->Info(), second);
    EXPECT_EQ(popup->body->text, "second effect");
    // Near the top right corner the pivot flips to (1, 1), so the popup opens towards the bottom
    // left.
    EXPECT_EQ(popup->GetGameObject().GetComponent<platform::RectTransform>()->pivot, Vector2(1, 1));
    Step(90);  // three seconds after the second press: the first popup's time is up, this one's not
    EXPECT_TRUE(popup->IsOpen());
    Step(40);
    EXPECT_FALSE(popup->IsOpen()) << "closes four seconds after the last press";
}

TEST_F(IconPopup, APressElsewhereClosesThePopup) {
    Press(Vector2(110, 110), 1);
    ASSERT_TRUE(popup->IsOpen());
    // This point lies on neither icon, so the press only closes the popup and opens nothing in its
    // place.
    Press(Vector2(900, 100), 1);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(IconPopup, AHiddenIconRaisesNothing) {
    // An end of 0 is long past at a now of 1000. The step lets the icon hide its body, so the
    // press that follows finds nothing to hit.
    first->end = 0;
    Step(1);
    Press(Vector2(110, 110), 1);
    EXPECT_FALSE(popup->IsOpen());
}

} // namespace
} // namespace effecticonstest
