/*
 * Turns trigger events into tutorials that start, show, wait, hide and complete, keeping the
 * on-screen state here and the saved progress in the model. Work enters through Initialize,
 * HandleTriggerChanged and Update, and all three go through Guarded, so one pass at a time changes
 * the lists. RunPass moves tutorials between the model's active and completed ids, then Show and
 * Hide move them between shown_, held_ and pending_ and raise the events. The entities belong to
 * the model, which replaces them whenever it builds again.
 */
#include "game/progression/tutorial/TutorialController.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/ReferenceUIComponent.h"

namespace game::tutorial {
namespace {

bool Has(const std::vector<TutorialEntity*>& list, const TutorialEntity* t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

TutorialController::TutorialController()
    : TutorialShown(platform::EventErrorPolicy::LogAndContinue),
      TutorialHidden(platform::EventErrorPolicy::LogAndContinue) {}

// Both references stay empty when there is no controllers manager, so each use tests Get() first.
// Without the trigger controller no trigger counts as met; without the reference controller no
// tutorial can show.
void TutorialController::Inject() {
    framework::SceneController<TutorialModel>::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager()) {
        triggers_ = controllers->Get<TutorialTriggerController>();
        references_ = controllers->Get<general::ReferenceController>();
    }
}

void TutorialController::Initialize() {
    framework::SceneController<TutorialModel>::Initialize();
    // Tutorials already active in the saved data can show now, without waiting for a trigger
    // event.
    Guarded([this] { TryShowTutorials(); });
}

void TutorialController::Subscribe() {
    framework::SceneController<TutorialModel>::Subscribe();
    if (TutorialTriggerController* triggers = triggers_.Get())
        triggers->TriggerChanged.Add(
            platform::Delegate<void(const std::string&)>(this, &TutorialController::HandleTriggerChanged));
}

void TutorialController::Unsubscribe() {
    framework::SceneController<TutorialModel>::Unsubscribe();
    if (TutorialTriggerController* triggers = triggers_.Get())
        triggers->TriggerChanged.Remove(
            platform::Delegate<void(const std::string&)>(this, &TutorialController::HandleTriggerChanged));
}

template <class F>
void TutorialController::Guarded(F&& pass) {
    // A pass asked for while one runs is dropped here. HandleTriggerChanged therefore queues its
    // event beforehand, and Update simply tries again in the next frame.
    if (running_) return;
    running_ = true;
    // Clears running_ even when the pass throws; a flag left set would turn every later pass away.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    ForgetRebuiltEntities();
    pass();
    while (!queued_.empty()) {
        // Taken out of the queue before it runs, as RunPass can add more events behind it. They
        // run in order of arrival until none is left.
        const std::string next = std::move(queued_.front());
        queued_.pop_front();
        RunPass(next);
    }
}

void TutorialController::ForgetRebuiltEntities() {
    const TutorialModel* model = GetModel();
    if (!model || model->Generation() == generation_) return;
    // Restored data rebuilt the entities: the lists point at the old ones.
    std::vector<std::string> wasShown;
    for (const TutorialEntity* t : shown_) wasShown.push_back(t->Id());
    shown_.clear();
    shownOn_.clear();
    held_.clear();
    pending_.clear();
    generation_ = model->Generation();
    for (const std::string& id : wasShown) TutorialHidden.Invoke(id);
}

void TutorialController::HandleTriggerChanged(const std::string& triggerType) {
    if (running_) {
        queued_.push_back(triggerType);
        return;
    }
    Guarded([&] { RunPass(triggerType); });
}

void TutorialController::Update() {
    if (pending_.empty() || !GetModel()) return;
    Guarded([this] { RunDuePending(); });
}

bool TutorialController::IsMet(const std::string& triggerId) const {
    const TutorialTriggerController* triggers = triggers_.Get();
    return triggers && triggers->IsTriggerMet(triggerId);
}

// An empty list is met, so a tutorial without show conditions passes this test.
bool TutorialController::AllMet(const std::vector<std::string>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) { return IsMet(id); });
}

