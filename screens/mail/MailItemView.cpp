/*
 * Fills one mailbox row from a gift and passes presses on its take button and icon to callbacks
 * supplied by the owner. Create does the one-time wiring and runs from whichever entry point comes
 * first. Initialize may then be called again to point the same row at another gift without adding
 * listeners twice. The row does not take or remove the gift itself.
 */
#include "screens/mail/MailItemView.h"

#include <algorithm>
#include <cctype>

#include "game/items/IItemBase.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::mail {

void MailItemView::Awake() { Create(); }

void MailItemView::Create() {
    // A row made under the hidden window wakes only when the window shows, so
    // the first Initialize may come first.
    if (created_) return;
    // Set before the SetFull call below, which calls Create while the flag is false; set any
    // later, the two would call each other without end.
    created_ = true;
    if (platform::GameObject* shown = countdown.Get()) shown->SetActive(false);
    SetFull(false);
    if (platform::Image* image = icon.Get()) {
        platform::GameObject& object = image->GetGameObject();
        // The icon may come without a button of its own, so one is added to make it pressable.
        platform::Button* button = object.GetComponent<platform::Button>();
        if (!button) button = &object.AddComponent<platform::Button>();
        button->onClick.AddListener({this, &MailItemView::Info});
    }
    if (platform::Button* button = takeButton.Get()) {
        button->onClick.AddListener({this, &MailItemView::Take});
        platform::GameObject& object = button->GetGameObject();
        if (!object.GetComponent<general::TutorialTargetMarker>()) object.AddComponent<general::TutorialTargetMarker>();
        if (!object.GetComponent<general::TutorialPressReporter>()) object.AddComponent<general::TutorialPressReporter>();
    }
}

void MailItemView::Initialize(MailEntityPtr entity, TakeCallback take, InfoCallback info) {
    Create();
    entity_ = std::move(entity);
    take_ = std::move(take);
    info_ = std::move(info);
    // With a null gift the widgets keep what they showed before, while Take and Info do nothing.
    if (!entity_) return;
    // May be null when the gift resolves to no item; icon, name and description are then blanked
    // so that a reused row keeps nothing of its previous gift.
    const IItemBase* definition = entity_->ResultItem();
    if (platform::Image* image = icon.Get())
        image->sprite = definition ? const_cast<platform::Sprite*>(definition->ItemIcon()) : nullptr;
    if (platform::Text* text = nameText.Get()) text->SetText(definition ? definition->NameLocalize() : std::string());
    if (platform::Text* text = descriptionText.Get())
        text->SetText(definition ? definition->Description() : std::string());
    if (platform::Text* text = countText.Get()) text->SetText("x" + std::to_string(entity_->Record().Count()));
    GetTransform().SetLocalScale({1, 1, 1});
    if (platform::Button* button = takeButton.Get()) {
        // The tutorial marks the take button and hears its press under one key.
        const std::string key = std::string(kTutorialKeyPrefix) + (definition ? definition->ItemName() : std::string());
        // An item named Gem gives both components the key Mail/MailItem_Gem; without a definition
        // the key is the bare prefix.
        platform::GameObject& object = button->GetGameObject();
        if (auto* marker = object.GetComponent<general::TutorialTargetMarker>()) marker->SetKeyById(key);
        if (auto* reporter = object.GetComponent<general::TutorialPressReporter>()) reporter->key = key;
    }
}

void MailItemView::SetTimer(const std::string& text) {
    Create();
    if (platform::Text* shown = countdownText.Get()) shown->SetText(text);
    // An empty string counts as blank too, since all_of is true for an empty range, so passing ""
    // hides the countdown. The unsigned char parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (platform::GameObject* object = countdown.Get()) object->SetActive(!blank);
}

void MailItemView::SetFull(bool full) {
    if (!created_) Create();
    full_ = full;
    if (platform::GameObject* label = fullLabel.Get()) label->SetActive(full);
    // A full row stays visible but its take button cannot be pressed.
    if (platform::Button* button = takeButton.Get()) button->interactable = !full;
}

void MailItemView::Take() {
    if (take_ && entity_) take_(entity_);
}

void MailItemView::Info() {
    // The icon's transform goes along as the place of the press, or null when the icon is gone.
    if (info_ && entity_) info_(entity_, icon ? &icon->GetTransform() : nullptr);
}

}  // namespace game::mail
