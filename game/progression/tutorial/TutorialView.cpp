/*
 * Lays one hint out on its target from a TutorialViewData record. SetData turns the arrow's angle
 * into one rotation and takes the pivots and both offsets from it, so arrow and message box swing
 * round the target together.
 */
#include "game/progression/tutorial/TutorialView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/localization/Localize.h"
#include "platform/ui/RectTransform.h"

namespace game::tutorial {

platform::RectTransform* TutorialView::RectTransform() { return GetComponent<platform::RectTransform>(); }

void TutorialView::SetActive(bool state) {
    if (platform::GameObject* object = root.Get()) object->SetActive(state);
}

void TutorialView::SetData(const TutorialViewData& data) {
    // ReInit passes data_ itself, so this can be a self-assignment, which leaves the record as it
    // was.
    data_ = data;
    const platform::Quaternion turn = platform::Quaternion::Euler(0, 0, data.ArrowRotation);
    const platform::Vector3 up = turn * platform::Vector3(0, 1, 0);
    // Half of the unit vector is added to the centre (0.5, 0.5), which keeps both parts within 0
    // to 1: at 45 degrees up is about (-0.71, 0.71) and the pivot about (0.15, 0.85).
    const platform::Vector2 pivot(0.5f + up.x / 2, 0.5f + up.y / 2);
    if (messageBox) messageBox->pivot = pivot;
    if (data.TargetRect) GetTransform().SetParent(&data.TargetRect->GetTransform(), true);
    if (platform::RectTransform* own = RectTransform()) own->SetAnchoredPosition(anchoredPosition);
    GetTransform().SetLocalScale(platform::Vector3(1, 1, 1));
    if (messageText && !data.Message.empty()) messageText->SetTerm(data.Message);
    if (arrow) {
        arrow->pivot = pivot;
        arrow->GetTransform().SetRotation(turn);
        const platform::Vector2 size = arrow->Size();
        const platform::Vector3 offset = turn * platform::Vector3(-data.ArrowOffset.x, -data.ArrowOffset.y, 0);
        // At 0 degrees, with ArrowOffset (10, 5) and a size of 40 by 60, offset is (-10, -5), up
        // is (0, 1) and the arrow lands at (-10, -65).
        arrow->SetAnchoredPosition(platform::Vector2(offset.x - up.x * size.x, offset.y - up.y * size.y));
    }
    if (messageBox) {
        const platform::Vector3 offset = turn * platform::Vector3(-data.MessageOffset.x, -data.MessageOffset.y, 0);
        messageBox->SetAnchoredPosition(platform::Vector2(offset.x, offset.y));
    }
}

}  // namespace game::tutorial
