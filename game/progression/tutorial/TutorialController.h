#pragma once
// Decides when each tutorial starts, shows, hides and completes, by testing
// its triggers at every trigger event.
//
// At a trigger event, in order: active tutorials any of whose complete
// triggers is met complete (and leave the screen); shown tutorials whose show
// conditions fail hide; tutorials that the event's triggers start and whose
// start triggers are all met become active; then every active tutorial that
// can show is scheduled (at once, or after its delay in game time, tested
// again when due). Showing a tutorial holds the tutorials it blocks; hiding
// one schedules the held tutorials whose conditions hold again.
//
// A trigger event that arrives while a pass runs (a listener of TutorialShown
// publishing one) is handled once that pass is over, so passes never nest.
// Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/progression/tutorial/TutorialModel.h"
#include "game/progression/tutorial/TutorialViewData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {
class ReferenceController;
class ReferenceUIComponent;
}

namespace game::tutorial {

class TutorialTriggerController;

class TutorialController : public framework::SceneController<TutorialModel> {
    HF_TYPE_BODY(TutorialController)
public:
    TutorialController();

    void Inject() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // The delayed shows that are due.
    void Update() override;

    // The hint data of the tutorial: its row's view values and its target's rect.
    TutorialViewData GetViewData(const std::string& tutorialId) const;
    void HandleTriggerChanged(const std::string& triggerType);

    const std::vector<TutorialEntity*>& Shown() const { return shown_; }
    const std::vector<TutorialEntity*>& Held() const { return held_; }
    const std::vector<TutorialEntity*>& Pending() const { return pending_; }
    bool IsShown(const std::string& tutorialId) const;

    // Carry the tutorial id. Hidden is raised on every hide and completion,
    // shown or not.
    platform::Event<const std::string&> TutorialShown;
    platform::Event<const std::string&> TutorialHidden;

private:
    bool IsMet(const std::string& triggerId) const;
    bool AllMet(const std::vector<std::string>& ids) const;
    bool CanStart(const TutorialEntity& t) const;
    bool ShowConditionsMet(const TutorialEntity& t) const;
    bool CanShow(const TutorialEntity& t) const;
    bool OnSameTarget(const TutorialEntity& t) const;
    bool IsShown(const TutorialEntity& t) const;
    void ScheduleShow(TutorialEntity& t);
    void Show(TutorialEntity& t);
    void Hide(TutorialEntity& t);
    void Complete(TutorialEntity& t);
    void TryShowTutorials();
    void RunPass(const std::string& triggerType);
    void RunDuePending();
    // Runs `pass` unless one is running, then the events that came meanwhile.
    template <class F>
    void Guarded(F&& pass);
    void ForgetRebuiltEntities();

    platform::WeakRef<TutorialTriggerController> triggers_;
    platform::WeakRef<general::ReferenceController> references_;
    std::vector<TutorialEntity*> shown_;
    std::vector<TutorialEntity*> held_;
    std::vector<TutorialEntity*> pending_;
    std::vector<TutorialEntity*> active_;
    // The marker each shown hint was drawn on: a hint whose marker went (a
    // scene change) is hidden at the next event and shown again on the new one.
    std::map<const TutorialEntity*, platform::WeakRef<general::ReferenceUIComponent>> shownOn_;
    std::deque<std::string> queued_;
    bool running_ = false;
    std::uint32_t generation_ = 0;
};
HF_TYPE(TutorialController, "Patterns.Scripts.TutorialSystem.TutorialController",
        HF_BASES(framework::SceneController<TutorialModel>), .module = "Game")

}  // namespace game::tutorial
