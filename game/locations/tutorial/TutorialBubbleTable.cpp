#include "game/locations/tutorial/TutorialBubbleTable.h"

#include <array>

namespace game {
namespace {

TutorialBubble Bubble(const char* key, TutorialStep step, HoleValue hole, BubbleValue bubble) {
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
        return Bubble("Tutorial_new/Tutorial_Move_Control", TutorialStep::TipJoystickStart, {-285, -105, 70, 70},
                      {{-185, -205}, {0, 0}, {-200, -105}, -90});
    case 2:
        return Bubble("Tutorial_new/Tutorial_Interaction_Button", TutorialStep::TipFirstInteractionStart,
                      {306, -73, 70, 70}, {{224, -160}, {1, 0}, {237, -73.5f}, 90});
    case 3:
        return Bubble("Tutorial_new/Tutorial_Fight_Button", TutorialStep::TipAttackStart, {338, -122, 70, 70},
                      {{250, -150}, {1, 0}, {265, -120}, 90});
    case 4:
        return Bubble("Tutorial_new/Tutorial_Steal_Button", TutorialStep::TipSneakStart, {405, -180, 40, 65},
                      {{330, -209}, {1, 0}, {345, -195}, 90});
    case 5:
        return Bubble("Tutorial_new/Tutorial_Mini_Map", TutorialStep::TipMinimapStart, {335, 150, 100, 80},
                      {{-40, 55}, {0, 0}, {215, 160}, 90});
    default:
        return {};
    }
}

TutorialStep TutorialBubbleEndStep(int hint) {
    static constexpr std::array<TutorialStep, 5> kEnds = {TutorialStep::TipJoystickEnd,
                                                          TutorialStep::TipFirstInteractionEnd,
                                                          TutorialStep::TipAttackEnd, TutorialStep::TipSneakEnd,
                                                          TutorialStep::TipMinimapEnd};
    return hint >= 1 && hint <= 5 ? kEnds[static_cast<std::size_t>(hint - 1)] : TutorialStep::Undefined;
}

} // namespace game
