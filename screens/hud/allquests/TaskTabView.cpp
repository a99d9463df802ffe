/*
 * Ties the panel's visibility to the task controller's change event, from Subscribe until
 * Unsubscribe or OnDestroy.
 */
#include "screens/hud/allquests/TaskTabView.h"

#include "screens/hud/allquests/AllQuestControllers.h"

namespace game::hud {

void TaskTabView::Subscribe() {
    UIPanel::Subscribe();
    if (followed_) return;
    // With no controller bound or registered, followed_ stays empty and the next Subscribe tries
    // again.
    if (TaskWindowController* controller = BoundOrRegistered<TaskWindowController>(*this)) {
        controller->OnChangeWindow.Add(platform::Delegate<void(bool)>(this, &TaskTabView::OnChangeWindow));
        followed_ = controller;
    }
}

void TaskTabView::Unsubscribe() {
    UIPanel::Unsubscribe();
    StopListening();
}

void TaskTabView::OnDestroy() {
    StopListening();
    UIPanel::OnDestroy();
}

// A second run finds followed_ empty and removes nothing.
void TaskTabView::StopListening() {
    if (TaskWindowController* controller = followed_.Get())
        controller->OnChangeWindow.Remove(platform::Delegate<void(bool)>(this, &TaskTabView::OnChangeWindow));
    followed_.Reset();
}

}  // namespace game::hud
