/*
 * Drives the quest window: opens and closes it on its controller's signal, picks the quest to show
 * and carries out skipping and handing in. Opening or choosing a tab sets the current kind, and
 * Refresh reads that kind's provider, fills the list and passes one quest to ShowQuest, which
 * feeds the detail views and the buttons. The buttons act on the quest ShowQuest stored last and
 * then refresh, so the list is read again after each change. Providers are created before the
 * first subscription, because the handlers rely on them.
 */
#include "screens/hud/quests/QuestWindowController.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/map/travel/IShopOpener.h"
#include "game/progression/quests/info/AdventurerQuestProvider.h"
#include "game/progression/quests/info/MainQuestsProvider.h"
#include "game/progression/quests/info/QuestWindowEvents.h"
#include "game/progression/quests/info/RaiderQuestsProvider.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {

namespace {
// Null while there is no architecture core, so callers check the result before publishing.
framework::EventManager* Bus() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? core->GetEventManager() : nullptr;
}
}  // namespace

const RewardIconCatalog* QuestWindowController::Catalog() const {
    return iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
}

// The controller bound to this panel wins over the global instance. The result can differ between
// calls and can be null.
QuestUIWindowController* QuestWindowController::Controller() const {
    if (QuestUIWindowController* bound = GetController()) return bound;
    return QuestUIWindowController::Instance();
}

// Null for a kind without a provider; find is used so that a lookup never adds an empty entry to
// the map.
IQuestsProvider* QuestWindowController::Provider(QuestType kind) const {
    const auto found = providers_.find(kind);
    return found == providers_.end() ? nullptr : found->second.get();
}

bool QuestWindowController::IsOpen() const { return IsActive(); }

void QuestWindowController::EnsureProviders() {
    // Initialize and Subscribe both come through here. A filled map marks the work as done, so the
    // providers outlive repeated subscriptions and the catalogue is handed to the views once.
    if (!providers_.empty()) return;
    providers_[QuestType::MainPlot] = std::make_unique<MainQuestsProvider>();
    providers_[QuestType::Adventurer] = std::make_unique<AdventurerQuestProvider>();
    providers_[QuestType::Raiders] = std::make_unique<RaiderQuestsProvider>();
    const RewardIconCatalog* catalog = Catalog();
    if (QuestWindowMentorController* mentor = mentorView.Get()) mentor->Inject(catalog);
    if (QuestWindowInfoController* info = infoPanel.Get()) info->Inject(catalog);
    if (QuestWindowQuestSelector* selector = questSelector.Get()) selector->Inject(catalog);
}

void QuestWindowController::Initialize() {
    UIPanel::Initialize();
    EnsureProviders();
}

void QuestWindowController::Subscribe() {
    UIPanel::Subscribe();
    // A second call without an Unsubscribe between them would add each handler twice, and one
    // click would then skip or hand in twice.
    if (subscribed_) return;
    EnsureProviders();
    QuestUIWindowController* controller = Controller();
    if (!controller) {
        platform::Log::Warning("[QuestWindow] no quest window controller: the window stays closed", this);
        return;
    }
    subscribed_ = true;
    // Unsubscribe must detach from this very controller, and by then Controller() may return
    // another one, so it is remembered here. The weak reference keeps no ownership.
    followed_ = controller;
    controller->OnChangeActive.Add(platform::Delegate<void(bool)>(this, &QuestWindowController::OnChangeActive));
    if (QuestWindowQuestSelector* selector = questSelector.Get())
        selector->OnQuestSelected.Add(platform::Delegate<void(IQuestInfo*)>(this, &QuestWindowController::ShowQuest));
    if (QuestWindowSkipButton* skip = skipButton.Get())
        skip->OnClicked.Add(platform::Delegate<void()>(this, &QuestWindowController::Skip));
    if (QuestWindowCompleteButton* complete = completeButton.Get())
        complete->OnClicked.Add(platform::Delegate<void()>(this, &QuestWindowController::HandIn));
    if (QuestWindowTabsController* group = tabs.Get())
        group->OnCategorySelected.Add(
            platform::Delegate<void(QuestType)>(this, &QuestWindowController::OnCategorySelected));
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener(platform::Delegate<void()>(this, &QuestWindowController::Close));
}

