// The tutorial bunker's five hint bubbles: the steps they open and close with,
// the empty bubble of any other number, and an English text for each in the
// shipped localisation table.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/locations/tutorial/TutorialBubbleTable.h"
#include "tests/SourcePaths.h"

namespace locationstest {
namespace {

using game::TutorialStepId;

// Hints are walked from 0 to 6, so the numbers just outside the valid 1 to 5 are asked on both
// sides and must give the empty bubble rather than a neighbour's.
TEST(TutorialBubbleTable, EachHintOpensAndClosesWithItsStepAndOthersAreEmpty) {
    struct Case {
        int hint;
        TutorialStepId open, close;
        float semiX, semiY;
    };
    const Case cases[] = {
        {0, TutorialStepId::Undefined, TutorialStepId::Undefined, 0, 0},
        {1, TutorialStepId::TipJoystickStart, TutorialStepId::TipJoystickEnd, 70, 70},
        {2, TutorialStepId::TipFirstInteractionStart, TutorialStepId::TipFirstInteractionEnd, 70, 70},
        {3, TutorialStepId::TipAttackStart, TutorialStepId::TipAttackEnd, 70, 70},
        {4, TutorialStepId::TipSneakStart, TutorialStepId::TipSneakEnd, 40, 65},
        {5, TutorialStepId::TipMinimapStart, TutorialStepId::TipMinimapEnd, 100, 80},
        {6, TutorialStepId::Undefined, TutorialStepId::Undefined, 0, 0},
    };
    for (const Case& c : cases) {
        const game::TutorialBubble bubble = game::TutorialBubbleFor(c.hint);
        EXPECT_EQ(bubble.step, c.open) << c.hint;
        EXPECT_EQ(game::TutorialBubbleEndStep(c.hint), c.close) << c.hint;
        EXPECT_EQ(bubble.hole.semiX, c.semiX) << c.hint;
        EXPECT_EQ(bubble.hole.semiY, c.semiY) << c.hint;
        // Key and opening step must be empty together: for hint 3 both sides are false, for hint 6
        // both are true. The key is turned into a std::string, which cannot be built from a null
        // pointer, so even the empty bubble has to carry an empty text.
        EXPECT_EQ(std::string(bubble.key).empty(), c.open == TutorialStepId::Undefined) << c.hint;
    }
    // The loop leaves out the hole's centre, the image position and the arrow, so those are
    // checked here for zero.
    const game::TutorialBubble empty = game::TutorialBubbleFor(0);
    EXPECT_EQ(empty.hole.center, platform::Vector4(0, 0, 0, 0));
    EXPECT_EQ(empty.bubble.imagePosition, platform::Vector2(0, 0));
    EXPECT_EQ(empty.bubble.arrowAngle, 0.0f);
    EXPECT_EQ(game::TutorialBubbleFor(1).bubble.arrowAngle, -90.0f) << "the stick's arrow points the other way";
}

TEST(TutorialBubbleTable, EveryBubbleHasItsEnglishTextInTheShippedTable) {
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/localization/table.json");
    ASSERT_TRUE(in.good());
    // The stream is asserted first because parsing an unreadable file would throw instead of
    // failing with a clear line.
    const nlohmann::json table = nlohmann::json::parse(in);
    for (int hint = 1; hint <= 5; ++hint) {
        const char* key = game::TutorialBubbleFor(hint).key;
        // The table is const, and indexing a const json object with an absent key is undefined, so
        // this has to stop the test before the next line reads the term. Element 0 of a term's
        // array is its English text.
        ASSERT_TRUE(table["terms"].contains(key)) << key;
        EXPECT_FALSE(table["terms"][key][0].get<std::string>().empty()) << key;
    }
}

} // namespace
} // namespace locationstest
