#pragma once
// The "HowUse" panel of the big item description: while subscribed it
// follows the tab; shown with a list it rebuilds one line view per line in
// order (upgrade lines from their own template); with none it hides.

#include <vector>

#include "framework/views/UIPanel.h"
#include "game/crafting/uses/ItemUsageDescriptor.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game {

class ItemUsageLineView;

class ItemUsageTabView : public framework::UIPanel, public framework::IControllerHandler<ItemUsageDescriptor> {
    HF_TYPE_BODY(ItemUsageTabView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemUsageDescriptor>(*this);
    }

    // Both templates are kept outside the container.
    platform::WeakRef<ItemUsageLineView> lineTemplate;
    platform::WeakRef<ItemUsageLineView> upgradeLineTemplate;
    platform::WeakRef<platform::RectTransform> container;

    void OnShowWindow(const std::vector<ItemUsageLine>* lines);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection shown_;
};
HF_TYPE(ItemUsageTabView, "Survival.Description.ItemUsageTabView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ItemUsageTabView, framework::UIPanel, lineTemplate, upgradeLineTemplate, container)

} // namespace game
