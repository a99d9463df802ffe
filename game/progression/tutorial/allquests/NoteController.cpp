/*
 * Counts picked-up notes and opens the Note tab, through one instance registered with the engine.
 * OnCreated fills that slot, Inject fetches the window controller, and a pickup heard between
 * Subscribe and Unsubscribe ends in NoteFound. The count itself lives in the model, and reads 0
 * without one.
 */
#include "game/progression/tutorial/allquests/NoteController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/locations/pickups/NotePickedUpEvent.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "platform/engine/Engine.h"

namespace game {

NoteController::~NoteController() {
    // The engine may already be gone at this point, hence CurrentOrNull, and a newer controller
    // that has taken the slot keeps it.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<NoteController>() == this) engine->SetInstance<NoteController>(nullptr);
}

NoteController* NoteController::Controller() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<NoteController>() : nullptr;
}

void NoteController::OnCreated() {
    if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<NoteController>(this);
}

void NoteController::Inject() {
    if (auto* controllers = GetControllersManager()) allQuestWindows_ = controllers->Get<AllQuestWindowsController>();
}

void NoteController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<NotePickedUpEvent>(this, &NoteController::OnNotePickedUp);
        subscribed_ = true;
    }
}

void NoteController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<NotePickedUpEvent>(this, &NoteController::OnNotePickedUp);
    // Reset even when there is no bus, so that a later Subscribe is not blocked by a stale flag.
    subscribed_ = false;
}

std::int32_t NoteController::CountNote() const {
    const NoteModel* model = GetModel();
    return model ? model->CountNote() : 0;
}

void NoteController::SetTabActive(bool active) {
    if (active)
        OnOpenWindow.Invoke(CountNote());
    else
        OnCloseWindow.Invoke();
}

void NoteController::NoteFound() {
    // The count is stored before the tab event goes out, so a listener that reads it then already
    // finds this note included.
    if (NoteModel* model = GetModel()) model->SetCountNote(model->CountNote() + 1);
    if (auto* windows = allQuestWindows_.Get()) windows->OnOpenWindow.Invoke(AllQuestWindowType::Note);
}

}  // namespace game
