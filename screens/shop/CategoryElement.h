#pragma once
// One tab of the shop's category row: its label reads "Lots/<Id>", its
// toggle belongs to the row's group and tints the tab, and a change of the
// toggle is raised as Toggled(category, on).

#include <string>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/NotificationUIController.h"
#include "ui/visuals/ColorStateGroup.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/Image.h"
#include "platform/localization/Localize.h"


namespace game::shop {


class CategoryElement : public framework::UIPanel {
    HF_TYPE_BODY(CategoryElement)
public:
    static constexpr const char* kLabelPrefix = "Lots/";

    platform::WeakRef<platform::Localize> label;
    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<visuals::ColorStateGroup> colors;
    platform::WeakRef<NotificationUIController> badge;

    const std::string& Id() const { return id_; }
    void SetId(const std::string& id);
    bool IsOn() const;
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(platform::ToggleGroup* group);
    void SetInteractable(bool interactable);
    void SetIcon(const platform::Sprite* sprite);

    platform::Event<const std::string&, bool> Toggled{platform::EventErrorPolicy::LogAndContinue};

protected:
    void OnCreated() override;

private:
    void OnToggle(bool on);

    std::string id_;
    bool wired_ = false;
};
HF_TYPE(CategoryElement, "Scripts.Shop.View.CategoryElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CategoryElement, framework::UIPanel, label, toggle, icon, colors, badge)

}  // namespace game::shop
