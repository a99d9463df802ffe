/*
 * Fills a popup from a quest slot and passes the player's yes on to the quest slot manager. Ask
 * writes the texts before showing the window, Refresh rewrites them in place, and Agree and Close
 * both end in hiding it. The first popup to wake takes the shared place and keeps it until it is
 * destroyed.
 */
#include "screens/inventory/npc/QuestSlotPopup.h"

#include "game/progression/quests/QuestSlotManager.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

QuestSlotPopup::~QuestSlotPopup() { Release(); }

void QuestSlotPopup::Awake() {
    if (platform::Button* button = agreeButton.Get()) button->onClick.AddListener({this, &QuestSlotPopup::Agree});
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &QuestSlotPopup::Close});
    if (!IQuestSlotPopup::Current()) IQuestSlotPopup::Serve(this);
}

void QuestSlotPopup::OnDestroy() { Release(); }

// The destructor calls this too, possibly when no engine is current, so the engine is checked
// before its registered instance is compared.
void QuestSlotPopup::Release() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<IQuestSlotPopup>() == this) engine->SetInstance<IQuestSlotPopup>(nullptr);
}

bool QuestSlotPopup::IsShown() const {
    const auto* window = const_cast<QuestSlotPopup*>(this)->GetGameObject().GetComponent<windows::UIWindow>();
    return window && window->IsVisible();
}

void QuestSlotPopup::Fill(const QuestSlot& slot) {
    if (platform::Text* title = titleText.Get()) title->SetText(slot.location);
    if (platform::Text* message = messageText.Get()) message->SetText(slot.message);
    if (platform::Text* conclusion = conclusionText.Get())
        conclusion->SetText(platform::LocalizationManager::GetTranslation(kConclusionKey));
}

void QuestSlotPopup::Ask(const QuestSlot& slot) {
    Fill(slot);
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>()) window->Show();
}

// A hidden popup is left alone, since Ask fills every text again before it shows.
void QuestSlotPopup::Refresh(const QuestSlot& slot) {
    if (IsShown()) Fill(slot);
}

void QuestSlotPopup::Close() {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>()) window->Hide();
}

// A press that arrives while the popup is hidden is dropped. Hiding comes before the manager's
// Agree, so a popup asked for during that call is not closed by this same press.
void QuestSlotPopup::Agree() {
    if (!IsShown()) return;
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>()) window->Hide();
    if (QuestSlotManager* slots = QuestSlotManager::Instance()) slots->Agree();
}

}  // namespace game::inventory
