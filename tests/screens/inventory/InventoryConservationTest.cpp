// Seeded random gesture scripts over two 20-slot collections: taps, drags,
// splits by drag and by dialog (with any text typed into the amount), drops
// confirmed and cancelled. After every gesture each item id's units equal the
// start minus the confirmed drops, and no floating copy is left behind.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "tests/LongRun.h"
#include "tests/screens/inventory/InventoryUiFixture.h"

namespace inventoryuitest {
namespace {

class InventoryConservationTest : public InventoryUiFixture {
protected:
    InventoryConservationTest() {
        // Splits go with left shift and the primary button, the only one the event system sends.
        settings.unstackInput = game::inventory::InventoryActionInput(
            game::inventory::PointerButton::Left, game::inventory::EventType::OnPointerUp, platform::KeyCode::LeftShift,
            game::inventory::MobileUIAction::None);
    }

    void Gesture(Vector2 from, Vector2 to, bool shift) {
        platform::InputScript script;
        if (shift) script.Press(platform::KeyCode::LeftShift);
        script.MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1);
        if (from != to) script.MoveMouse(from + Vector2(15, 15)).Wait(1).MoveMouse(to).Wait(1);
        script.MouseUp(0, to).Wait(1);
        if (shift) script.Release(platform::KeyCode::LeftShift);
        script.Play();
        Step(8);
    }

    Vector2 RandomSlot(std::mt19937& random) {
        const Shown& shown = random() % 2 ? bag : chest;
        return SlotCentre(shown, static_cast<std::uint32_t>(random() % 20));
    }
};

TEST_F(InventoryConservationTest, RandomGesturesNeitherMakeNorLoseUnitsAndLeaveNoCopyOnTheCursor) {
    // Each seed's walk meets every gesture and every answer (checked below);
    // more seeds only try more orders of them, which the long run does.
    const std::uint32_t seeds = hftest::LongRun() ? 16 : 2;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        bag->Clear(false);
        chest->Clear(false);
        std::mt19937 random(seed);
        const std::uint32_t ids[] = {itemstest::kApple, itemstest::kWood, itemstest::kKnife};
        std::map<std::uint32_t, std::uint32_t> expected;
        for (std::uint32_t slot = 0; slot < 20; ++slot) {
            for (const Shown* shown : {&bag, &chest}) {
                if (random() % 3 == 0) continue;
                const std::uint32_t id = ids[random() % 3];
                const std::uint32_t stack = id == itemstest::kKnife ? 1 : 1 + random() % 20;
                parts.Put(**shown, slot, id, stack);
                expected[id] += stack;
            }
        }
        std::map<std::string, int> done;
        for (int step = 0; step < 120; ++step) {
            const int kind = static_cast<int>(random() % 5);
            const Vector2 from = RandomSlot(random);
            settings.unstackWithAmountDialog = random() % 2 == 0;
            switch (kind) {
                case 0: Gesture(from, from, false); break;                 // tap
                case 1: Gesture(from, RandomSlot(random), false); break;    // drag
                case 2: Gesture(from, RandomSlot(random), true); break;     // split by drag
                case 3: Gesture(from, from, true); break;                   // split by tap
                default: Gesture(from, {1500, 800}, false); break;          // drop
            }
            if (amount->IsVisible()) {
                static const char* typed[] = {"1", "3", "10", "0", "120", "", "-", "4x", "99999999999"};
                amount->inputField.Get()->SetText(typed[random() % std::size(typed)]);
                const bool answerYes = random() % 3 != 0;
                if (answerYes) Yes(*amount);
                if (amount->IsVisible()) No(*amount);
                ++done[answerYes ? "split answered" : "split cancelled"];
            }
            if (confirm->IsVisible()) {
                if (random() % 2 == 0) {
                    game::InventoryItemBase* dropped = confirm->Item();
                    ASSERT_NE(dropped, nullptr);
                    expected[dropped->ID()] -= dropped->CurrentStackSize();
                    Yes(*confirm);
                    ++done["drop confirmed"];
                } else {
                    No(*confirm);
                    ++done["drop cancelled"];
                }
            }
            Step();
            for (std::uint32_t id : ids) ASSERT_EQ(Count(id), expected[id]) << "item " << id << " after step " << step;
            ASSERT_FALSE(game::inventory::InventoryUIDragUtility::IsDragging());
            ASSERT_EQ(FloatingCopies(), 0) << "after step " << step;
        }
        for (const char* what : {"split answered", "split cancelled", "drop confirmed", "drop cancelled"})
            EXPECT_GT(done[what], 0) << what << " never happened";
    }
}

}  // namespace
}  // namespace inventoryuitest
