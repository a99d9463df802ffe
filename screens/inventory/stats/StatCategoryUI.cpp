/*
 * Prepares a section when it awakes and writes its heading on request; callers put rows into the
 * container themselves.
 */
#include "screens/inventory/stats/StatCategoryUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

void StatCategoryUI::Awake() {
    if (platform::RectTransform* rows = container.Get()) {
        platform::GameObject& object = rows->GetGameObject();
        platform::LayoutElement* element = object.GetComponent<platform::LayoutElement>();
        // An existing layout element is reused, so one set up on the container keeps its settings.
        layoutElement_ = element ? element : &object.AddComponent<platform::LayoutElement>();
    }
    if (stretchToParent) windows::UIUtility::StretchToParent(GetTransform());
}

void StatCategoryUI::Repaint(const std::string& name) {
    if (platform::Text* label = categoryName.Get()) label->SetText(name);
}

}  // namespace game::inventory
