/*
 * Serves as the shared quest dialog when no other one holds that place, and gives the place up
 * when destroyed. A request by key first brings the window up, or activates the object when it has
 * no window, then plays the animator state and last fills in the title, body and portrait.
 */
#include "screens/inventory/npc/QuestDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

QuestDialog::~QuestDialog() { Release(); }

void QuestDialog::Awake() {
    if (!IQuestDialog::Current()) IQuestDialog::Serve(this);
}

void QuestDialog::OnDestroy() { Release(); }

// Reached from both OnDestroy and the destructor. The identity check makes the second call do
// nothing and keeps a dialog that never got the place from clearing another's.
void QuestDialog::Release() {
    if (IQuestDialog::Current() == this) IQuestDialog::Serve(nullptr);
}

void QuestDialog::Show() {
    if (platform::Animator* own = animator.Get()) own->Play(platform::AnimatorId(kShowState));
}

void QuestDialog::SetText(const std::string& key) {
    const bool trader = key == kNoTradeKey;
    const std::string title =
        platform::LocalizationManager::GetTranslation(trader ? "Radio_Popup/Trader_Title" : "Quest_popup/Adventurer");
    // The key "Hello" would look up "Quest_popup/Hello", while the no-trade key is only a switch
    // and leads to a fixed term.
    const std::string body =
        platform::LocalizationManager::GetTranslation(trader ? std::string("Raiders/RaidersNoJob") : "Quest_popup/" + key);
    for (const auto& label : titleLabels)
        if (platform::Text* text = label.Get()) text->SetText(title);
    if (platform::Text* text = bodyText.Get()) text->SetText(body);
    if (platform::Image* image = portrait.Get()) image->sprite = trader ? traderPortrait : adventurerPortrait;
}

void QuestDialog::ShowKey(const std::string& key) {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>())
        window->Show();
    else
        GetGameObject().SetActive(true);
    Show();
    SetText(key);
}

}  // namespace game::inventory
