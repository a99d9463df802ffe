/*
 * Ties a set of controllers to the life of a scene component. Awake merges the owned and handed
 * controllers into one array, registers and injects it through a runner, and undoes the
 * registration on failure. The engine callbacks after that each pass one runner step to Drive,
 * which does nothing unless the wake succeeded and the core still lives.
 */
#include "framework/controllers/ControllersHost.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/runtime/Errors.h"

namespace framework {

ControllersHost::~ControllersHost() = default;

void ControllersHost::AddControllers(Controllers controllers) {
    // Kept apart from controllers_ because Awake rebuilds that list from the owned controllers
    // plus these.
    handed_.Assign(controllers);
    controllers_.Assign(controllers);
}

std::vector<std::string> ControllersHost::ControllerTypeNames() {
    std::vector<std::string> names;
    // Makes a temporary set just to read the names; it is freed when the loop ends, so each name
    // is copied.
    for (const auto& controller : CreateControllers())
        if (controller) names.emplace_back(controller->AsObject().GetTypeInfo().shortName);
    return names;
}

void ControllersHost::Awake() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    if (!core || !core->GetControllersManager())
        throw platform::InvalidOperationError("[ControllersHost] No framework core is running");
    core_ = platform::WeakRef<ArchitectureCore>(core);
    runner_ = std::make_unique<ControllersRunner>(*core->GetControllersManager());

    owned_ = CreateControllers();
    std::vector<IController*> all;
    for (const auto& controller : owned_)
        if (controller) all.push_back(controller.get());
    for (IController* controller : handed_.Live()) all.push_back(controller);
    controllers_.Assign(all);

    // Taken before registering, so that a failed wake can tell its own additions from controllers
    // that were in the registry already.
    std::vector<IController*> registeredBefore;
    for (IController* controller : all)
        if (core->GetControllersManager()->IsRegistered(*controller)) registeredBefore.push_back(controller);
    try {
        // The whole array is registered before the first Inject, so an Inject can look up a
        // controller that comes later in it.
        runner_->AddControllers(all);
        runner_->DoInject(all);
    } catch (...) {
        failed_ = true;
        // Nothing stays registered half-started: take out what this wake added.
        std::vector<IController*> added;
        // Reads the live list instead of all, since a controller may have been destroyed during
        // the failed step. With [a, b, c], c registered earlier and b failing to bind, a and b are
        // removed and c stays.
        for (IController* controller : controllers_.Live())
            if (std::find(registeredBefore.begin(), registeredBefore.end(), controller) == registeredBefore.end())
                added.push_back(controller);
        runner_->RemoveControllers(added);
        throw;
    }
}

// The runner refers to the core's manager, so it must not be used once core_ reads as gone.
bool ControllersHost::Driving() const { return runner_ && !failed_ && core_; }

// One controller at a time, each checked alive right before its step.
void ControllersHost::Drive(void (IControllersRunner::*step)(Controllers)) {
    if (!Driving()) return;
    controllers_.ForEachLive([&](IController* controller) {
        (runner_.get()->*step)(IControllersRunner::Controllers(&controller, 1));
    });
}

void ControllersHost::OnEnable() { Drive(&IControllersRunner::DoSubscribe); }
void ControllersHost::Start() { Drive(&IControllersRunner::DoInitialize); }
void ControllersHost::Update() { Drive(&IControllersRunner::DoUpdate); }
void ControllersHost::OnDisable() { Drive(&IControllersRunner::DoUnsubscribe); }
void ControllersHost::OnDestroy() {
    // Does not test failed_, so removal also runs after a failed wake, where controllers already
    // taken out are simply not found.
    if (runner_ && core_) runner_->RemoveControllers(controllers_.Live());
}

} // namespace framework
