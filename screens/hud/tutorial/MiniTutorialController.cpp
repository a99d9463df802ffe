/*
 * Splits a tutorial between a click handler that only records the tap and a routine that acts on
 * it when it next resumes. ShowTutorial stores the request and shows its first step; from then on
 * the routine calls ShowStep after a tap, until no target is left and the request finishes. The
 * step index, the tap flag and the generation are shared by both sides, and an empty current_ is
 * what idle means.
 */
#include "screens/hud/tutorial/MiniTutorialController.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/tutorial/TutorialBubble.h"

namespace game::hud {
namespace {

void PublishStep(TutorialStepId step) {
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(TutorialStepEvent(step));
}

} // namespace

// Each controller cuts its hole on its own copy, so two styles never share one.
void MiniTutorialController::Start() { material_ = std::make_shared<platform::Material>(*material_); }

// True means accepted, not still showing: if the start callback aborts the request, or the first
// target is missing, the controller is already idle again on return.
bool MiniTutorialController::ShowTutorial(ShowMiniTutorialEvent request) {
    tapped_ = false;
    if (!IsIdle() || request.IsEmptyTutorial()) return false;
    if (request.args && request.args->size() < request.targets->size())
        platform::Log::Warning("[MiniTutorial] " + std::to_string(request.targets->size()) + " targets but " +
                               std::to_string(request.args->size()) + " bubbles: the later steps show none");
    current_ = std::move(request);
    step_ = 0;
    const std::uint64_t generation = ++generation_;
    if (current_->onStartedCallback) {
        // Called through a copy, because an Abort inside the callback resets current_ and would
        // destroy the function while it runs.
        auto started = current_->onStartedCallback;
        started();
        // The start callback may abort or destroy what it was given.
        if (generation != generation_ || !current_) return true;
    }
    if (current_->tutorAbortToken) {
        platform::WeakRef<MiniTutorialController> self(this);
        // The token can outlive both the controller and the request. The weak reference covers the
        // first, and the generation keeps an old token from aborting a later request.
        current_->tutorAbortToken->SetCancelHandler([self, generation] {
            MiniTutorialController* controller = self.Get();
            if (controller && controller->generation_ == generation) controller->Abort();
        });
    }
    if (ShowStep()) StartRoutine(RunSteps(generation));
    return true;
}

// Shows the step at the index; false when the request has finished there.
bool MiniTutorialController::ShowStep() {
    tapped_ = false;
    const auto index = static_cast<std::size_t>(step_);
    // With two targets, steps 0 and 1 are shown; the second tap makes the index 2, which has no
    // target, and the request finishes.
    if (!current_->HasTarget(index)) {
        FinishTutorial();
        return false;
    }
    platform::RectTransform& target = *(*current_->targets)[index].Get();
    TutorialBubble* shownBubble = bubble.Get();
    // Hidden first, so a step without a bubble does not keep the one from the step before.
    if (shownBubble) shownBubble->GetGameObject().SetActive(false);
    if (const TutorialBubbleArgs* args = current_->ArgsAt(index)) {
        if (shownBubble) {
            shownBubble->ShowAt(target.GetTransform(), *args);
            shownBubble->GetGameObject().SetActive(true);
        }
        if (args->StartStep != TutorialStepId::Undefined) PublishStep(args->StartStep);
    }
    // Needed at every step, since each tap switches the overlay off.
    if (platform::GameObject* dark = overlay.Get()) dark->SetActive(true);
    SetMaskTarget(target);
    return true;
}

// The routine belongs to this component, so `this` lives at every resume; the
// generation tells it whether its request is still the current one.
platform::Routine MiniTutorialController::RunSteps(std::uint64_t generation) {
    for (;;) {
        co_await platform::NextFrame();
        // Say request 1 is aborted, making the generation 2, and a new one is accepted as 3: the
        // routine still holding 1 ends here and never reads the new request's taps.
        if (generation != generation_ || !current_) co_return;
        if (!tapped_) continue;
        if (!ShowStep()) co_return;
    }
}

void MiniTutorialController::OnPointerClick(platform::PointerEventData&) {
    if (platform::GameObject* dark = overlay.Get()) dark->SetActive(false);
    if (current_) {
        // Read before the index moves on, so the end step belongs to the step that was tapped.
        if (const TutorialBubbleArgs* args = current_->ArgsAt(static_cast<std::size_t>(step_));
            args && args->StartStep != TutorialStepId::Undefined)
            PublishStep(args->EndStep);
    }
    tapped_ = true;
    ++step_;
}

void MiniTutorialController::SetMaskTarget(const platform::RectTransform& target) {
    const platform::Rect rect = target.rect();
    // A rect at (0, 0) sized 200 by 80 gives the centre (100, 40) and semi-axes of 100 and 40. The
    // centre then goes through world space into the mask image's own space.
    const platform::Vector3 center{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f};
    const platform::Vector3 world = target.GetTransform().TransformPoint(center);
    platform::Image* mask = maskImage.Get();
    const platform::Vector3 local = mask ? mask->GetTransform().InverseTransformPoint(world) : world;
    material_->SetVector(kCenter, {local.x, local.y, local.z, 0.0f});
    material_->SetFloat(kSemiX, rect.width * 0.5f);
    material_->SetFloat(kSemiY, rect.height * 0.5f);
}

void MiniTutorialController::FinishTutorial() {
    auto completed = current_ ? current_->onCompletedCallback : nullptr;
    // Cleared and hidden before the callback, which may ask for another tutorial at once: it finds
    // the controller idle, and what it shows is not hidden again.
    current_.reset();
    HideAll();
    if (completed) completed();
}

void MiniTutorialController::Abort() {
    HideAll();
    current_.reset();
    ++generation_;
}

void MiniTutorialController::HideAll() {
    if (TutorialBubble* shown = bubble.Get()) shown->GetGameObject().SetActive(false);
    if (platform::GameObject* dark = overlay.Get()) dark->SetActive(false);
}

} // namespace game::hud
