#pragma once
// The two ways AnimatorController::FromJson reads a controller. Plain reads
// the shape the game's files have in one pass over the text; the JSON tree
// reads everything else, and names what is wrong. FromJson tries Plain first:
// for every text Plain takes, the tree gives the same controller.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace platform::detail {

struct ControllerReadings {
    // Null when the text is not of the plain shape or has any fault; it makes no
    // object then (instance ids stay as the tree reading would leave them).
    static std::unique_ptr<AnimatorController> Plain(std::string_view text, std::string name);
    // Throws FormatError naming the state, transition or field that is wrong.
    static std::unique_ptr<AnimatorController> Tree(std::string_view text, std::string name);

    static bool ModeSuits(AnimatorConditionMode mode, AnimatorControllerParameterType type);
    // Any-state transitions first, then the rest, each group in file order.
    static void SetTransitions(AnimatorController& c, std::vector<AnimatorTransition> fromAny,
                               std::vector<AnimatorTransition> fromStates);
};

}  // namespace platform::detail
