/*
 * Turns the tutorial controller's shown and hidden events into hint views on screen, reusing views
 * through a pool. Awake registers the instance and builds the pool, Start finds the controller and
 * begins listening, and OnEnable and OnDisable add and remove the listeners afterwards. A shown id
 * moves a view from the pool into hints_, and a hidden id sends it back under this object. Both
 * hold the views weakly, so the event handlers purge dead entries before they look an id up.
 */
#include "game/progression/tutorial/TutorialUIController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/TutorialView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game::tutorial {

TutorialUIController::TutorialUIController() = default;
TutorialUIController::~TutorialUIController() = default;

void TutorialUIController::Awake() {
    // The boot scene loaded again brings a second canvas: the first keeps drawing.
    platform::Engine& engine = platform::Engine::Current();
    // A duplicate returns before pool_ is made, so a null pool_ is what marks it for Start and the
    // event handlers.
    if (TutorialUIController* first = engine.Instance<TutorialUIController>(); first && first != this) {
        platform::Destroy(GetGameObject());
        return;
    }
    engine.SetInstance<TutorialUIController>(this);
    pool_ = std::make_unique<framework::StackPool<platform::WeakRef<TutorialView>>>(
        0, [this]() -> platform::WeakRef<TutorialView> {
            // Without a template the pool gives out null references, which TakeHint passes on as
            // no hint.
            if (!prototype) return nullptr;
            TutorialView& clone = platform::Instantiate(*prototype, &GetTransform(), false);
            // A template that shows and hides itself: so does each clone.
            if (prototype->root.Get() == &prototype->GetGameObject()) clone.root = &clone.GetGameObject();
            return &clone;
        });
}

void TutorialUIController::Start() {
    if (!pool_) return;  // a second canvas on its way out
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr)
        controller_ = dynamic_cast<TutorialController*>(controllers->Find(platform::TypeOf<TutorialController>()));
    if (!controller_.Get()) platform::Log::Warning("[Tutorial] TutorialUIController finds no tutorial controller", this);
    if (!prototype) platform::Log::Warning("[Tutorial] TutorialUIController has no hint template", this);
    Listen(true);
}

void TutorialUIController::OnDestroy() {
    Listen(false);
    platform::Engine& engine = platform::Engine::Current();
    // Only the registered instance empties the slot; a duplicate being destroyed leaves the first
    // one in place.
    if (engine.Instance<TutorialUIController>() == this) engine.SetInstance<TutorialUIController>(nullptr);
}

void TutorialUIController::OnEnable() {
    // controller_ is empty until Start has looked it up, so an enable before that does nothing and
    // Start makes the first Listen call itself.
    if (controller_.Get()) Listen(true);
}

void TutorialUIController::OnDisable() { Listen(false); }

void TutorialUIController::Listen(bool state) {
    TutorialController* controller = controller_.Get();
    // Repeated calls with the same state stop here, so an enable after Start does not add the
    // listeners twice, which would deliver each event twice, and OnDestroy after OnDisable removes
    // nothing again.
    if (!controller || state == listening_) return;
    using Listener = platform::Delegate<void(const std::string&)>;
    if (state) {
        controller->TutorialShown.Add(Listener(this, &TutorialUIController::OnTutorialShown));
        controller->TutorialHidden.Add(Listener(this, &TutorialUIController::OnTutorialHidden));
    } else {
        // Removal builds a new delegate of the same object and method, so it relies on two such
        // delegates comparing equal.
        controller->TutorialShown.Remove(Listener(this, &TutorialUIController::OnTutorialShown));
        controller->TutorialHidden.Remove(Listener(this, &TutorialUIController::OnTutorialHidden));
    }
    listening_ = state;
}

void TutorialUIController::DropDestroyed() {
    std::erase_if(hints_, [](const auto& entry) { return entry.second.Get() == nullptr; });
}

TutorialView* TutorialUIController::TakeHint() {
    // Released hints can die with a target they were parked on before: skip them.
    for (;;) {
        platform::WeakRef<TutorialView> hint = pool_->Get();
        // The prototype test ends the loop: without a template the factory returns null each time,
        // and waiting for a live hint would never finish.
        if (!prototype || hint.Get()) return hint.Get();
    }
}

TutorialView* TutorialUIController::HintOf(const std::string& tutorialId) const {
    const auto found = hints_.find(tutorialId);
    return found == hints_.end() ? nullptr : found->second.Get();
}

void TutorialUIController::OnTutorialShown(const std::string& tutorialId) {
    if (!pool_) return;
    DropDestroyed();
    TutorialView* hint = HintOf(tutorialId);
    // A tutorial shown again while its hint is alive keeps that hint and is just laid out anew.
    if (!hint) {
        hint = TakeHint();
        if (!hint) return;
        hints_[tutorialId] = hint;
    }
    TutorialController* controller = controller_.Get();
    if (!controller) return;
    const TutorialViewData data = controller->GetViewData(tutorialId);
    if (data.TargetRect) hint->GetTransform().SetParent(&data.TargetRect->GetTransform(), true);
    hint->SetActive(true);
    hint->SetData(data);
}

void TutorialUIController::OnTutorialHidden(const std::string& tutorialId) {
    DropDestroyed();
    const auto found = hints_.find(tutorialId);
    // An id hidden twice, or one whose hint died with its target, has no entry left and ends here
    // without effect.
    if (found == hints_.end() || !pool_) return;
    if (TutorialView* hint = found->second.Get()) {
        hint->SetActive(false);
        // Moved back under this object before its release, so an idle hint no longer dies with the
        // target it was laid on.
        hint->GetTransform().SetParent(&GetTransform(), true);
        pool_->Release(hint);
    }
    hints_.erase(found);
}

}  // namespace game::tutorial
