#pragma once
// One category section of the stats window: its name and the container its
// stat rows go into. The container always has a layout element (added when
// missing); with stretchToParent the section fills its parent.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class LayoutElement;
class RectTransform;
class Text;
}

namespace game::inventory {

class StatCategoryUI : public platform::Behaviour {
    HF_TYPE_BODY(StatCategoryUI)
public:
    platform::WeakRef<platform::RectTransform> container;
    bool stretchToParent = false;
    platform::WeakRef<platform::Text> categoryName;

    platform::LayoutElement* LayoutElement() const { return layoutElement_.Get(); }
    void Repaint(const std::string& name);

    void Awake() override;

private:
    platform::WeakRef<platform::LayoutElement> layoutElement_;
};
HF_TYPE(StatCategoryUI, "Tessary.Inventory.UI.StatCategoryUI", HF_BASES(platform::Behaviour))
HF_RECORD(StatCategoryUI, container, stretchToParent, categoryName)

}  // namespace game::inventory
