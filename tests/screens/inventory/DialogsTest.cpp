// The dialogs: the default amount, clamping as the player types, the empty
// field, the stepping axis, following the caller's window, and amount text
// that is not a plain number (never an exception: empty, or clamped).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "screens/inventory/dialogs/AmountFieldControls.h"
#include "screens/inventory/slots/AmountText.h"

namespace inventoryuitest {
namespace {

// Both vectors collect what the amount dialog hands to its callbacks, so a test sees which answer
// came, with what value and how often. An empty vector means the callback was not called.
class DialogsTest : public InventoryUiFixture {
protected:
    std::vector<std::int32_t> yes, no;
    // Passes the same two recording callbacks for each opening. The vectors are not cleared here,
    // so a test that opens the dialog several times and reads them must clear them itself. With no
    // caller the dialog follows no window.
    void Open(std::int32_t min, std::int32_t max, platform::Transform* caller = nullptr) {
        amount->ShowDialog(caller, "How many?", "Split", min, max, [this](std::int32_t v) { yes.push_back(v); },
                           [this](std::int32_t v) { no.push_back(v); });
    }
    std::string Field() const { return amount->inputField.Get()->GetText(); }
    // Replaces the whole text at once. The tests read the field straight afterwards without
    // stepping a frame, so the reaction to the change has to happen inside this call.
    void Type(const std::string& text) { amount->inputField.Get()->SetText(text); }
};

TEST_F(DialogsTest, TheDefaultAmountIsHalfTheMaximumRoundedUp) {
    // With a minimum of 1, a maximum of 9 gives 5 and 99 gives 50. The maximum of 1 shows why the
    // half is rounded up: rounded down it would be 0, below the minimum.
    for (auto [max, shown] : std::vector<std::pair<int, std::string>>{{9, "5"}, {10, "5"}, {1, "1"}, {99, "50"}}) {
        Open(1, max);
        EXPECT_EQ(Field(), shown) << "max " << max;
        EXPECT_EQ(amount->valueBar.text.Get()->GetText(), shown + "/" + std::to_string(max));
        // Closes the dialog before the next maximum is tried; the answers that gather in `no` are
        // not read in this test.
        No(*amount);
    }
}

TEST_F(DialogsTest, TypedNumbersClampAtOnceAndTextThatIsNoNumberCountsAsEmpty) {
    struct Case {
        const char* typed;
        const char* shown;
        std::optional<std::int32_t> yesGives;  // none: yes is refused
        std::int32_t noGives;
    };
    // With bounds 1 to 99, numbers outside them are rewritten in the field, while text that is no
    // number stays as typed. Declining such a text reports -1, which no amount within the bounds
    // can be. The last two rows do not fit 32 bits: they still count as numbers and end at the
    // nearer bound.
    const Case cases[] = {
        {"120", "99", 99, 99},
        {"0", "1", 1, 1},
        {"7", "7", 7, 7},
        {"", "", std::nullopt, -1},
        {"-", "-", std::nullopt, -1},
        {"12a", "12a", std::nullopt, -1},
        {" 7", " 7", std::nullopt, -1},
        {"Ctrl+V: seven", "Ctrl+V: seven", std::nullopt, -1},
        {"99999999999999999999", "99", 99, 99},
        {"-2147483649", "1", 1, 1},
    };
    for (const Case& c : cases) {
        // An answer closes the dialog, so each text is typed twice, into a newly opened dialog for
        // each answer.
        for (bool answerYes : {true, false}) {
            SCOPED_TRACE(std::string(c.typed) + (answerYes ? " yes" : " no"));
            yes.clear();
            no.clear();
            Open(1, 99);
            EXPECT_NO_THROW(Type(c.typed));
            EXPECT_EQ(Field(), c.shown);
            if (answerYes) {
                Yes(*amount);
                if (c.yesGives) {
                    EXPECT_EQ(yes, std::vector<std::int32_t>{*c.yesGives});
                    EXPECT_FALSE(amount->IsVisible());
                } else {
                    EXPECT_TRUE(yes.empty()) << "an empty amount is refused";
                    EXPECT_TRUE(amount->IsVisible()) << "and the dialog stays open";
                    // The refused yes left the dialog open, so it is declined here before the next
                    // round opens it again.
                    No(*amount);
                }
            } else {
                No(*amount);
                EXPECT_EQ(no, std::vector<std::int32_t>{c.noGives});
                EXPECT_FALSE(amount->IsVisible());
            }
        }
    }
}

TEST(AmountTextTest, OnlyASignAndDigitsMakeANumberAndOverflowSaturates) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Values beyond 32 bits stop at the limit: 2147483648 becomes 2147483647. The lowest value is
    // written as -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int. A leading
    // plus and a space on either side make the text no number.
    const Case cases[] = {{"0", 0},          {"42", 42},       {"-5", -5},
                          {"", std::nullopt}, {"-", std::nullopt}, {"12a", std::nullopt},
                          {" 7", std::nullopt}, {"7 ", std::nullopt}, {"+7", std::nullopt},
                          {"2147483647", 2147483647}, {"2147483648", 2147483647},
                          {"-2147483648", -2147483647 - 1}, {"-99999999999999999999999", -2147483647 - 1},
                          {"\xd9\xa3", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(game::inventory::ParseAmount(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(DialogsTest, TheAxisStepsOncePerPush) {
    amount->axisName = "Horizontal";
    Open(1, 10);
    ASSERT_EQ(Field(), "5");
    // The first push is held for five frames and still counts once. The release between pushes is
    // what lets the next one count: 5 + 1 + 1 - 1 = 6.
    platform::InputScript().Press(platform::KeyCode::RightArrow).Wait(5).Release(platform::KeyCode::RightArrow).Wait(2)
        .Press(platform::KeyCode::RightArrow).Wait(2).Release(platform::KeyCode::RightArrow).Wait(2)
        .Press(platform::KeyCode::LeftArrow).Wait(1).Release(platform::KeyCode::LeftArrow).Play();
    // The waits in the script add up to 12 frames, so 20 steps let it finish before the field is
    // read.
    Step(20);
    EXPECT_EQ(Field(), "6") << "two pushes right, one left";
    Type("");
    platform::InputScript().Press(platform::KeyCode::RightArrow).Wait(1).Release(platform::KeyCode::RightArrow).Play();
    Step(5);
    EXPECT_EQ(Field(), "2") << "an empty field steps from the minimum";
    EXPECT_EQ(amount->valueBar.text.Get()->GetText(), "2/10");
}

TEST_F(DialogsTest, WhenTheCallersWindowHidesTheDialogHidesWithoutAnAnswer) {
    game::windows::UIWindow& inventoryWindow = MakeWindow("InventoryWindow");
    inventoryWindow.GetGameObject().SetActive(true);
    Step(2);
    inventoryWindow.Show();
    // The window is already shown when both dialogs get its transform, so its later hiding is a
    // change they can follow.
    Open(1, 9, &inventoryWindow.GetTransform());
    int confirmed = 0;
    confirm->ShowDialog(&inventoryWindow.GetTransform(), "Drop?", "Sure?",
                        [&](game::inventory::ConfirmationDialog&) { ++confirmed; },
                        [&](game::inventory::ConfirmationDialog&) { ++confirmed; });
    ASSERT_TRUE(amount->IsVisible());
    ASSERT_TRUE(confirm->IsVisible());
    inventoryWindow.Hide();
    EXPECT_FALSE(amount->IsVisible());
    EXPECT_FALSE(confirm->IsVisible());
    EXPECT_TRUE(yes.empty());
    EXPECT_TRUE(no.empty());
    EXPECT_EQ(confirmed, 0);
    // Clicks on a hidden dialog do nothing.
    Yes(*confirm);
    No(*amount);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(no.empty());
    // The watch was one-shot: showing and hiding the window again leaves an unrelated dialog alone.
    inventoryWindow.Show();
    Open(1, 9);
    inventoryWindow.Hide();
    EXPECT_TRUE(amount->IsVisible());
}

// Covers the plus and minus buttons beside an amount field, apart from any dialog.
TEST_F(DialogsTest, AmountControlsStepByTenWithShiftAndNeverLeaveTheBounds) {
    platform::RectTransform& row = MakeRect("Controls", {900, 900}, {300, 50});
    auto& field = MakeRect("Field", {0, 0}, {100, 40}, &row.GetTransform()).GetGameObject().AddComponent<platform::InputField>();
    platform::Button& minus = MakeButton("Minus", {-100, 0}, &row.GetTransform());
    platform::Button& plus = MakeButton("Plus", {100, 0}, &row.GetTransform());
    // The row stays inactive while the component is added and wired, so it becomes active only
    // after its three pointers are set.
    row.GetGameObject().SetActive(false);
    auto& controls = row.GetGameObject().AddComponent<game::inventory::AmountFieldControls>();
    controls.inputField = &field;
    controls.minusButton = &minus;
    controls.plusButton = &plus;
    row.GetGameObject().SetActive(true);
    controls.Set(1, 25);
    EXPECT_EQ(field.GetText(), "1") << "an empty field counts as the minimum";
    plus.onClick.Invoke();
    EXPECT_EQ(field.GetText(), "2");
    // Shift is never released, so all later clicks in this test step by ten: 2, 12, 22, and then
    // 25 instead of 32.
    platform::InputScript().Press(platform::KeyCode::LeftShift).Play();
    Step();
    plus.onClick.Invoke();
    plus.onClick.Invoke();
    EXPECT_EQ(field.GetText(), "22");
    plus.onClick.Invoke();
    EXPECT_EQ(field.GetText(), "25");
    field.SetText("12a");
    // The text counts as 1, and ten less than that is held at the minimum of 1.
    minus.onClick.Invoke();
    EXPECT_EQ(field.GetText(), "1") << "text that is no number counts as the minimum";
    field.SetText("99999999999");
    EXPECT_NO_THROW(controls.Validate());
    EXPECT_EQ(field.GetText(), "25");
    EXPECT_EQ(controls.GetValue(), 25);
}

}  // namespace
}  // namespace inventoryuitest
