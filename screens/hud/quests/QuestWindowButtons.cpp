/*
 * Decides when the skip and complete buttons are visible and pressable, and turns presses of the
 * underlying widget into their own OnClicked events. Awake attaches to the widget, OnDestroy
 * detaches, and Show is called again for each newly selected quest. The skip button also follows
 * its quest's price between two calls of Show.
 */
#include "screens/hud/quests/QuestWindowButtons.h"

#include "game/progression/quests/IQuestInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

void QuestWindowSkipButton::Awake() {
    if (platform::Button* own = button.Get()) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &QuestWindowSkipButton::Click));
        // Remembers that the listener was really added, so OnDestroy removes it only in that case.
        listening_ = true;
    }
}

void QuestWindowSkipButton::OnDestroy() {
    if (platform::Button* own = button.Get(); own && listening_)
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &QuestWindowSkipButton::Click));
}

void QuestWindowSkipButton::WriteLabel(const IQuestInfo& quest) {
    // No separator is put between caption and price: "Skip: " and 50 give "Skip: 50", so a space
    // has to come from the translation. With no term the label is the price alone.
    const std::string caption =
        captionTerm.empty() ? std::string() : platform::LocalizationManager::GetTranslation(captionTerm);
    if (platform::Text* label = priceLabel.Get()) label->SetText(caption + std::to_string(quest.SkipPrice()));
}

void QuestWindowSkipButton::Show(IQuestInfo* quest) {
    // Dropped before anything else, for a null quest too, so the previously shown quest can no
    // longer write its price into this label.
    priceChanged_.Disconnect();
    if (!quest) return;
    priceChanged_ = quest->SkipPriceChanged().Connect([this](const IQuestInfo& changed) { WriteLabel(changed); });
    const bool shown = quest->IsSkipable() && quest->Status() != QuestStatus::Completed;
    GetGameObject().SetActive(shown);
    if (shown) WriteLabel(*quest);
}

void QuestWindowCompleteButton::Awake() {
    if (platform::Button* own = button.Get()) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &QuestWindowCompleteButton::Click));
        listening_ = true;
    }
}

void QuestWindowCompleteButton::OnDestroy() {
    if (platform::Button* own = button.Get(); own && listening_)
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &QuestWindowCompleteButton::Click));
}

void QuestWindowCompleteButton::Show(const IQuestInfo* quest) {
    // A quest that completes by itself is not handed in, so it gets no button even once completed.
    if (!quest || quest->IsAutoComplete()) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(quest->Status() == QuestStatus::Completed);
    if (platform::Button* own = button.Get()) own->interactable = quest->IsCanBeManuallyCompletedNow();
}

}  // namespace game::hud
