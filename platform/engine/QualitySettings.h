#pragma once
// The graphics quality levels: named levels, the current one, and what a
// level sets (how many point and spot lights light a surface, shadows and
// their distance, antialiasing).
//
// The levels are process-wide (per engine): the QualitySettings component of
// the first scene installs its list and starting level when it wakes; later
// ones leave the installed list and the chosen level alone, so a scene load
// never resets the player's choice. Before any is installed there is one
// level, "Default", with the defaults below.
//
// SetQualityLevel applies the level's values; antialiasing is one of the
// expensive changes, applied only when asked. shadowDistance and
// pixelLightCount may be overridden until the next change of level. The
// frame-rate cap is Application's target frame rate (which the window paces
// itself to), set by the game apart from the level, so that a change of level
// keeps the player's cap.

#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
HF_ENUM(ShadowQuality, Disable, HardOnly, All)

struct QualityLevel {
    std::string name = "Default";
    int pixelLightCount = 4;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 50;
    int antiAliasing = 0;
};
HF_RECORD(QualityLevel, name, pixelLightCount, shadows, shadowDistance, antiAliasing)
HF_RECORD_ENUMS_AS_NAMES(QualityLevel, shadows)

class QualitySettings : public Behaviour {
    HF_TYPE_BODY(QualitySettings)
public:
    std::vector<QualityLevel> levels;
    int currentLevel = 0;  // the level a first start begins at

    void Awake() override;

    // The current engine's settings.
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // Clamped to the levels there are; out-of-range indexes log an error.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& CurrentLevel();

    static int pixelLightCount();
    static void SetPixelLightCount(int value);
    static float shadowDistance();
    static void SetShadowDistance(float value);
    static ShadowQuality shadows();
    static int antiAliasing();
};
HF_TYPE(QualitySettings, "Platform.Engine.QualitySettings", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(QualitySettings, levels, currentLevel)

}  // namespace platform
