#pragma once
// The "WhereFind" panel: while subscribed it follows the tab; shown with a
// list it rebuilds one WhereToFindView per entry, in order; with none it hides.

#include <vector>

#include "framework/views/UIPanel.h"
#include "game/items/description/ItemDescriptorWhereFindController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game::inventory {

class WhereToFindView;

class ItemDescriptorWhereFindUIController : public framework::UIPanel,
                                            public framework::IControllerHandler<ItemDescriptorWhereFindController> {
    HF_TYPE_BODY(ItemDescriptorWhereFindUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemDescriptorWhereFindController>(*this);
    }

    platform::WeakRef<platform::RectTransform> container;
    // The row template, kept outside the container.
    platform::WeakRef<WhereToFindView> rowTemplate;

    void OnShowWindow(const std::vector<WhereToFindParameters>* list);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection shown_;
};
HF_TYPE(ItemDescriptorWhereFindUIController, "Survival.Description.ItemDescriptorWhereFindUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ItemDescriptorWhereFindUIController, framework::UIPanel, container, rowTemplate)

}  // namespace game::inventory
