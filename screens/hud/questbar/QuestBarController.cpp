/*
 * Fills a fixed pool of entry clones from the quest manager's visible quests. Awake finds the
 * manager and builds the pool, OnEnable subscribes Repaint to the quest signals and paints at
 * once, and OnDisable drops the subscriptions. A repaint hands entries out through one running
 * index, completed quests before running ones, and hides those left over. The two buttons work
 * apart from this, driving the animator, the quest window and the event bus.
 */
#include "screens/hud/questbar/QuestBarController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/info/MainQuestInfo.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {

constexpr std::int32_t kMaxEntries = 32654;

framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

QuestStatus StatusOf(const IQuestEntity& quest) { return quest.State().Status(); }

}  // namespace

void QuestBarController::Awake() {
    GameCore* core = GameCore::Instance();
    questManager_ = core ? core->FindManager<QuestManager>() : nullptr;
    const RewardIconCatalog* catalog =
        iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
    windowController_ = QuestUIWindowController::Instance();
    QuestWindowGoalInfoController* original = entryTemplate.Get();
    platform::GameObject* parent = container.Get();
    if (!original || !parent) {
        platform::Log::Warning("[QuestBarController] no entry template or container: the bar shows nothing", this);
        // entries_ stays empty on this path, so a later Repaint has no entry to fill or hide.
        return;
    }
    original->Inject(catalog);
    // A scene value of 0 or -3 is raised to 1, which also keeps the size cast below from wrapping.
    const std::int32_t count = std::clamp(entriesCount, 1, kMaxEntries);
    entries_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        QuestWindowGoalInfoController& entry = platform::Instantiate(*original, &parent->GetTransform());
        entry.Inject(catalog);
        entries_.emplace_back(&entry);
    }
}

void QuestBarController::OnEnable() {
    if (QuestManager* quests = questManager_) {
        // The callbacks capture this, so the connections are kept as members for OnDisable to end.
        started_ = quests->OnQuestStarted.Connect([this](IQuestEntity&) { Repaint(); });
        completed_ = quests->OnQuestComplete.Connect([this](IQuestEntity&, QuestType) { Repaint(); });
        collected_ = quests->OnQuestCollected.Connect([this](IQuestEntity&) { Repaint(); });
    }
    if (platform::Button* toggle = toggleButton.Get()) {
        toggle->onClick.AddListener({this, &QuestBarController::Toggle});
        // The button really listened to is remembered, so OnDisable takes the listener off that
        // one even if toggleButton has been set to another since.
        listenedToggle_ = toggle;
    }
    if (platform::Button* open = openButton.Get()) {
        open->onClick.AddListener({this, &QuestBarController::OpenQuests});
        listenedOpen_ = open;
    }
    // Quest signals sent while the bar was disabled were not heard, so the entries catch up here.
    Repaint();
}

void QuestBarController::OnDisable() {
    started_.Disconnect();
    completed_.Disconnect();
    collected_.Disconnect();
    if (platform::Button* toggle = listenedToggle_.Get()) toggle->onClick.RemoveListener({this, &QuestBarController::Toggle});
    if (platform::Button* open = listenedOpen_.Get()) open->onClick.RemoveListener({this, &QuestBarController::OpenQuests});
    listenedToggle_.Reset();
    listenedOpen_.Reset();
}

void QuestBarController::Fill(std::size_t& next, IQuestEntity& quest, std::vector<std::unique_ptr<IQuestInfo>>& infos) {
    // Callers check next against entries_.size() first. The index is used unchecked and moves on
    // even when the entry has been destroyed.
    QuestWindowGoalInfoController* entry = entries_[next++].Get();
    if (!entry) return;
    entry->GetGameObject().SetActive(true);
    infos.push_back(std::make_unique<MainQuestInfo>(quest));
    entry->Show(infos.back().get());
}

void QuestBarController::Repaint() {
    platform::GameObject* box = container.Get();
    // Stands in for the list when there is no manager, so that case takes the same path as having
    // no quests.
    const std::vector<IQuestEntity*> none;
    const std::vector<IQuestEntity*>& visible = questManager_ ? questManager_->VisibleQuests() : none;
    if (visible.empty()) {
        if (box) box->SetActive(false);
        // infos_ is left alone here, so the infos held by the now hidden entries stay alive.
        return;
    }
    if (box) box->SetActive(true);

    // The infos are held by pointer, so the addresses given to the entries survive both the growth
    // of this vector and its move into infos_.
    std::vector<std::unique_ptr<IQuestInfo>> infos;
    // Shared by both passes. With 3 entries, 1 completed and 4 running quests, the completed one
    // takes entry 0, the two most urgent running ones take 1 and 2, and the other two are not
    // shown.
    std::size_t next = 0;
    for (IQuestEntity* quest : visible) {
        if (next >= entries_.size()) break;
        if (quest && StatusOf(*quest) == QuestStatus::Completed) Fill(next, *quest, infos);
    }
    inProgress_.clear();
    for (IQuestEntity* quest : visible)
        if (quest && StatusOf(*quest) == QuestStatus::InProgress) inProgress_.push_back(quest);
    // Highest priority first; equal ones keep the manager's order.
    std::stable_sort(inProgress_.begin(), inProgress_.end(), [](const IQuestEntity* a, const IQuestEntity* b) {
        return a->Data().Priority() > b->Data().Priority();
    });
    for (IQuestEntity* quest : inProgress_) {
        if (next >= entries_.size()) break;
        Fill(next, *quest, infos);
    }
    for (; next < entries_.size(); ++next) {
        if (QuestWindowGoalInfoController* entry = entries_[next].Get()) {
            // Cleared before hiding, so an unused entry does not keep an info that is destroyed at
            // the end of this repaint.
            entry->Show(nullptr);
            entry->GetGameObject().SetActive(false);
        }
    }
    // The entries show the new infos now; the old ones can go.
    infos_ = std::move(infos);
}

void QuestBarController::Toggle() {
    // The text names what this press does, so it is chosen before shown_ flips: the first toggle
    // of a new bar publishes "hide".
    const char* text = shown_ ? "hide" : "show";
    if (platform::Animator* bar = animator.Get()) bar->Play(shown_ ? kHideState : kShowState);
    if (framework::EventManager* bus = Bus())
        bus->Publish(events::NamedData(kToggleEventName, std::make_shared<const std::string>(text)));
    shown_ = !shown_;
}

QuestUIWindowController* QuestBarController::WindowController() const {
    if (QuestUIWindowController* taken = windowController_.Get()) return taken;
    return QuestUIWindowController::Instance();
}

void QuestBarController::OpenQuests() {
    if (QuestUIWindowController* window = WindowController()) window->ShowQuest(QuestType::MainPlot);
    else platform::Log::Warning("[QuestBarController] no quest window controller to open", this);
    if (framework::EventManager* bus = Bus()) {
        bus->Publish(events::NamedData(buttonType));
        bus->Publish(WindowOpenedEvent(kWindowId));
    }
}

}  // namespace game::hud
