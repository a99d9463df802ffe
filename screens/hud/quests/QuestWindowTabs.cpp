/*
 * Ties each tab's toggle to its highlight and hands the chosen kind to the tab group. A change of
 * the toggle and a call to SelectTab meet in Activate, which shows the highlight and raises
 * Selected; the group listens to its tabs only between OnEnable and OnDisable, so a choice made
 * outside that time is not passed on.
 */
#include "screens/hud/quests/QuestWindowTabs.h"

namespace game::hud {

const char* QuestTab::CaptionTerm(QuestType kind) {
    switch (kind) {
    case QuestType::MainPlot: return "Quest_popup/QuestWindow_MiaTab";
    case QuestType::Adventurer: return "Quest_popup/QuestWindow_AdventurerTab";
    case QuestType::Raiders: return "Quest_popup/QuestWindow_ReiderTab";
    default: return nullptr;
    }
}

void QuestTab::Awake() {
    // A kind without a term leaves the label's text as it is.
    if (const char* term = CaptionTerm(Kind))
        if (platform::Localize* label = caption.Get()) label->SetTerm(term);
}

void QuestTab::Start() {
    if (platform::Toggle* on = toggle.Get()) {
        on->onValueChanged.AddListener(platform::Delegate<void(bool)>(this, &QuestTab::OnToggled));
        following_ = true;
    }
}

void QuestTab::OnDestroy() {
    if (platform::Toggle* on = toggle.Get(); on && following_)
        on->onValueChanged.RemoveListener(platform::Delegate<void(bool)>(this, &QuestTab::OnToggled));
}

void QuestTab::OnToggled(bool on) {
    if (on)
        Activate();
    else
        Unselect();
}

void QuestTab::Activate() {
    // Turning the toggle on reaches OnToggled, which comes back here once on
    // (and lets the toggle group turn the other tabs off).
    if (platform::Toggle* on = toggle.Get(); on && !on->IsOn()) {
        on->SetIsOn(true);
        // The listener has already run Activate a second time inside SetIsOn, so going on would
        // announce the kind twice. Before Start there is no listener, and the steps below have to
        // run from here.
        if (following_) return;
    }
    if (platform::GameObject* mark = highlight.Get()) mark->SetActive(true);
    Selected.Invoke(Kind);
}

void QuestTab::Unselect() {
    if (platform::GameObject* mark = highlight.Get()) mark->SetActive(false);
}

void QuestWindowTabsController::OnEnable() {
    for (const auto& tab : tabs)
        if (QuestTab* each = tab.Get())
            each->Selected.Add(platform::Delegate<void(QuestType)>(this, &QuestWindowTabsController::OnTabSelected));
}

void QuestWindowTabsController::OnDisable() {
    for (const auto& tab : tabs)
        if (QuestTab* each = tab.Get())
            each->Selected.Remove(platform::Delegate<void(QuestType)>(this, &QuestWindowTabsController::OnTabSelected));
}

void QuestWindowTabsController::SelectTab(QuestType kind) {
    // Takes the first tab of the kind. A tab that is already on announces its kind again, and a
    // kind without a tab changes nothing.
    for (const auto& tab : tabs)
        if (QuestTab* each = tab.Get(); each && each->Kind == kind) {
            each->Activate();
            return;
        }
}

}  // namespace game::hud
