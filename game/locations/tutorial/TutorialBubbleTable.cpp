/*
 * Maps a hint number to its fixed layout and to the steps published when it opens and closes. The
 * switch and the array of end steps are separate lists that must keep the same hint order.
 */
#include "game/locations/tutorial/TutorialBubbleTable.h"

#include <array>

namespace game {
namespace {

TutorialBubble Bubble(const char* key, TutorialStepId step, HoleValue hole, BubbleValue bubble) {
    TutorialBubble b;
    b.key = key;
    b.step = step;
    b.hole = hole;
    b.bubble = bubble;
    return b;
}

} // namespace

TutorialBubble TutorialBubbleFor(int hint) {
    switch (hint) {
    case 1:
        // The hole is centre x, centre y and the two half-axes; the bubble is image position,
        // pivot, arrow position and angle. Here the hole's right edge is at -285 + 70 = -215, and
        // the arrow at -200 stands 15 units beyond it. In the other hints the arrow stands left of
        // the hole's centre, hence 90 degrees instead of -90.
        return Bubble("Tutorial_new/Tutorial_Move_Control", TutorialStepId::TipJoystickStart, {-285, -105, 70, 70},
                      {{-185, -205}, {0, 0}, {-200, -105}, -90});
    case 2:
        return Bubble("Tutorial_new/Tutorial_Interaction_Button", TutorialStepId::TipFirstInteractionStart,
                      {306, -73, 70, 70}, {{224, -160}, {1, 0}, {237, -73.5f}, 90});
    case 3:
        return Bubble("Tutorial_new/Tutorial_Fight_Button", TutorialStepId::TipAttackStart, {338, -122, 70, 70},
                      {{250, -150}, {1, 0}, {265, -120}, 90});
    case 4:
        return Bubble("Tutorial_new/Tutorial_Steal_Button", TutorialStepId::TipSneakStart, {405, -180, 40, 65},
                      {{330, -209}, {1, 0}, {345, -195}, 90});
    case 5:
        return Bubble("Tutorial_new/Tutorial_Mini_Map", TutorialStepId::TipMinimapStart, {335, 150, 100, 80},
                      {{-40, 55}, {0, 0}, {215, 160}, 90});
    default:
        return {};
    }
}

TutorialStepId TutorialBubbleEndStep(int hint) {
    static constexpr std::array<TutorialStepId, 5> kEnds = {TutorialStepId::TipJoystickEnd,
                                                          TutorialStepId::TipFirstInteractionEnd,
                                                          TutorialStepId::TipAttackEnd, TutorialStepId::TipSneakEnd,
                                                          TutorialStepId::TipMinimapEnd};
    // The range is checked before indexing because hint 0 would otherwise become a huge unsigned
    // index. Hint 3 reads kEnds[2], TipAttackEnd.
    return hint >= 1 && hint <= 5 ? kEnds[static_cast<std::size_t>(hint - 1)] : TutorialStepId::Undefined;
}

} // namespace game
