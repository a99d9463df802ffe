/*
 * Fills one pooled list line from a notice message and plays its show and hide clips. Repaint
 * writes the texts; ShowTraderItems is a separate call that looks up the saved blueprint number
 * and fills the icon slots from its requirements. Widgets are reached through weak references that
 * are tested before use, so an absent one just skips its part. Hide raises a flag that stays up
 * until the pool resets the line.
 */
#include "screens/radio/TraderItemUI.h"

#include <string>

#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game::radio {

namespace {

void Shift(platform::Text& text, float by) {
    // A text whose transform is not a RectTransform has no anchored position and stays where it
    // is.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&text.GetTransform())) {
        platform::Vector2 position = rect->AnchoredPosition();
        position.x += by;
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace

void TraderItemUI::Awake() {
    if (platform::Animator* own = animator.Get(); own && !showClip.empty()) own->Play(platform::Animator::StringToHash(showClip));
}

void TraderItemUI::Repaint(const DialogNoticeMessage& message, std::int32_t bg) {
    const bool framed = bg == kFramedBackground && backgroundSprite;
    if (framed)
        if (auto* own = GetComponent<platform::Image>()) own->sprite = backgroundSprite;
    if (platform::Text* title = titleText.Get()) {
        const std::string translated = message.TranslatedTitle();
        if (translated.empty()) {
            title->GetGameObject().SetActive(false);
        } else {
            title->GetGameObject().SetActive(true);
            if (framed) {
                Shift(*title, kFramedShift);
                title->color = titleColor;
            }
            // The order of the two passes matters: the inner one puts the translation into the
            // line's format, the outer one fills the parameters into that result, so placeholders
            // inside the translated title are filled too.
            title->SetText(DialogNoticeMessage::Format(DialogNoticeMessage::Format(format, {translated}),
                                                       message.Parameters));
        }
    }
    if (platform::Text* text = messageText.Get()) {
        if (framed) Shift(*text, kFramedShift);
        text->SetText(DialogNoticeMessage::Format(DialogNoticeMessage::Format(format, {message.TranslatedMessage()}),
                                                  message.Parameters));
    }
}

void TraderItemUI::ShowTraderItems() {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    if (!catalog) return;
    const std::int32_t offer = PrefsStore::GetInt(GameManagerNpcController::kTraderBlueprintKey, 0);
    std::vector<ItemAmount> rows;
    for (const BlueprintEntity* blueprint : catalog->CategoryBlueprints(kTraderCategory))
        if (blueprint && blueprint->Config().BlueprintId == offer)
            rows.insert(rows.end(), blueprint->RequiredItems.Items.begin(), blueprint->RequiredItems.Items.end());
    ItemController* items = ItemController::Controller();
    // The shorter list ends the loop: 5 rows and 3 slots show 3 rows. Row and slot share the
    // index, so an absent slot uses up its row.
    for (std::size_t i = 0; i < rows.size() && i < iconSlots.size(); ++i) {
        inventory::ItemCollectionSlotUI* slot = iconSlots[i].Get();
        if (!slot) continue;
        slot->GetGameObject().SetActive(true);
        const IItemBase* definition = items ? items->TryGetItemConfig(rows[i].ItemId()) : nullptr;
        if (platform::Image* icon = slot->icon.Get()) {
            icon->sprite = definition ? const_cast<platform::Sprite*>(definition->ItemIcon()) : nullptr;
            inventory::ItemCollectionSlotUI::SetActive(icon, true);
        }
        if (platform::Text* count = slot->amountText.Get()) {
            count->SetText(CountText(rows[i].Amount()));
            inventory::ItemCollectionSlotUI::SetActive(count, true);
        }
    }
}

void TraderItemUI::Hide() {
    // A second call would restart the clip; ResetStateForPool lifts the guard for the next use.
    if (hiding_) return;
    hiding_ = true;
    if (platform::Animator* own = animator.Get(); own && !hideClip.empty()) own->Play(platform::Animator::StringToHash(hideClip));
}

}  // namespace game::radio
