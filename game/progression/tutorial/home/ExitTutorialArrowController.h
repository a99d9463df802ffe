#pragma once
// The arrow that shows the way out of the home. While it turns and fades it
// keeps the positions it is given without moving (ChangeLocked), so it fades
// out where it was and in where it should be.

#include "game/progression/tutorial/home/BaseTutorialArrowController.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class ExitTutorialArrowController : public BaseTutorialArrowController {
    HF_TYPE_BODY(ExitTutorialArrowController)
public:
    const platform::Vector3& Position() const { return position_; }
    void SetPosition(const platform::Vector3& position);
    bool ChangeLocked() const { return changeLocked_; }
    void SetChangeLocked(bool locked);

    void Show(const platform::Vector3& arrowRotation, const platform::Vector3& textRotation,
              const platform::Vector2& textPivot, platform::TextAnchor textAlignment);
    void Hide();

private:
    platform::Vector3 position_{};
    bool changeLocked_ = false;
};
HF_TYPE(ExitTutorialArrowController, "Survival.Tutorial.ExitTutorialArrowController",
        HF_BASES(BaseTutorialArrowController), .module = "Game")
HF_RECORD_DERIVED(ExitTutorialArrowController, BaseTutorialArrowController)

}  // namespace game
