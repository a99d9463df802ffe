// The value bar: a zero value, the rounding of halves, a maximum of zero, and
// the experience row of the stats window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/stats/ValueBarUI.h"
#include "ui/inventory/components/AnimatedValueText.h"

namespace inventoryuitest {
namespace {

// One bar drives a label, a slider and a fill image that sit on three separate objects, so a test
// can tell which of them was hidden.
class ValueBarUITest : public platform::testing::UiTestWorld {
protected:
    // Inventory components are registered first, before a test adds a stats row or an animated
    // label to an object.
    ValueBarUITest() {
        game::inventory::RegisterInventoryUiComponents();
        bar.text = &MakeRect("Text", {0, 0}, {100, 20}).GetGameObject().AddComponent<platform::Text>();
        bar.slider = &MakeRect("Slider", {0, 0}, {100, 20}).GetGameObject().AddComponent<platform::Slider>();
        bar.image = &MakeImage("Fill", {0, 0}, {100, 20});
        bar.image.Get()->type = platform::Image::Type::Filled;
    }
    // Reads the object's own active flag, so the state of a parent has no part in the answer.
    bool Shown(platform::Component* c) const { return c->GetGameObject().ActiveSelf(); }
    game::inventory::ValueBarUI bar;
};

TEST_F(ValueBarUITest, ZeroHidesTheTextKeepsTheSliderAtZeroAndHidesTheFill) {
    bar.Repaint(0, 10);
    EXPECT_FALSE(Shown(bar.text.Get()));
    EXPECT_EQ(bar.text.Get()->GetText(), "");
    EXPECT_TRUE(Shown(bar.slider.Get()));
    EXPECT_EQ(bar.slider.Get()->Value(), 0);
    EXPECT_EQ(bar.slider.Get()->maxValue, 10);
    EXPECT_FALSE(Shown(bar.image.Get()));
    // The same bar is painted again after a zero, because whatever the zero hid has to come back.
    bar.Repaint(4, 10);
    EXPECT_TRUE(Shown(bar.text.Get()));
    EXPECT_EQ(bar.text.Get()->GetText(), "4/10");
    // The fill is the value's share of the maximum, here 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(bar.image.Get()->FillAmount(), 0.4f);
    EXPECT_TRUE(Shown(bar.image.Get()));
}

// Halves go to the even digit of the float's 7-digit decimal value: 2.35f is
// 2.3499999 in binary, yet shows 2.4.
TEST_F(ValueBarUITest, HalvesRoundToTheEvenDigitOfTheShownDecimal) {
    struct Case {
        float value;
        int decimals;
        const char* shown;
    };
    // 12.345f lies slightly above the half in binary (12.3450003), so rounding the binary value
    // would give 12.35; its seven digits read 12.34500, a true half, which goes to the even 12.34.
    // The 0.05f case still shows "0/10" rather than an empty label, so a bar is hidden for a value
    // of zero, not for one that merely rounds to zero. Whole results carry no trailing zero: 7
    // with one decimal stays "7".
    const Case cases[] = {{2.25f, 1, "2.2/10"}, {2.35f, 1, "2.4/10"}, {2.45f, 1, "2.4/10"}, {0.05f, 1, "0/10"},
                          {0.15f, 1, "0.2/10"}, {2.5f, 0, "2/10"},   {3.5f, 0, "4/10"},   {12.345f, 2, "12.34/10"},
                          {7, 1, "7/10"}};
    for (const Case& c : cases) {
        // The bar is shared by all cases, so the number of decimals is set anew before each
        // repaint.
        bar.roundToDecimals = c.decimals;
        bar.Repaint(c.value, 10);
        EXPECT_EQ(bar.text.Get()->GetText(), c.shown) << c.value;
    }
}

TEST_F(ValueBarUITest, AMaximumOfZeroShowsNoFillRatherThanNaN) {
    // The third placeholder brings one more number into the text, and with a maximum of zero it
    // has to come out as a plain 0.
    bar.format = "{0}/{1} {2}";
    bar.Repaint(3, 0);
    EXPECT_FALSE(Shown(bar.image.Get()));
    EXPECT_FALSE(std::isnan(bar.image.Get()->FillAmount()));
    EXPECT_EQ(bar.text.Get()->GetText(), "3/0 0");
    // In float division 0 / 0 is the case that gives NaN, while 3 / 0 would give infinity, so both
    // are painted.
    bar.Repaint(0, 0);
    EXPECT_FALSE(std::isnan(bar.image.Get()->FillAmount()));
}

TEST_F(ValueBarUITest, TheExperienceRowShowsItsValueOfWhatThePlayersLevelAsks) {
    game::StatDefinition experience;
    experience.StatName = "Experience";
    // This maximum differs from what level 3 asks for (220), so the text tells which of the two
    // the row used.
    experience.MaxValue = 1000;
    game::Stat stat(experience);
    stat.SetCurrentValueRaw(150, false);
    platform::RectTransform& rowRect = MakeRect("Row", {0, 0}, {300, 40});
    auto& row = rowRect.GetGameObject().AddComponent<game::inventory::ExperienceStatUI>();
    // The row's bar gets a label only; its slider and image stay unset, and a repaint has to cope
    // with that.
    row.valueBar.text = bar.text;
    row.statName = &MakeRect("Name", {0, 0}, {100, 20}, &rowRect.GetTransform()).GetGameObject().AddComponent<platform::Text>();
    // The level comes through a replaceable function, so the row can be tested without a running
    // game.
    row.playerLevel = [] { return std::optional<std::int32_t>(3); };
    row.Repaint(stat, false);
    EXPECT_EQ(bar.text.Get()->GetText(), "150/220");

    // An empty optional means no level is known, and the row falls back to the definition's
    // maximum of 1000.
    row.playerLevel = [] { return std::optional<std::int32_t>(); };
    row.Repaint(stat, false);
    EXPECT_EQ(bar.text.Get()->GetText(), "150/1000") << "without a game manager: of the maximum";
    row.ResetStateForPool();
    EXPECT_FALSE(row.statName.Get()->GetGameObject().ActiveSelf());
}

// Rows are copies of a template: each copy's bar must draw into its own label.
TEST_F(ValueBarUITest, ACopiedRowsBarDrawsIntoTheCopysOwnLabel) {
    // The label is made a child of the row, so copying the row copies the label too and the copy's
    // reference can point at its own.
    platform::RectTransform& rowRect = MakeRect("Row", {0, 0}, {300, 40});
    auto& original = rowRect.GetGameObject().AddComponent<game::inventory::ExperienceStatUI>();
    original.valueBar.text =
        &MakeRect("Value", {0, 0}, {100, 20}, &rowRect.GetTransform()).GetGameObject().AddComponent<platform::Text>();
    original.valueBar.format = "{0} of {1}";
    auto& copy = platform::Instantiate(original);
    ASSERT_NE(copy.valueBar.text.Get(), nullptr);
    EXPECT_NE(copy.valueBar.text.Get(), original.valueBar.text.Get());
    EXPECT_EQ(copy.valueBar.format, "{0} of {1}");
    // The two bars draw different values, 1 and 2; with a shared label the second repaint would
    // overwrite the first and both would read "2 of 10".
    original.valueBar.Repaint(1, 10);
    copy.valueBar.Repaint(2, 10);
    EXPECT_EQ(original.valueBar.text.Get()->GetText(), "1 of 10");
    EXPECT_EQ(copy.valueBar.text.Get()->GetText(), "2 of 10");
    EXPECT_EQ(bar.text.Get()->GetText(), "") << "a bar outside the copied object keeps its label";
}

TEST_F(ValueBarUITest, AnAnimatedTextGoesToAnAnimatedLabelAndAPlainOneIsSetPlainly) {
    auto& animated = MakeRect("Animated", {0, 0}, {100, 20}).GetGameObject().AddComponent<game::inventory::AnimatedValueText>();
    bar.text = &animated;
    bar.SetText("5", true);
    EXPECT_TRUE(animated.Popping());
    EXPECT_EQ(animated.GetColor(), animated.riseColor);
    // Time passes so that the first pop can end; the check after "9" then speaks of that call
    // alone.
    Step(40);
    bar.SetText("9", false);
    EXPECT_EQ(animated.GetText(), "9");
    EXPECT_FALSE(animated.Popping()) << "not animated: set plainly";

    platform::Text& plain = *&MakeRect("Plain", {0, 0}, {100, 20}).GetGameObject().AddComponent<platform::Text>();
    bar.text = &plain;
    bar.SetText("12", true);
    EXPECT_EQ(plain.GetText(), "12") << "a plain label takes an animated text as it is";
}

}  // namespace
}  // namespace inventoryuitest