// An active tutorial still passes when its start triggers no longer hold; they are tested just for
// one that is not active yet. RunPass therefore also asks IsActive before it activates.
bool TutorialController::CanStart(const TutorialEntity& t) const {
    if (!t.IsAvailable()) return false;
    const TutorialModel* model = GetModel();
    if (model->IsActive(t)) return true;
    return AllMet(t.StartTriggersId()) && !model->IsCompleted(t);
}

// Used in both directions: CanShow lets a tutorial on screen with it, RunPass takes a shown one
// off and Hide releases held ones. A blocker counts while it is in shown_, not while it is merely
// active or pending.
bool TutorialController::ShowConditionsMet(const TutorialEntity& t) const {
    if (!AllMet(t.ShowConditionsId())) return false;
    const general::ReferenceController* references = references_.Get();
    if (!references || !references->IsAvailable(t.TutorialTarget())) return false;
    const std::string& blocker = t.DisplayingBlockerId();
    return blocker.empty() ||
           std::none_of(shown_.begin(), shown_.end(), [&](const TutorialEntity* s) { return s->Id() == blocker; });
}

bool TutorialController::IsShown(const TutorialEntity& t) const { return Has(shown_, &t); }

bool TutorialController::IsShown(const std::string& tutorialId) const {
    return std::any_of(shown_.begin(), shown_.end(), [&](const TutorialEntity* s) { return s->Id() == tutorialId; });
}

// A recorded marker must still exist, so two null results do not count as the same target.
bool TutorialController::OnSameTarget(const TutorialEntity& t) const {
    const general::ReferenceController* references = references_.Get();
    const auto found = shownOn_.find(&t);
    return references && found != shownOn_.end() && found->second.Get() &&
           found->second.Get() == references->Find(t.TutorialTarget());
}

bool TutorialController::CanShow(const TutorialEntity& t) const {
    return !IsShown(t) && CanStart(t) && ShowConditionsMet(t);
}

void TutorialController::ScheduleShow(TutorialEntity& t) {
    if (t.TimerToShow() <= 0) {
        Show(t);
        return;
    }
    if (Has(pending_, &t)) return;  // a pending show keeps its first due time
    // With a delay of 1.5 set at time 12 the show is due at 13.5. An event at 13 returns above and
    // does not move it to 14.5.
    t.ActivationTime = platform::Time::time() + t.TimerToShow();
    pending_.push_back(&t);
}

void TutorialController::Show(TutorialEntity& t) {
    if (IsShown(t)) return;
    // Listed before the event and the loop below: listeners already see it as shown, and the
    // tutorials it blocks fail ShowConditionsMet inside Hide, so they stay in held_.
    shown_.push_back(&t);
    platform::Log::Info("[Tutorial] Shown " + t.Id());
    if (const general::ReferenceController* references = references_.Get())
        shownOn_[&t] = references->Find(t.TutorialTarget());
    TutorialShown.Invoke(t.Id());
    for (TutorialEntity* blocked : GetModel()->GetTutorialsHiddenBy(t.Id())) {
        if (Has(held_, blocked)) continue;
        // Two tutorials that block each other: the one shown first stays.
        if (IsShown(t.DisplayingBlockerId())) continue;
        // Held even when it was not on screen; Hide then also cancels its pending show.
        held_.push_back(blocked);
        Hide(*blocked);
    }
}

void TutorialController::Hide(TutorialEntity& t) {
    // Taken off shown_ first, so that held tutorials waiting for this one pass the blocker test
    // below.
    if (std::erase(shown_, &t) > 0) platform::Log::Info("[Tutorial] Hidden " + t.Id());
    shownOn_.erase(&t);
    // A hidden tutorial loses its pending show.
    std::erase(pending_, &t);
    TutorialHidden.Invoke(t.Id());
    // A copy, because ScheduleShow can show a tutorial at once, and the Show and Hide calls that
    // follow change held_. The Has test skips entries released meanwhile.
    const std::vector<TutorialEntity*> held = held_;
    for (TutorialEntity* h : held) {
        if (!Has(held_, h) || !ShowConditionsMet(*h)) continue;
        std::erase(held_, h);
        ScheduleShow(*h);
    }
}

