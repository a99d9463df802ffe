/*
 * Presents a quest task by resolving its item and place, filling their names into the translated
 * texts and then opening the window. A task comes in either by index, looked up in the current
 * Quest, or directly together with an action to run on agreement. Agree picks its path by whether
 * such an action is pending, and both paths close the popup.
 */
#include "screens/inventory/npc/QuestTaskView.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Unicode.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

// An empty key yields empty text without asking the localisation manager.
std::string Translate(const std::string& key) {
    return key.empty() ? std::string() : platform::LocalizationManager::GetTranslation(key);
}

// The search resumes after the inserted text, so a replacement that contains the placeholder
// cannot loop. Putting "Axe" for "{item}" in "{item} or {item}" matches at 0, resumes at 3,
// matches at 7 and ends with "Axe or Axe". The searched text must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

QuestTaskView::~QuestTaskView() { Release(); }

void QuestTaskView::Awake() {
    if (!IQuestSlotPopup::Current()) IQuestSlotPopup::Serve(this);
}

// Paired with OnDisable, so switching the popup off and on does not stack listeners and run one
// press twice.
void QuestTaskView::OnEnable() {
    if (platform::Button* button = agreeButton.Get()) button->onClick.AddListener({this, &QuestTaskView::Agree});
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &QuestTaskView::Close});
}

void QuestTaskView::OnDisable() {
    if (platform::Button* button = agreeButton.Get()) button->onClick.RemoveListener({this, &QuestTaskView::Agree});
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener({this, &QuestTaskView::Close});
}

void QuestTaskView::OnDestroy() { Release(); }

void QuestTaskView::Release() {
    if (IQuestSlotPopup::Current() == this) IQuestSlotPopup::Serve(nullptr);
}

bool QuestTaskView::IsShown() const {
    const auto* window = const_cast<QuestTaskView*>(this)->GetGameObject().GetComponent<windows::UIWindow>();
    return window && window->IsVisible();
}

// The item stays null when there is no controller, the slot names no item or the lookup finds
// none; its name is then empty and the icon override is cleared.
void QuestTaskView::Fill(const QuestTask& slot) {
    const IItemBase* item = nullptr;
    if (ItemController* items = ItemController::Controller(); items && slot.item)
        item = items->TryGetItemConfig(static_cast<std::uint32_t>(slot.item->item));
    const std::string place = Translate(slot.location ? slot.location->text : "");
    const std::string itemName = item ? item->NameLocalize() : std::string();
    std::string description = Translate(slot.message);
    // The task's type decides which placeholders are filled: Dynamic takes both, DynamicLocation
    // only the place, and other types keep their text as translated. The conclusion below gets
    // both whatever the type.
    if (slot.type == QuestSlotType::Dynamic) {
        ReplaceAll(description, "{location}", place);
        ReplaceAll(description, "{item}", itemName);
    } else if (slot.type == QuestSlotType::DynamicLocation) {
        ReplaceAll(description, "{location}", place);
    }
    std::string conclusion = Translate(kConclusionKey);
    ReplaceAll(conclusion, "{location}", place);
    ReplaceAll(conclusion, "{item}", itemName);
    if (platform::Text* title = titleText.Get()) title->SetText(platform::ToUpperInvariant(place));
    if (platform::Text* message = messageText.Get()) message->SetText(description);
    if (platform::Text* text = conclusionText.Get()) text->SetText(conclusion);
    if (platform::Image* icon = itemIcon.Get())
        icon->overrideSprite = item ? const_cast<platform::Sprite*>(item->ItemIcon()) : nullptr;
}

void QuestTaskView::Open() {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>()) window->Show();
}

// An index without a slot returns before anything changes, so the popup keeps its former index and
// texts.
void QuestTaskView::ShowIndex(int index) {
    const Quest* quest = Quest::Instance();
    const QuestTask* slot = quest ? quest->Slot(index) : nullptr;
    if (!slot) return;
    index_ = index;
    Fill(*slot);
    Open();
}

void QuestTaskView::ShowSlot(const QuestTask& slot, std::function<void()> agree) {
    agree_ = std::move(agree);
    Fill(slot);
    Open();
}

void QuestTaskView::Close() {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>()) window->Hide();
}

void QuestTaskView::Agree() {
    if (!IsShown()) return;
    if (agree_) {
        // The action is moved out and the member emptied before the call, so it runs once and may
        // itself call ShowSlot with a new action without losing it. Closing first keeps a popup
        // opened by the action on screen.
        std::function<void()> agree = std::move(agree_);
        agree_ = nullptr;
        Close();
        agree();
        return;
    }
    if (Quest* quest = Quest::Instance()) {
        const QuestTask* slot = quest->Slot(index_);
        if (slot && slot->stater == QuestSlotStater::Adventurer) quest->AcceptAdventurerQuest();
        quest->CheckInventoryForQuestItem(index_);
    }
    Close();
}

}  // namespace game::inventory
