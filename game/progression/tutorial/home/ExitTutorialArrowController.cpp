/*
 * Turns and moves the exit arrow around its fades. Show and Hide both lock the position and start
 * a fade; Show's setup, run once the arrow is invisible, turns the arrow and its text and unlocks
 * the position, while Hide leaves it locked.
 */
#include "game/progression/tutorial/home/ExitTutorialArrowController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ExitTutorialArrowController::SetPosition(const platform::Vector3& position) {
    position_ = position;
    if (!changeLocked_) GetTransform().SetPosition(position_);
}

void ExitTutorialArrowController::SetChangeLocked(bool locked) {
    changeLocked_ = locked;
    if (locked) GetTransform().SetPosition(position_);
}

void ExitTutorialArrowController::Show(const platform::Vector3& arrowRotation, const platform::Vector3& textRotation,
                                       const platform::Vector2& textPivot, platform::TextAnchor textAlignment) {
    // Two fades at once would both write the alpha, so the running one is stopped; the new one
    // goes on from the alpha it left.
    StopAllRoutines();
    SetChangeLocked(true);
    platform::WeakRef<ExitTutorialArrowController> self(this);
    StartRoutine(FadeIn([self, arrowRotation, textRotation, textPivot, textAlignment] {
        ExitTutorialArrowController* arrow = self.Get();
        if (!arrow) return;
        arrow->GetTransform().SetLocalEulerAngles(arrowRotation);
        if (platform::Text* text = arrow->Text.Get()) {
            text->alignment = textAlignment;
            text->GetTransform().SetLocalEulerAngles(textRotation);
            if (auto* rect = text->GetGameObject().GetComponent<platform::RectTransform>()) rect->pivot = textPivot;
        }
        arrow->SetChangeLocked(false);
    }));
}

void ExitTutorialArrowController::Hide() {
    StopAllRoutines();
    SetChangeLocked(true);
    StartRoutine(FadeOut());
}

}  // namespace game
