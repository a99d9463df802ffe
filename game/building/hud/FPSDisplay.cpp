/*
 * Smooths the frame time and writes it, with its reciprocal as the frame rate, into the text
 * beside it.
 */
#include "game/building/hud/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

} // namespace

void FPSDisplay::Start() {
    if (developerOnly && !kDevelopmentBuild) {
        GetGameObject().SetActive(false);
        return;
    }
    label_ = GetComponent<platform::Text>();
}

std::string FPSDisplay::Format(float milliseconds, float framesPerSecond) {
    char text[64];
    // Rounding first sends halves away from zero, so 62.5 shows as 63; 16.66 ms becomes 167
    // tenths, then 16.7.
    std::snprintf(text, sizeof text, "%.0f fps %.1f ms", static_cast<double>(std::round(framesPerSecond)),
                  std::round(static_cast<double>(milliseconds) * 10.0) / 10.0);
    return text;
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap. From zero, a steady 16.7 ms gives 1.67 first and about
    // 90% after 22 frames.
    smoothed_ += (platform::Time::deltaTime() - smoothed_) * 0.1f;
    // Guards the division below while no time has passed.
    if (smoothed_ <= 0.0f) return;
    milliseconds_ = smoothed_ * 1000.0f;
    framesPerSecond_ = 1.0f / smoothed_;
    if (platform::Text* label = label_.Get()) label->SetText(Format(milliseconds_, framesPerSecond_));
}

} // namespace game
