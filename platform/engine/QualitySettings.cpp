#include "platform/engine/QualitySettings.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace detail {
// The quality levels of one engine and the values in force.
struct QualityState {
    explicit QualityState(Engine&) {}
    std::vector<QualityLevel> levels{QualityLevel{}};
    bool installed = false;
    int current = 0;
    int pixelLightCount = QualityLevel{}.pixelLightCount;
    float shadowDistance = QualityLevel{}.shadowDistance;
    ShadowQuality shadows = QualityLevel{}.shadows;
    int antiAliasing = QualityLevel{}.antiAliasing;

    void Apply(int index, bool expensive) {
        current = index;
        const QualityLevel& level = levels[static_cast<std::size_t>(index)];
        pixelLightCount = level.pixelLightCount;
        shadowDistance = level.shadowDistance;
        shadows = level.shadows;
        if (expensive) antiAliasing = level.antiAliasing;
    }
};
}  // namespace detail

namespace {
detail::QualityState& State() { return detail::Service<detail::QualityState>(); }
}  // namespace

void QualitySettings::Awake() {
    detail::QualityState& state = State();
    if (state.installed) return;
    if (levels.empty()) {
        Log::Error("[QualitySettings] '" + GetGameObject().Name() + "' lists no quality levels; keeping the default one",
                   this);
        return;
    }
    state.levels = levels;
    state.installed = true;
    const int last = static_cast<int>(levels.size()) - 1;
    if (currentLevel < 0 || currentLevel > last)
        Log::Error("[QualitySettings] Starting level " + std::to_string(currentLevel) + " is not one of the " +
                       std::to_string(levels.size()) + " levels; using " + std::to_string(std::clamp(currentLevel, 0, last)),
                   this);
    state.Apply(std::clamp(currentLevel, 0, last), true);
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& level : State().levels) out.push_back(level.name);
    return out;
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    detail::QualityState& state = State();
    const int last = static_cast<int>(state.levels.size()) - 1;
    if (index < 0 || index > last)
        Log::Error("[QualitySettings] Quality level " + std::to_string(index) + " does not exist; there are " +
                   std::to_string(state.levels.size()));
    state.Apply(std::clamp(index, 0, last), applyExpensiveChanges);
}

const QualityLevel& QualitySettings::CurrentLevel() {
    detail::QualityState& state = State();
    return state.levels[static_cast<std::size_t>(state.current)];
}

int QualitySettings::pixelLightCount() { return State().pixelLightCount; }
void QualitySettings::SetPixelLightCount(int value) { State().pixelLightCount = std::max(0, value); }
float QualitySettings::shadowDistance() { return State().shadowDistance; }
void QualitySettings::SetShadowDistance(float value) { State().shadowDistance = std::max(0.0f, value); }
ShadowQuality QualitySettings::shadows() { return State().shadows; }
int QualitySettings::antiAliasing() { return State().antiAliasing; }

}  // namespace platform
