#pragma once
// The "StatsAndEffects" panel: while subscribed it follows the tab. Shown for
// a definition it rebuilds its rows: one stat row per stat shown in the UI
// (the durability row as worn-left/maximum for a concrete item, maximum/maximum
// for a definition alone) and one line per effect key ("ItemEffects/" + key).
// With no definition it hides.

#include <optional>
#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/description/ItemDescriptorStatsAndEffectsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game::inventory {

class EffectDescriptorView;
class StatsBigDescriptorView;

class ItemDescriptorStatsAndEffectsUIController
    : public framework::UIPanel,
      public framework::IControllerHandler<ItemDescriptorStatsAndEffectsController>,
      public framework::IControllerHandler<ItemDescriptionController> {
    HF_TYPE_BODY(ItemDescriptorStatsAndEffectsUIController)
public:
    static constexpr const char* kDurability = "Durability";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemDescriptorStatsAndEffectsController>(*this);
        list.Add<ItemDescriptionController>(*this);
    }

    platform::WeakRef<platform::RectTransform> statsContainer;
    platform::WeakRef<platform::RectTransform> effectsContainer;
    // Row templates, kept outside the containers.
    platform::WeakRef<StatsBigDescriptorView> statTemplate;
    platform::WeakRef<EffectDescriptorView> effectTemplate;

    void OnShowWindow(const IItemBase* definition, const std::optional<std::vector<std::string>>& keys);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection shown_;
};
HF_TYPE(ItemDescriptorStatsAndEffectsUIController, "Survival.Description.ItemDescriptorStatsAndEffectsUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ItemDescriptorStatsAndEffectsUIController, framework::UIPanel, statsContainer, effectsContainer,
                  statTemplate, effectTemplate)

}  // namespace game::inventory
