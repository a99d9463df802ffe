// Widgets: input fields, toggles, sliders, rich text and text measure.
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// Drives input fields, toggles, sliders and text on the test canvas, and checks the values they
// end with and the events they raise. Typed and pointer input goes through a script that plays
// while frames are stepped, whereas setters called from code are checked at once. Where a widget
// reports changes, listeners append to a list, so the checks cover the order and number of calls
// as well as the final state. The rich text parser is tested without an engine.
class Widgets : public UiTestWorld {
protected:
    // A limit of 0 means no limit.
    InputField& MakeField(int limit) {
        Image& image = MakeImage("Field", {500, 500}, {300, 60});
        auto& field = image.GetGameObject().AddComponent<InputField>();
        field.characterLimit = limit;
        return field;
    }
};

// Typing applies the limit to each character in turn, and one that is refused does not stop those
// after it. With "ab😀c" and a limit of 3, the emoji would bring 2 units to 4 and is dropped whole,
// then c still fits and gives "abc".
struct LimitCase {
    const char* name;
    int limit;
    const char* typed;
    const char* kept;
};

// Cyrillic letters take two bytes and one UTF-16 unit; an emoji four bytes and two units.
const LimitCase kLimitCases[] = {
    {"CyrillicIsOneUnitPerLetter", 5, "Привет", "Приве"},
    {"EmojiIsTwoUnits", 5, "😀😀😀", "😀😀"},
    {"APairThatDoesNotFitIsRefusedWhole", 3, "ab😀c", "abc"},
    {"MixedUpToTheLimit", 4, "aЖ😀b", "aЖ😀"},
    {"NoLimit", 0, "Привет😀", "Привет😀"},
};

TEST_F(Widgets, InputFieldLimitCountsUtf16Units) {
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.name);
        InputField& field = MakeField(c.limit);
        Step();
        // Typed text goes to the selected field, so this must come before the script plays.
        field.Select();
        InputScript().Type(c.typed).Play();
        Step(2);
        EXPECT_EQ(field.GetText(), c.kept);
        // Fields of earlier cases stay in the scene at the same spot, so each is switched off
        // before the next is made.
        field.GetGameObject().SetActive(false);
    }
}

// Text set by code is cut at the first character that does not fit, unlike typed text. At a limit
// of 3 the emoji is dropped and c goes with it, which leaves "ab" and not "abc".
TEST_F(Widgets, TextSetByCodeIsCutWithoutSplittingAPair) {
    InputField& field = MakeField(4);
    field.SetText("ab😀c");
    EXPECT_EQ(field.GetText(), "ab😀");
    field.characterLimit = 3;
    field.SetText("ab😀c");
    EXPECT_EQ(field.GetText(), "ab");
}

// Backspace must take the whole emoji, four bytes in UTF-8, to leave "ok". Return then raises
// submit before end edit and takes the focus away.
TEST_F(Widgets, EditingEndsOnReturnAndBackspaceRemovesACodePoint) {
    InputField& field = MakeField(0);
    field.onEndEdit.AddListener(std::function<void(std::string)>([this](std::string t) { record.Add("EndEdit " + t); }));
    field.onSubmit.AddListener(std::function<void(std::string)>([this](std::string t) { record.Add("Submit " + t); }));
    Step();
    field.Select();
    InputScript().Type("ok😀").Wait(1).Press(KeyCode::Backspace).Wait(1).Press(KeyCode::Return).Play();
    Step(4);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Submit ok", "EndEdit ok"}));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Widgets, ToggleGroupKeepsOneOnAndNotifiesOnlyChanges) {
    GameObject& holder = MakeRect("Group", {0, 0}, {10, 10}).GetGameObject();
    auto& group = holder.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B", "C"}) {
        auto& toggle = MakeImage(name, {100, 100}, {10, 10}, &holder.GetTransform()).GetGameObject().AddComponent<Toggle>();
        // Each toggle is set off before it joins the group and gains a listener, so nothing is
        // recorded before the group starts.
        toggle.SetIsOnWithoutNotify(false);
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener(
            std::function<void(bool)>([this, name](bool on) { record.Add(std::string(name) + (on ? " on" : " off")); }));
        toggles.push_back(&toggle);
    }
    Step();  // the group's start turns the first on
    EXPECT_EQ(record.calls, std::vector<std::string>{"A on"});
    record.Clear();
    toggles[2]->SetIsOn(true);
    // The toggle that loses its place reports first, before the new one reports that it is on.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A off", "C on"}));
    record.Clear();
    toggles[2]->SetIsOn(true);   // no change, no call
    toggles[2]->SetIsOn(false);  // the only one on stays on
    EXPECT_TRUE(record.calls.empty());
    EXPECT_TRUE(toggles[2]->IsOn());
    // Members come in hierarchy order, whatever the order they joined.
    toggles[2]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{toggles[2], toggles[0], toggles[1]}));
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
    Image& track = MakeImage("Slider", {960, 540}, {200, 20});
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    slider.minValue = 10;
    slider.maxValue = 20;
    std::vector<float> seen;
    slider.onValueChanged.AddListener(std::function<void(float)>([&seen](float v) { seen.push_back(v); }));
    struct Case {
        float set;
        bool whole;
        float value;
    };
    // Values outside 10 to 20 are clamped. Whole numbers round halves to the even neighbour, so
    // 12.5 becomes 12 while 13.5 becomes 14.
    for (const Case& c : {Case{25, false, 20}, Case{5, false, 10}, Case{12.5f, false, 12.5f}, Case{12.5f, true, 12},
                          Case{13.5f, true, 14}}) {
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.set;
    }
    // Each of the five calls changes the value, so each is reported once, with the clamped or
    // rounded value and not the one asked for.
    EXPECT_EQ(seen, (std::vector<float>{20, 10, 12.5f, 12, 14}));
    // Left on, rounding would turn the 17.5 expected below into a whole number.
    slider.wholeNumbers = false;
    Step();
    // The track runs from 860 to 1060, so x = 1010 is 150 of 200 px along, and 10 + 0.75 * 10 =
    // 17.5.
    Click({960 + 50, 540});  // three quarters along the track
    EXPECT_NEAR(slider.Value(), 17.5f, 1e-3f);
    EXPECT_NEAR(slider.NormalizedValue(), 0.75f, 1e-4f);
}

