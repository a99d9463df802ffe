#pragma once
// The big item description: icon, upper-case name, description, the rarity
// (background, colour, glow and name) and one tab button per descriptor tab;
// the first tab is selected when there is one. Opening publishes a
// WindowOpenedEvent "HowToFind", closing a WindowEvent "HowToFind".
//
// The component stays on an active object; the window is its target object.
// A rarity colour that does not parse as an HTML colour tints nothing and is
// logged with the rarity id.

#include <optional>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Localize;
class RectTransform;
class Text;
}

namespace game {

class DescriptorTabView;

class ItemDescriptionBigView : public framework::UIPanel, public framework::IControllerHandler<ItemDescriptionController> {
    HF_TYPE_BODY(ItemDescriptionBigView)
public:
    static constexpr const char* kWindowId = "HowToFind";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemDescriptionController>(*this);
    }

    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::Localize> tabTitle;
    // Kept outside the container.
    platform::WeakRef<DescriptorTabView> tabTemplate;
    platform::WeakRef<platform::RectTransform> tabContainer;
    platform::WeakRef<platform::Image> rarityBackground;
    platform::WeakRef<platform::Image> rarityColor;
    platform::WeakRef<platform::Image> glow;
    platform::WeakRef<platform::Localize> rarityName;

    void Show(const IItemBase& item, const std::optional<RarityInfo>& rarity, const std::vector<DescriptorTabInfo>& tabs);
    void Close();
    void SelectTab(const DescriptorTabInfo& info, DescriptorTabView& view);

    const std::vector<platform::WeakRef<DescriptorTabView>>& TabViews() const { return tabViews_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void CloseClicked() { Close(); }
    void ShowRarity(const IItemBase& item, const std::optional<RarityInfo>& rarity);

    platform::Connection opened_;
    platform::Connection closed_;
    std::vector<platform::WeakRef<DescriptorTabView>> tabViews_;
};
HF_TYPE(ItemDescriptionBigView, "Survival.Description.ItemDescriptionBigView", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(ItemDescriptionBigView, framework::UIPanel, closeButton, icon, nameText, descriptionText, tabTitle,
                  tabTemplate, tabContainer, rarityBackground, rarityColor, glow, rarityName)

}  // namespace game
