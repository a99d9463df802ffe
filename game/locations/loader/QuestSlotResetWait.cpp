/*
 * Begin makes an object that outlives scene changes, and its Update polls until slots exist and
 * then acts once.
 */
#include "game/locations/loader/QuestSlotResetWait.h"

#include "game/locations/loader/IQuestSlotReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

QuestSlotResetWait& QuestSlotResetWait::Begin() {
    platform::GameObject& go = platform::GameObject::Create("QuestSlotResetWait");
    platform::DontDestroyOnLoad(go);
    return go.AddComponent<QuestSlotResetWait>();
}

void QuestSlotResetWait::Update() {
    if (done_) return;
    IQuestSlotReset* slots = IQuestSlotReset::Current();
    if (!slots) return;
    // Set before the reset, so an Update that still arrives afterwards returns at the first check.
    done_ = true;
    slots->ResetActiveQuestIfDone();
    platform::Destroy(GetGameObject());
}

} // namespace game
