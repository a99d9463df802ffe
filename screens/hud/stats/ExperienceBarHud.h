#pragma once
// The HUD's experience bar: experience over the next level's threshold as a
// slider and a fill (each optional), and the level number. It follows the
// experience controller from its first frame until it is destroyed. A
// threshold of 0 shows an empty fill.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class ExperienceBarHud : public platform::Behaviour {
    HF_TYPE_BODY(ExperienceBarHud)
public:
    // Scene settings.
    platform::WeakRef<platform::Image> fill;
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Text> levelLabel;

    void Start() override;
    void OnDestroy() override;

private:
    void OnExperience(std::int32_t value, std::int32_t maximum);
    void OnLevel(std::int32_t level);

    platform::WeakRef<platform::Object> manager_;
};
HF_TYPE(ExperienceBarHud, "Survival.UI.Hud.ExperienceBarHud", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExperienceBarHud, fill, slider, levelLabel)

} // namespace game::hud
