#pragma once
// One category's section in the shop strip: its title, the section's own
// rectangle inside the strip's content, and the rectangle its lot cells sit in.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/localization/Localize.h"


namespace game::shop {

class CategoryLayoutElement : public framework::UIPanel {
    HF_TYPE_BODY(CategoryLayoutElement)
public:
    platform::WeakRef<platform::Localize> title;
    platform::WeakRef<platform::RectTransform> root;
    platform::WeakRef<platform::RectTransform> content;

    // The section's object is active in the hierarchy.
    bool IsActive() const override;
    platform::RectTransform* Root() const;
    platform::RectTransform* Content() const;
};
HF_TYPE(CategoryLayoutElement, "Scripts.Shop.View.CategoryLayoutElement", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(CategoryLayoutElement, framework::UIPanel, title, root, content)

}  // namespace game::shop
