#pragma once
// The list of what the tapped site can give, opened and closed through the
// all-items controller's VisibilityChanged. Its row views are pooled: made
// from the template as a longer list needs them, never destroyed, and hidden
// when a shorter list leaves them over. Hidden each time the popup opens, and
// when another site is tapped while it shows.

#include <vector>

#include "framework/views/UIPanel.h"
#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
}

namespace game::worldmap {

class AutoGatherAllItemView;

class AutoGatherAllItemsUIController : public framework::UIPanel,
                                       public framework::IControllerHandler<AutoGatherAllItemsController> {
    HF_TYPE_BODY(AutoGatherAllItemsUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AutoGatherAllItemsController>(*this);
    }

    platform::WeakRef<AutoGatherAllItemView> itemTemplate;
    platform::WeakRef<platform::GameObject> listPanel;
    platform::WeakRef<platform::Transform> container;

    // Shows or hides the list (the controller's VisibilityChanged).
    void OnVisibilityChanged(bool visible);
    const std::vector<platform::WeakRef<AutoGatherAllItemView>>& Pool() const { return pool_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Fill();
    void Hide();

    std::vector<platform::WeakRef<AutoGatherAllItemView>> pool_;
    bool subscribed_ = false;
};
HF_TYPE(AutoGatherAllItemsUIController, "Scripts.Map.AutoGather.AutoGatherAllItemsUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AutoGatherAllItemsUIController, framework::UIPanel, itemTemplate, listPanel, container)

}  // namespace game::worldmap
