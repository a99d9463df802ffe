// The HUD's value bars driven frame by frame: the stat bar's label and its
// main and trailing fills over the calls that matter (first, repeated,
// hidden, over the maximum, interrupted, instant, maximum 0), and the
// durability tint against its colour steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/stats/EquipmentDurabilityIndicator.h"
#include "screens/hud/stats/StatBarView.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace statbarstest {
namespace {

using platform::Vector2;

// Drives a stat bar and a durability tint on a test world and reads the label, fill amounts and
// colours after a chosen number of frames. SetValue writes the label at once and starts the main
// fill, and the trail follows when that fill has arrived, so tests step 20 frames to see the end
// state and one frame to see it midway. MakeBar builds the bar under test, and the table test
// calls it again so that no stored value leaks from one row into the next.
class StatBars : public platform::testing::UiTestWorld {
public:
    StatBars() { MakeBar(); }
    // Public because the case lambdas work through a StatBars reference, where a protected member
    // could not be reached.
    void Frames(int count) { Step(count); }

    // A fresh bar with a fill, a trail and a label, all full and blank.
    void MakeBar() {
        // Null on the first call, from the constructor. Later calls remove the old bar at once, so
        // that two bars never run side by side.
        if (bar) platform::DestroyImmediate(bar->GetGameObject());
        auto& root = MakeRect("Bar", Vector2(200, 200), Vector2(300, 40));
        bar = &root.GetGameObject().AddComponent<game::hud::StatBarView>();
        fill = &MakeImage("Fill", Vector2(0, 0), Vector2(300, 40), &root.GetTransform());
        trail = &MakeImage("Trail", Vector2(0, 0), Vector2(300, 40), &root.GetTransform());
        label = &MakeRect("Value", Vector2(0, 0), Vector2(300, 40), &root.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        // The parts are wired before the step below, so the bar's first frame already finds them.
        bar->fill = fill;
        bar->trailing = trail;
        bar->valueLabel = label;
        Step(1);
    }

    game::hud::StatBarView* bar = nullptr;
    platform::Image* fill = nullptr;
    platform::Image* trail = nullptr;
    platform::Text* label = nullptr;
};

// Frames are 1/30 s and a slide lasts 0.1 s, so 20 frames settle both fills.
TEST_F(StatBars, SetValueLabelsAtOnceAndSlidesTheFillThenTheTrail) {
    // A new bar's stored value is 0, so a first 0 counts as a repeat and leaves the label blank
    // and both fills at 1. The label and the fill round differently: 37.9 of 50 prints "37/50" but
    // fills to 0.758.
    const struct {
        const char* name;
        std::function<void(StatBars&)> act;
        std::string text;
        float fillAfter;
        float trailAfter;
    } cases[] = {
        {"the first 0 equals the initial value and changes nothing",
         [](StatBars& t) { t.bar->SetValue(0, 100); }, "", 1, 1},
        {"0 after another value empties the bar",
         [](StatBars& t) {
             // The 40 makes the following 0 a real change, and 20 frames let both fills settle at
             // 0.4 before it comes.
             t.bar->SetValue(40, 100);
             t.Frames(20);
             t.bar->SetValue(0, 100);
         },
         "0/100", 0, 0},
        {"150 of 100 labels the maximum and fills completely",
         [](StatBars& t) { t.bar->SetValue(150, 100); }, "100/100", 1, 1},
        {"a fraction of a point is cut off in the label",
         [](StatBars& t) { t.bar->SetValue(37.9f, 50); }, "37/50", 37.9f / 50, 37.9f / 50},
        {"a maximum of 0 shows an empty fill, never NaN",
         [](StatBars& t) { t.bar->SetValue(5, 0); }, "0/0", 0, 0},
    };
    for (const auto& c : cases) {
        MakeBar();
        c.act(*this);
        Step(20);
        EXPECT_EQ(label->text, c.text) << c.name;
        EXPECT_FALSE(std::isnan(fill->FillAmount())) << c.name;
        EXPECT_NEAR(fill->FillAmount(), c.fillAfter, 1e-5) << c.name;
        EXPECT_NEAR(trail->FillAmount(), c.trailAfter, 1e-5) << c.name;
    }
}

TEST_F(StatBars, TheTrailWaitsForTheFillToArrive) {
    bar->SetValue(50, 100);
    // One frame is a third of the slide, so the fill has left 1 but has not reached 0.5.
    Step(1);
    EXPECT_LT(fill->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 1.0f) << "the trail starts only when the fill has arrived";
    Step(20);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f);
    EXPECT_FALSE(bar->Filling());
}

TEST_F(StatBars, ASecondValueWithinTheSlideStartsFromTheFillReachedSoFar) {
    bar->SetValue(20, 100);
    Step(1);
    const float reached = fill->FillAmount();
    // The fill must lie between the two targets, or rising towards 0.6 would prove nothing. An
    // even slide from 1 to 0.2 would stand at about 0.73 after a third of its time and fail this
    // bound, so the slide has to move faster at its start.
    ASSERT_LT(reached, 0.6f);
    ASSERT_GT(reached, 0.2f);
    bar->SetValue(60, 100);
    Step(1);
    EXPECT_GT(fill->FillAmount(), reached) << "heads for the new value from where the first slide stopped";
    EXPECT_LT(fill->FillAmount(), 0.6f);
    Step(20);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f) << "the first slide no longer pulls towards 0.2";
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.6f);
    EXPECT_EQ(label->text, "60/100");
}