// Leaves shown_ and shownOn_ alone; RunPass drops the completed entries from both after its loop.
void TutorialController::Complete(TutorialEntity& t) {
    GetModel()->CompleteTutorial(t);
    platform::Log::Info("[Tutorial] Completed " + t.Id());
    // A completed tutorial never comes back through a delay or a blocker.
    std::erase(pending_, &t);
    std::erase(held_, &t);
    TutorialHidden.Invoke(t.Id());
}

void TutorialController::TryShowTutorials() {
    // Walks active_ itself, so nothing reached from ScheduleShow may refill that list through
    // GetActiveTutorials.
    for (TutorialEntity* t : GetModel()->GetActiveTutorials(active_))
        if (CanShow(*t)) ScheduleShow(*t);
}

void TutorialController::RunPass(const std::string& triggerType) {
    TutorialModel* model = GetModel();
    if (!model) return;
    // Completion first, so a tutorial completed by this event does not show.
    const std::vector<TutorialEntity*> active = model->GetActiveTutorials(active_);
    // Covers active tutorials on screen or not, so one can complete without having been shown.
    for (TutorialEntity* t : active) {
        const auto& complete = t->CompleteTriggersId();
        if (std::any_of(complete.begin(), complete.end(), [this](const std::string& id) { return IsMet(id); }))
            Complete(*t);
    }
    // Done before the show tests, so a completed blocker no longer counts: if A blocks B and this
    // event completes A, B can show in the same pass.
    std::erase_if(shown_, [&](const TutorialEntity* t) { return model->IsCompleted(*t); });
    std::erase_if(shownOn_, [&](const auto& entry) { return model->IsCompleted(*entry.first); });
    // A copy, as Hide removes from shown_ and can add released tutorials to it.
    const std::vector<TutorialEntity*> shown = shown_;
    for (TutorialEntity* t : shown)
        if (Has(shown_, t) && (!ShowConditionsMet(*t) || !OnSameTarget(*t))) Hide(*t);
    // The event's type picks the candidates, but CanStart wants all their start triggers. With
    // start triggers a and b of different types, the event of a starts nothing while b is unmet;
    // the later event of b does, if a still holds.
    if (const TutorialTriggerController* triggers = triggers_.Get())
        for (const TriggerEntity* trigger : triggers->GetTriggersByType(triggerType))
            for (TutorialEntity* t : model->GetTutorialsStartedBy(trigger->Id()))
                if (CanStart(*t) && !model->IsActive(*t)) {
                    model->ActivateTutorial(*t);
                    platform::Log::Info("[Tutorial] Started " + t->Id());
                }
    // Comes last so that tutorials activated just above can show in this pass.
    TryShowTutorials();
}

void TutorialController::RunDuePending() {
    const float now = platform::Time::time();
    const std::vector<TutorialEntity*> due = pending_;
    for (TutorialEntity* t : due) {
        if (!Has(pending_, t) || t->ActivationTime > now) continue;
        // Removed whether or not it can show. If its conditions fail now, a later trigger event
        // schedules it again with the full delay. Show is called directly, since ScheduleShow
        // would start another delay.
        std::erase(pending_, t);
        if (CanShow(*t)) Show(*t);
    }
}

TutorialViewData TutorialController::GetViewData(const std::string& tutorialId) const {
    // Throws KeyNotFoundError for an id without an entity, which includes rows the model left out.
    const TutorialEntity& t = GetModel()->GetTutorial(tutorialId);
    TutorialViewData data;
    data.Id = t.Id();
    data.Message = t.Message();
    data.ArrowOffset = t.arrowOffset;
    data.ArrowRotation = t.arrowRotation;
    data.MessageOffset = t.messageOffset;
    if (const general::ReferenceController* references = references_.Get())
        data.TargetRect = &references->GetRect(t.TutorialTarget());
    return data;
}

}  // namespace game::tutorial
