#pragma once
// Which of a composite behaviour's two configured behaviours serves, as flags:
// with both bits the first wins where it is ready.

#include <cstdint>
#include <optional>
#include <string_view>

namespace services {

enum class CompositeBehaviourIndex : std::int32_t { None = 0, Behaviour1 = 1, Behaviour2 = 2 };

constexpr CompositeBehaviourIndex operator|(CompositeBehaviourIndex a, CompositeBehaviourIndex b) {
    return static_cast<CompositeBehaviourIndex>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(CompositeBehaviourIndex value, CompositeBehaviourIndex flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// "None", "Behaviour1", "Behaviour2" or both joined by ", " (either order);
// nullopt for any other text.
std::optional<CompositeBehaviourIndex> ParseCompositeBehaviourIndex(std::string_view text);

// What a service hands a run-time target change to when its behaviour is a composite.
class ICompositeBehaviour {
public:
    virtual ~ICompositeBehaviour() = default;
    virtual void SetTarget(CompositeBehaviourIndex compositeBehavioursIndices) = 0;
};

} // namespace services
