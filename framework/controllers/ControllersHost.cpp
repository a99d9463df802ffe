#include "framework/controllers/ControllersHost.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/runtime/Errors.h"

namespace framework {

ControllersHost::~ControllersHost() = default;

void ControllersHost::AddControllers(Controllers controllers) {
    controllers_.assign(controllers.begin(), controllers.end());
}

std::vector<std::string> ControllersHost::ControllerTypeNames() {
    std::vector<std::string> names;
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

    std::vector<IController*> handed = std::move(controllers_);
    owned_ = CreateControllers();
    controllers_.clear();
    for (const auto& controller : owned_)
        if (controller) controllers_.push_back(controller.get());
    controllers_.insert(controllers_.end(), handed.begin(), handed.end());

    try {
        runner_->AddControllers(controllers_);
        runner_->DoInject(controllers_);
    } catch (...) {
        failed_ = true;
        throw;
    }
}

bool ControllersHost::Driving() const { return runner_ && !failed_ && core_; }

void ControllersHost::OnEnable() {
    if (Driving()) runner_->DoSubscribe(controllers_);
}
void ControllersHost::Start() {
    if (Driving()) runner_->DoInitialize(controllers_);
}
void ControllersHost::Update() {
    if (Driving()) runner_->DoUpdate(controllers_);
}
void ControllersHost::OnDisable() {
    if (Driving()) runner_->DoUnsubscribe(controllers_);
}
void ControllersHost::OnDestroy() {
    if (runner_ && core_) runner_->RemoveControllers(controllers_);
}

} // namespace framework
