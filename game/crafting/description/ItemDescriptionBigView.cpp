/*
 * Opens, fills and closes the big description window when the description controller asks for it.
 * While subscribed, the view hears the controller's open and close events; an open event brings
 * the item, its rarity and its tabs, and Show fills the widgets and clones a tab button per entry.
 * Selecting a tab, from Show or from a click, goes through SelectTab, which reports back to the
 * controller so that the descriptors can fill their panels. The weak list of cloned tabs links
 * Show with SelectTab.
 */
#include "game/crafting/description/ItemDescriptionBigView.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/crafting/description/DescriptorTabView.h"
#include "game/items/IItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Unicode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/WindowEvents.h"

namespace game {
namespace {

// Without a game core or a bus the event is dropped silently.
void Publish(const framework::IEvent& event) {
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(event);
}

void ShowImage(platform::Image* image, bool on) {
    if (image) image->GetGameObject().SetActive(on);
}

}  // namespace

void ItemDescriptionBigView::Subscribe() {
    UIPanel::Subscribe();
    if (ItemDescriptionController* controller = GetController()) {
        opened_ = controller->OnOpenBigDescription.Connect(
            [this](const IItemBase& item, const std::optional<RarityInfo>& rarity,
                   const std::vector<DescriptorTabInfo>& tabs) { Show(item, rarity, tabs); });
        closed_ = controller->OnCloseBigDescription.Connect([this] { Close(); });
    }
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener({this, &ItemDescriptionBigView::CloseClicked});
}

void ItemDescriptionBigView::Unsubscribe() {
    UIPanel::Unsubscribe();
    // Both handlers capture this view, so they must not stay connected once it stops listening.
    opened_.Disconnect();
    closed_.Disconnect();
    if (platform::Button* button = closeButton.Get())
        button->onClick.RemoveListener({this, &ItemDescriptionBigView::CloseClicked});
}

void ItemDescriptionBigView::Show(const IItemBase& item, const std::optional<RarityInfo>& rarity,
                                  const std::vector<DescriptorTabInfo>& tabs) {
    Enable();
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(item.ItemIcon());
    if (platform::Text* text = nameText.Get()) text->SetText(platform::ToUpperInvariant(item.NameLocalize()));
    ShowRarity(item, rarity);
    if (platform::Text* text = descriptionText.Get()) text->SetText(item.Description());

    tabViews_.clear();
    if (platform::RectTransform* container = tabContainer.Get()) {
        platform::Transform& parent = container->GetTransform();
        // Detaching a child is what lowers ChildCount, so the loop ends no matter when Destroy
        // takes effect. It empties the whole container; a template placed inside would be
        // destroyed before it could be cloned.
        while (parent.ChildCount() > 0) {
            platform::GameObject& old = parent.GetChild(parent.ChildCount() - 1)->GetGameObject();
            old.GetTransform().SetParent(nullptr, false);
            old.SetActive(false);
            platform::Destroy(old);
        }
        if (const DescriptorTabView* original = tabTemplate.Get())
            for (const DescriptorTabInfo& info : tabs) {
                DescriptorTabView& view = platform::Instantiate(*original, &parent);
                view.GetGameObject().SetActive(true);
                tabViews_.emplace_back(&view);
                // Must come before the first tab is selected below, because that call reads the
                // info back from the view.
                view.Initialize(info);
                view.OnClickTab.Add({this, &ItemDescriptionBigView::SelectTab});
            }
    }
    // The first tab takes the same path as a click, so its colours, the title and the descriptor
    // panels agree from the start.
    if (!tabViews_.empty())
        if (DescriptorTabView* first = tabViews_.front().Get()) SelectTab(first->Info(), *first);
    Publish(WindowOpenedEvent(kWindowId));
}

void ItemDescriptionBigView::ShowRarity(const IItemBase& item, const std::optional<RarityInfo>& rarity) {
    platform::Image* background = rarityBackground.Get();
    platform::Image* colour = rarityColor.Get();
    platform::Image* shine = glow.Get();
    // An optional that holds a value may still carry a null Config, and the code below
    // dereferences it, so both are checked.
    const bool shown = rarity.has_value() && rarity->Config;
    ShowImage(background, shown);
    ShowImage(colour, shown);
    ShowImage(shine, shown);
    if (!shown) {
        platform::Log::Error(item.NameLocalize() + " has no rarity: no rarity row was found for it");
        return;
    }
    const ItemRarityConfig& config = *rarity->Config;
    if (background) background->sprite = const_cast<platform::Sprite*>(rarity->Background);
    platform::Color parsed;
    if (platform::ColorUtility::TryParseHtmlString(config.Color, parsed)) {
        if (colour) colour->SetColor(parsed);
        // Glow is a percent of full opacity on the 0 to 255 scale, in whole steps.
        const int alpha = config.Glow * 255 / 100;
        // A Glow of 50 gives 50 * 255 / 100 = 127 in integer arithmetic, so the alpha is 127 /
        // 255, about 0.498. Multiplying first matters: 50 / 100 alone would be 0.
        if (shine) shine->SetColor(platform::Color{parsed.r, parsed.g, parsed.b, alpha / 255.0f});
    } else {
        platform::Log::Error("The rarity " + config.RarityId + " has a colour that does not parse: \"" + config.Color +
                             "\"");
    }
    // The name does not depend on the colour, so it is set even when the colour failed to parse.
    if (platform::Localize* name = rarityName.Get()) name->SetTerm(config.KeyLocalize);
}

// The close button and the controller's close event both end here; the button does not raise
// OnCloseBigDescription.
void ItemDescriptionBigView::Close() {
    Disable();
    Publish(WindowEvent(kWindowId, ""));
}

void ItemDescriptionBigView::SelectTab(const DescriptorTabInfo& info, DescriptorTabView& view) {
    // The list includes the chosen view as well, so the clearing pass has to run before that view
    // is selected. Tabs destroyed meanwhile read as null and are skipped.
    for (const auto& weak : tabViews_)
        if (DescriptorTabView* tab = weak.Get()) tab->SetSelected(false);
    view.SetSelected(true);
    if (platform::Localize* title = tabTitle.Get()) title->SetTerm(info.Title);
    if (ItemDescriptionController* controller = GetController()) controller->ShowTab(info);
}

}  // namespace game
