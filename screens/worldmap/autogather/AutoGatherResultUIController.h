#pragma once
// The result panel of a gathering: replaces the location popup (the optional
// panel) while it shows, reveals the drawn items one by one with a flash, and
// offers collect (back to the popup) and repeat (collect and gather again).
//
// The panel's component stays on an active object, so that it hears every
// result; what shows and hides is its target object. A repaint stops the
// reveal under way and its flashes, and removes the earlier result's views.

#include <vector>

#include "framework/views/UIPanel.h"
#include "game/map/autogather/AutoGatherController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Text;
class Transform;
}

namespace game::worldmap {

class AutoGatherItemView;

class AutoGatherResultUIController : public framework::UIPanel,
                                     public framework::IControllerHandler<AutoGatherController> {
    HF_TYPE_BODY(AutoGatherResultUIController)
public:
    static constexpr const char* kExperienceTerm = "StatsDefinition/Stat_Experience";
    static constexpr const char* kRepeatTerm = "Autogather/Autogather_Button02";
    // The name of each item view made, for finding them ("Items/AutoGatherItem#N").
    static constexpr const char* kItemName = "AutoGatherItem";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AutoGatherController>(*this);
    }

    platform::WeakRef<platform::GameObject> hidePanel;
    platform::WeakRef<platform::Button> collectButton;
    platform::WeakRef<platform::Button> repeatButton;
    platform::WeakRef<platform::Text> repeatLabel;
    platform::WeakRef<platform::Text> experienceLabel;
    platform::WeakRef<platform::Transform> itemsContainer;
    platform::WeakRef<AutoGatherItemView> itemTemplate;
    float revealDelay = 0.4f;

    void Repaint(const IAutoGatherRewardEntity& reward);
    void OnCollect();
    void OnRepeat();
    // The item views in the container, in order.
    std::vector<AutoGatherItemView*> ItemViews() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    static platform::Routine ShowContent(platform::WeakRef<AutoGatherResultUIController> self,
                                         std::vector<AutoGatherItemPtr> items);

    bool subscribed_ = false;
};
HF_TYPE(AutoGatherResultUIController, "Scripts.Map.AutoGather.AutoGatherResultUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AutoGatherResultUIController, framework::UIPanel, hidePanel, collectButton, repeatButton,
                  repeatLabel, experienceLabel, itemsContainer, itemTemplate, revealDelay)

}  // namespace game::worldmap
