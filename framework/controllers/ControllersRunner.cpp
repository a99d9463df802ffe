/*
 * Passes registration and removal to the controllers manager and calls the lifecycle steps
 * directly on the controllers. No step checks for null or for liveness, so callers pass live
 * pointers only.
 */
#include "framework/controllers/ControllersRunner.h"

#include "framework/controllers/ControllersManager.h"

namespace framework {

void ControllersRunner::AddControllers(Controllers controllers) {
    // Register also binds a new controller, which must happen before Inject can use its model.
    for (IController* controller : controllers) manager_.Register(*controller);
}
void ControllersRunner::DoInject(Controllers controllers) {
    for (IController* controller : controllers) controller->Inject();
}
void ControllersRunner::DoSubscribe(Controllers controllers) {
    for (IController* controller : controllers) controller->Subscribe();
}
void ControllersRunner::DoUnsubscribe(Controllers controllers) {
    for (IController* controller : controllers) controller->Unsubscribe();
}
void ControllersRunner::DoInitialize(Controllers controllers) {
    for (IController* controller : controllers) controller->Initialize();
}
void ControllersRunner::DoUpdate(Controllers controllers) {
    for (IController* controller : controllers) controller->Update();
}
void ControllersRunner::RemoveControllers(Controllers controllers) {
    // Removal does not unsubscribe; DoUnsubscribe is a separate step.
    for (IController* controller : controllers) manager_.Remove(*controller);
}

} // namespace framework
