/*
 * Carries a strike from Interact through Strike to PayYield and, once the yield has arrived in
 * full, on to GiveWay, which each kind of node overrides. The steps share HitCount, yield_ and
 * spent_: the count decides when to pay, the yield keeps what is still owed, and the flag closes
 * the node to further strikes. Trees and plants lose a separate model after a delay, while a stone
 * destroys its whole object.
 */
#include "game/locations/harvest/HarvestNode.h"

#include <stdexcept>

#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/locations/scripts/TreeFelling.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/VolumeController.h"

namespace game {

// Room for one unit is enough even when itemCount is 2; what does not fit stays owed. Without the
// grant service the node is not available.
bool HarvestNode::IsAvailable() {
    ItemGrantService* grants = ItemGrantService::Instance();
    return grants && grants->CanAddItems(itemId, 1);
}

void HarvestNode::Interact() {
    InteractableObject::Interact();
    if (spent_ || !IsAvailable()) return;
    Strike();
}

void HarvestNode::Strike() {
    if (!ReadyToStrike()) return;
    // After the last strike only the rest is paid: no more experience for
    // striking a node the bag could not empty.
    if (yield_.Started()) {
        PayYield();
        return;
    }
    if (GameManagerExperienceController* experience = Experience()) experience->AddExperience(Exp);
    Feedback();
    // The test reads the count before the decrement, so a HitCount of 5 pays on the fifth strike.
    // A node set up with 0 pays on its first, and the clamp then turns -1 back into 0.
    const bool last = HitCount-- <= 1;
    if (HitCount < 0) HitCount = 0;
    if (last)
        PayYield();
    else
        PlaySound(hitSound);
}

void HarvestNode::PayYield() {
    if (!yield_.Deliver(itemId, itemCount, rewardMultiplier, Source())) {
        platform::Log::Info(Name() + ": " + std::to_string(yield_.Owed().value_or(0)) + " still owed", this);
        return;
    }
    // Reached only when nothing is owed. The early return above leaves the flag false, so a later
    // Interact can come back to pay the rest.
    spent_ = true;
    GiveWay();
}

void HarvestNode::GiveWay() {
    MarkSpent();
    NotifyInteracted();
}

void HarvestNode::PlaySound(const platform::WeakRef<platform::AudioClip>& clip) {
    if (platform::AudioClip* played = clip.Get())
        platform::AudioSource::PlayClipAtPoint(*played, GetTransform().Position(), audio::VolumeController::CurrentSoundVolume());
}

void HarvestNode::RemoveModel(bool switchOffObstacle) {
    platform::GameObject* model = removableModel.Get();
    if (!model) return;
    // The obstacle is switched off at once, while the model stays for removalDelay.
    if (switchOffObstacle)
        if (auto* obstacle = GetGameObject().GetComponentInChildren<platform::NavMeshObstacle>()) obstacle->SetEnabled(false);
    platform::Destroy(*model, removalDelay);
}

void PineTreeObject::Feedback() {
    platform::Tweens::ShakeRotation(GetTransform(), 0.3f, platform::Vector3(0.5f, 0, 0.5f), 10, 90, true);
}

void PineTreeObject::GiveWay() {
    PlaySound(hitSound);
    PlaySound(finalSound);
    if (MiaQuests* quests = MiaQuests::Instance()) quests->AddProgress(MiaQuestType::CutDownTrees);
    HarvestNode::GiveWay();
    // A tree with a felling script falls away from the player before it goes.
    if (TreeFelling* felling = GetGameObject().GetComponent<TreeFelling>()) felling->Fell();
    RemoveModel(true);
}

void CuttingObject::GiveWay() {
    PlaySound(finalSound);
    MarkSpent(false);
    NotifyInteracted();
    RemoveModel(false);
}

bool MiningObject::ReadyToStrike() {
    // The exception is logged, not thrown, and the strike ends with HitCount and the yield
    // untouched.
    if (Experience()) return true;
    platform::Log::Exception(std::runtime_error("Init Went Wrong"), this);
    return false;
}

void MiningObject::Feedback() {
    platform::Tweens::ShakePosition(GetTransform(), 0.1f, platform::Vector3(0.03f, 0, 0.03f), 10, 90, true);
}

void MiningObject::GiveWay() {
    usable = false;
    PlaySound(finalSound);
    if (MiaQuests* quests = MiaQuests::Instance()) quests->AddProgress(MiaQuestType::HarvestStoneNodes);
    if (platform::Prefab* replacement = replacementTemplate.Get())
        platform::Instantiate(*replacement, GetTransform().Position(), GetTransform().Rotation(),
                              GetTransform().Parent());
    NotifyInteracted();
    // Destroyed last, because the replacement takes its position, rotation and parent from this
    // object.
    platform::Destroy(GetGameObject());
}

} // namespace game
