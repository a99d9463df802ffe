/*
 * Recolours the description panel's frame to suit the item being described. While enabled, the
 * view listens to the description controller's open event and compares the new item's rarity with
 * that of the last one shown; only a difference touches the images. Start and OnEnable both try to
 * connect, and OnDisable disconnects.
 */
#include "screens/hud/meta/ItemRarityFrame.h"

#include <optional>
#include <string>

#include "game/crafting/description/ItemDescriptionController.h"
#include "platform/assets/Resources.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

// No item and an item without a rarity give the same empty result, so moving between them counts
// as no change.
std::optional<std::string> RarityOf(const IItemBase* item) {
    const ItemRarityConfig* rarity = item ? item->RarityConfig() : nullptr;
    if (!rarity) return std::nullopt;
    return rarity->RarityId;
}

}  // namespace

const RarityStyleCatalog* ItemRarityFrame::Catalog() const {
    return catalog ? catalog : platform::Resources::Load<RarityStyleCatalog>(RarityStyleCatalog::kResource);
}

void ItemRarityFrame::Start() {
    // The description controller may register after this view is enabled.
    if (!opened_.Connected()) OnEnable();
}

void ItemRarityFrame::OnEnable() {
    // Keeps a second call from connecting twice.
    if (opened_.Connected()) return;
    if (ItemDescriptionController* description = CoreController<ItemDescriptionController>())
        opened_ = description->OnOpenBigDescription.Connect(
            [this](const IItemBase& item, const auto&, const auto&) {
                // The comparison needs the earlier item, so shown_ is replaced only afterwards.
                OnItemChanged(shown_, &item);
                shown_ = &item;
            });
}

void ItemRarityFrame::OnDisable() { opened_.Disconnect(); }

void ItemRarityFrame::OnItemChanged(const IItemBase* previous, const IItemBase* next) {
    const std::optional<std::string> before = RarityOf(previous);
    const std::optional<std::string> after = RarityOf(next);
    if (before == after) return;
    const RarityStyleCatalog* styles = Catalog();
    // Without a catalogue or a rarity there is no style either, and the frame is cleared as for an
    // unknown rarity.
    const RarityStyle* style = styles && after ? styles->StyleOf(*after) : nullptr;
    platform::Image* frameImage = frame.Get();
    if (!style) {
        if (frameImage) frameImage->overrideSprite = nullptr;
        return;
    }
    if (platform::Image* tinted = tint.Get()) tinted->SetColor(style->FrameColor);
    if (frameImage) {
        frameImage->overrideSprite = const_cast<platform::Sprite*>(style->Sprite);
        frameImage->SetColor(style->LightColor);
        // A frame image that was disabled becomes visible with the first style found.
        frameImage->SetEnabled(true);
    }
}

}  // namespace game::hud