void QuestWindowController::Unsubscribe() {
    UIPanel::Unsubscribe();
    // Cleared ahead of the early return, so that the next activation counts as a new opening even
    // if nothing was subscribed.
    announced_ = false;
    if (!subscribed_) return;
    subscribed_ = false;
    if (QuestUIWindowController* controller = followed_.Get())
        controller->OnChangeActive.Remove(platform::Delegate<void(bool)>(this, &QuestWindowController::OnChangeActive));
    if (QuestWindowQuestSelector* selector = questSelector.Get())
        selector->OnQuestSelected.Remove(
            platform::Delegate<void(IQuestInfo*)>(this, &QuestWindowController::ShowQuest));
    if (QuestWindowSkipButton* skip = skipButton.Get())
        skip->OnClicked.Remove(platform::Delegate<void()>(this, &QuestWindowController::Skip));
    if (QuestWindowCompleteButton* complete = completeButton.Get())
        complete->OnClicked.Remove(platform::Delegate<void()>(this, &QuestWindowController::HandIn));
    if (QuestWindowTabsController* group = tabs.Get())
        group->OnCategorySelected.Remove(
            platform::Delegate<void(QuestType)>(this, &QuestWindowController::OnCategorySelected));
    if (platform::Button* close = closeButton.Get())
        close->onClick.RemoveListener(platform::Delegate<void()>(this, &QuestWindowController::Close));
}

void QuestWindowController::OnChangeActive(bool active) {
    if (!active) {
        announced_ = false;
        SetActive(false);
        return;
    }
    // Asking again while open (a quest and its kind after the tab's reset)
    // only refreshes: one opening is announced once. A window hidden with
    // the all-quest window around it opens anew.
    const bool opening = !announced_ || !IsOpen();
    announced_ = true;
    SetActive(true);
    QuestUIWindowController* controller = Controller();
    // Set before the tab and the list are touched, since OnCategorySelected compares against it
    // and ShowQuest passes it to the details. Without a controller the story tab is used.
    kind_ = controller ? controller->ActiveCategory() : QuestType::MainPlot;
    // Each provider learns the window's kind, not just the one whose list is about to be read.
    for (auto& [kind, provider] : providers_) provider->SetWindowType(kind_);
    // The tab announces its kind, which refreshes the list; a window without
    // that tab refreshes here.
    QuestWindowTabsController* group = tabs.Get();
    if (group) group->SelectTab(kind_);
    Refresh(kind_);
    // Comes after Refresh, whose default choice would otherwise replace the quest the controller
    // asks for.
    if (controller && controller->QuestId())
        if (QuestWindowQuestSelector* selector = questSelector.Get()) selector->SelectQuest(*controller->QuestId());
    if (!opening) return;
    framework::EventManager* bus = Bus();
    // Cleared even when there is no bus, so the tutorial step is tried once per window object and
    // not again at a later opening.
    if (firstOpening_) {
        firstOpening_ = false;
        if (bus) bus->Publish(TutorialStepEvent(TutorialStep::QuestButtonPress));
    }
    platform::Log::Info("[QuestWindow] QuestMenuOpenEvent: the quest window opens on kind " +
                        std::to_string(static_cast<int>(kind_)));
    if (bus) bus->Publish(QuestMenuOpenEvent());
}

void QuestWindowController::OnCategorySelected(QuestType kind) {
    // During an opening the kind is already set when the tab announces it, so only a real change
    // of tab is logged.
    if (kind != kind_) platform::Log::Info("[QuestWindow] tab of kind " + std::to_string(static_cast<int>(kind)));
    kind_ = kind;
    Refresh(kind);
}