struct RichCase {
    const char* markup;
    const char* shown;
};

// Unknown tags, a closing tag with no opening one and a colour that can't be read stay in the text
// as typed. A sprite tag adds no characters, and uppercase also covers accented and Cyrillic
// letters.
TEST(RichTextParse, TheSubsetAppliesAndOtherTagsShowLiterally) {
    const RichCase cases[] = {
        {"<color=#FF0000>Red</color> text", "Red text"},
        {"<color=#00FF0080>half</color>", "half"},
        {"<color=yellow>named</color>", "named"},
        {"<uppercase>héllo жук</uppercase>!", "HÉLLO ЖУК!"},
        {"<size=30>Big</size><b><i>bi</i></b>", "Bigbi"},
        {"<sprite name=color_little_icon_coin> 100", " 100"},
        {"<u>under</u>", "<u>under</u>"},
        {"</b>stray", "</b>stray"},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>"},
        {"a < b", "a < b"},
    };
    for (const RichCase& c : cases) EXPECT_EQ(RichText::Parse(c.markup).PlainText(), c.shown) << c.markup;

    const RichTextParse parsed = RichText::Parse("<b>Gold <color=#FFCC00>x2</color></b> <sprite name=\"coin\">");
    // The runs are "Gold ", "x2", the space after the bold part, and the sprite. The count is
    // asserted first because the lines below index into them.
    ASSERT_EQ(parsed.runs.size(), 4u);
    EXPECT_TRUE(parsed.runs[0].bold);
    EXPECT_FALSE(parsed.runs[0].color.has_value());
    ASSERT_TRUE(parsed.runs[1].color.has_value());
    // CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(parsed.runs[1].color->g, 0.8f, 1e-3f);
    EXPECT_TRUE(parsed.runs[1].bold);
    EXPECT_FALSE(parsed.runs[2].bold);
    EXPECT_EQ(parsed.runs[3].sprite, "coin");
    EXPECT_TRUE(parsed.HasSprite("coin"));
    EXPECT_FALSE(parsed.HasSprite("gem"));
}

// A character is half its font size wide and a line is 1.2 times the label's font size high, so at
// 20 they are 10 and 24 px. The width is that of the longest line, counted in letters and not
// bytes: "Привет" gives 60.
TEST_F(Widgets, TextMeasuresShownCharactersAndLines) {
    auto& label = MakeRect("Label", {0, 0}, {10, 10}).GetGameObject().AddComponent<Text>();
    label.fontSize = 20;
    struct Case {
        const char* text;
        bool rich;
        float width, height;
    };
    // With rich text off the tags count too, nine characters in all. The size tag widens its two
    // letters to 20 px each, 40 + 10 = 50, but the height still follows the label's own font size.
    for (const Case& c : {Case{"abcd", true, 40, 24}, Case{"<b>ab</b>\nПривет", true, 60, 48},
                          Case{"<b>ab</b>", false, 90, 24}, Case{"<size=40>ab</size>c", true, 50, 24}}) {
        label.supportRichText = c.rich;
        label.SetText(c.text);
        EXPECT_FLOAT_EQ(label.PreferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(), c.height) << c.text;
    }
}

}  // namespace
}  // namespace platform::testing
