#pragma once
// Plays an animator state named in a text, with an optional start delay and
// speed: "Open", "Open(0.5)" (after 0.5 s), "Open(0.5,2)" (then at speed 2).
// The number list is the last run of digits, commas and points after the name,
// so it ends at a space: "Open(0.5, 2)" is a delay of 0.5 at speed 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"

namespace game::windows {

class AnimatorHelper : public platform::Behaviour {
    HF_TYPE_BODY(AnimatorHelper)
public:
    struct Parsed {
        bool matched = false;
        std::string state;
        std::string parameters;  // the number list as written, "" when none
        std::vector<float> numbers;  // empty: play at once
        std::optional<std::string> badPart;  // the part that is not a number
        bool bad = false;
    };
    static Parsed Parse(std::string_view text);
    // The warning for a parsed text whose number list holds something else.
    static void WarnBadParameter(const Parsed& parsed, const platform::Object* context);

    void Play(std::string_view text);

private:
    platform::Routine DelayedPlay(std::string state, std::vector<float> numbers);
};
HF_TYPE(AnimatorHelper, "Tessary.UI.AnimatorHelper", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::windows