// Chooses the default quest of a kind: the first completed one, else the first in progress, else
// none. For a list of A in progress, B completed and C completed, B is shown. Null entries are
// passed over, and a kind without a provider gives the selector a null list.
void QuestWindowController::Refresh(QuestType kind) {
    IQuestsProvider* provider = Provider(kind);
    const IQuestsProvider::QuestList* quests = provider ? &provider->GetQuests() : nullptr;
    IQuestInfo* shown = nullptr;
    if (quests) {
        for (IQuestInfo* quest : *quests)
            if (quest && quest->Status() == QuestStatus::Completed) {
                shown = quest;
                break;
            }
        // A separate second pass, so that a completed quest late in the list still beats a running
        // one near its start.
        if (!shown)
            for (IQuestInfo* quest : *quests)
                if (quest && quest->Status() == QuestStatus::InProgress) {
                    shown = quest;
                    break;
                }
    }
    // The rows first: they drop their old quests before the details show the new one.
    if (QuestWindowQuestSelector* selector = questSelector.Get()) selector->Show(quests, shown);
    ShowQuest(shown);
}

// The one place that changes the selection, reached from Refresh and from a click in the list.
// Null is valid and is passed on to the views, which each handle it. The stored pointer is not
// owned.
void QuestWindowController::ShowQuest(IQuestInfo* quest) {
    selected_ = quest;
    // Showing a quest's details counts as seeing it, including the quest that Refresh picks by
    // default.
    if (quest) quest->MarkSeen();
    if (QuestWindowMentorController* mentor = mentorView.Get()) mentor->Show(quest);
    if (QuestWindowInfoController* info = infoPanel.Get()) info->Show(quest, kind_);
    if (QuestWindowSkipButton* skip = skipButton.Get()) skip->Show(quest);
    if (QuestWindowCompleteButton* complete = completeButton.Get()) complete->Show(quest);
}

void QuestWindowController::Skip() {
    IQuestInfo* quest = selected_;
    if (!quest) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    // Price and id are copied before the provider skips the quest, so the charge and the log use
    // the values from before the skip and do not touch the quest afterwards.
    const std::int32_t price = quest->SkipPrice();
    const std::int64_t id = quest->Id();
    // At least one gold must remain: with a price of 50, 51 gold skips the quest, while 50 leaves
    // 0 and leads to the shop.
    if (currency.Gold() - price > 0) {
        IQuestsProvider* provider = Provider(kind_);
        // Charged only once the provider has skipped the quest.
        if (provider && provider->Skip(id)) {
            currency.SpendGold(price, kSkipSource);
            platform::Log::Info("[QuestWindow] quest " + std::to_string(id) + " skipped for " + std::to_string(price) +
                                " gold");
        } else {
            platform::Log::Warning("[QuestWindow] quest " + std::to_string(id) + " could not be skipped; no gold spent",
                                   this);
        }
        // Runs after a failed skip as well, so the window shows the provider's current state in
        // both cases.
        Refresh(kind_);
        return;
    }
    // Reached only when the gold does not suffice; a failed skip has already returned above and
    // does not open the shop.
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    OpenShopAtCategory(core ? core->GetControllersManager() : nullptr, kShopCategory, "QuestWindow");
}

void QuestWindowController::HandIn() {
    IQuestInfo* quest = selected_;
    if (!quest) return;
    // The id is read from the selected quest before Refresh replaces the selection. The refresh
    // follows even when the kind has no provider.
    if (IQuestsProvider* provider = Provider(kind_)) provider->Collect(quest->Id());
    Refresh(kind_);
}

void QuestWindowController::Close() {
    if (framework::EventManager* bus = Bus()) bus->Publish(WindowEvent("Quest"));
    // Closing normally goes through the controller, which reports back by OnChangeActive. Without
    // one the window hides itself and leaves announced_ set; OnChangeActive also tests IsOpen, so
    // the next opening is still announced.
    if (QuestUIWindowController* controller = Controller())
        controller->Close();
    else
        SetActive(false);
}

}  // namespace game::hud