TEST_F(StatBars, AValueWhileHiddenIsDroppedAndTakenOnceShown) {
    bar->GetGameObject().SetActive(false);
    bar->SetValue(40, 100);
    EXPECT_EQ(label->text, "");
    EXPECT_FLOAT_EQ(bar->LastValue(), 0) << "a dropped value is not stored";
    bar->GetGameObject().SetActive(true);
    // The same 40 is accepted now only because the hidden call did not store it. Had it been
    // stored, this call would count as a repeat and leave the label blank.
    bar->SetValue(40, 100);
    Step(20);
    EXPECT_EQ(label->text, "40/100");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
}

TEST_F(StatBars, AFillDurationOfZeroSetsTheFillAtOnce) {
    bar->fillDuration = 0;
    bar->SetValue(30, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f) << "the main fill lands within the call";
    Step(1);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.3f);
}

TEST_F(StatBars, DurabilityTakesTheLastStepAtOrAboveItTheFallbackAboveAllAndTheEmptyColourForNoItem) {
    auto& image = MakeImage("Boots", Vector2(100, 100), Vector2(50, 50));
    // Starts disabled so that the later check shows Apply switching the image on for an item. The
    // row without an item leaves the enabled state open.
    image.SetEnabled(false);
    auto& tint = image.GetGameObject().AddComponent<game::hud::EquipmentDurabilityIndicator>();
    const platform::Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1},
        blue{0, 0, 1, 1};
    // List order decides, not the nearest threshold. The value 20 is covered by 30, 70 and 100,
    // and the last of them gives green, so red and yellow never show in this order. Only 101 lies
    // above every step and takes the fallback.
    tint.thresholds = {{30, red}, {70, yellow}, {100, green}};
    tint.fallbackColour = blue;
    tint.emptyColour = grey;
    Step(1);
    const struct {
        std::optional<float> durability;
        platform::Color expected;
    } cases[] = {
        {20.0f, green}, {30.0f, green}, {85.0f, green}, {100.0f, green}, {101.0f, blue}, {std::nullopt, grey},
    };
    for (const auto& c : cases) {
        tint.Apply(c.durability);
        const std::string name = c.durability ? std::to_string(*c.durability) : "empty slot";
        EXPECT_EQ(image.GetColor(), c.expected) << name;
        EXPECT_TRUE(image.Enabled() || !c.durability) << name;
    }
    // Steps listed high to low pick the lowest threshold that still covers the value.
    tint.thresholds = {{100, green}, {70, yellow}, {30, red}};
    tint.Apply(20.0f);
    EXPECT_EQ(image.GetColor(), red);
    // The 100 and 70 steps cover 50 but the 30 step does not, so the last match is yellow. For 20
    // all three match and the last is red.
    tint.Apply(50.0f);
    EXPECT_EQ(image.GetColor(), yellow);
}

} // namespace
} // namespace statbarstest
