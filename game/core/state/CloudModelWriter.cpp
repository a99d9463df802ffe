/*
 * Passes pause and quit notifications on to the CloudModel of the same game object; without that
 * component a notification writes nothing.
 */
#include "game/core/state/CloudModelWriter.h"

#include "game/core/ApplicationEventHub.h"
#include "platform/engine/GameObject.h"
#include "services/cloud/CloudModel.h"

namespace game {

void CloudModelWriter::Start() {
    if (ApplicationEventHub* hub = ApplicationEventHub::Instance()) {
        hub->Register(*this);
        registered_ = true;
    }
}

void CloudModelWriter::OnDestroy() {
    // Start may have found no hub, and then there is no registration to take back.
    if (!registered_) return;
    if (ApplicationEventHub* hub = ApplicationEventHub::Instance()) hub->Unregister(*this);
}

void CloudModelWriter::OnPause(bool pauseStatus) {
    if (pauseStatus) Write();
}

void CloudModelWriter::OnQuit() { Write(); }

void CloudModelWriter::Write() {
    if (auto* model = GetGameObject().GetComponent<services::CloudModel>()) model->Persist();
}

} // namespace game
