/*
 * Splits a text into a state name and numbers, then plays the state at once or through a routine
 * that holds it for a delay. The first number is the delay and the second the speed; further ones
 * are read but not used. Play enables the animator before it looks at the result, and disables it
 * again when a number cannot be read.
 */
#include "ui/windows/AnimatorHelper.h"

#include <charconv>
#include <regex>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game::windows {
namespace {

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::optional<float> Number(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: "1.2.3" is read up to the second point and so gives
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

AnimatorHelper::Parsed AnimatorHelper::Parse(std::string_view text) {
    // Each piece of the pattern may be empty, so even a text with no name matches, with an empty
    // state. "Open(0.5,2)" gives the state "Open" and the list "0.5,2".
    static const std::regex expression(R"((\w*)(?:[(]*([0-9,]+\.?[0-9,.]*)*[)]*))");
    Parsed parsed;
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, expression)) return parsed;
    parsed.matched = true;
    parsed.state = match[1].str();
    const std::string numbers = match[2].matched ? match[2].str() : std::string();
    parsed.parameters = numbers;
    if (numbers.empty()) return parsed;
    // A single number that fails sets bad but no badPart, which selects the warning that quotes no
    // part.
    if (numbers.find(',') == std::string::npos) {
        if (auto value = Number(numbers))
            parsed.numbers.push_back(*value);
        else
            parsed.bad = true;
        return parsed;
    }
    std::size_t start = 0;
    while (start <= numbers.size()) {
        // Without another comma, find returns the largest value and min turns it into the size, so
        // the last part is taken too. For "0.5,2" the parts start at 0 and 4, then start becomes
        // 6, past the size of 5, and the loop ends.
        const std::size_t comma = std::min(numbers.find(',', start), numbers.size());
        const std::string part = Trim(numbers.substr(start, comma - start));
        start = comma + 1;
        // Doubled or trailing commas add no number: "0.5,,2" gives 0.5 and 2.
        if (part.empty()) continue;
        auto value = Number(part);
        if (!value) {
            parsed.bad = true;
            parsed.badPart = part;
            return parsed;
        }
        parsed.numbers.push_back(*value);
    }
    return parsed;
}

void AnimatorHelper::WarnBadParameter(const Parsed& parsed, const platform::Object* context) {
    platform::Log::Warning(parsed.badPart
                               ? "Parameter (" + *parsed.badPart + ") passed is not a Count, use (0.3), not (0.3f) or (0,3)."
                               : "Parameter passed is not a Count, use (0.3), not (0.3f) or (0,3).",
                           context);
}

void AnimatorHelper::Play(std::string_view text) {
    auto* animator = GetGameObject().GetComponent<platform::Animator>();
    if (!animator) return;
    Parsed parsed = Parse(text);
    animator->SetEnabled(true);
    if (parsed.bad) {
        WarnBadParameter(parsed, this);
        animator->SetEnabled(false);
        return;
    }
    if (parsed.numbers.empty()) {
        animator->Play(platform::AnimatorId(parsed.state));
        return;
    }
    // With numbers given, an inactive object starts no routine, and the state is not played.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DelayedPlay(parsed.state, parsed.numbers));
}

platform::Routine AnimatorHelper::DelayedPlay(std::string state, std::vector<float> numbers) {
    auto* animator = GetGameObject().GetComponent<platform::Animator>();
    if (!animator) co_return;
    animator->Play(platform::AnimatorId(state));
    // Speed 0 holds the state where it starts until the delay is over.
    animator->speed = 0;
    if (numbers[0] > 0) co_await platform::WaitSeconds(numbers[0]);
    // The animator is looked up again because it may have gone during the wait.
    if (auto* live = GetGameObject().GetComponent<platform::Animator>()) live->speed = numbers.size() > 1 ? numbers[1] : 1;
}

}  // namespace game::windows
