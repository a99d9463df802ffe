#include "game/player/audio/PlayerAudioController.h"

#include <algorithm>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace game {

void PlayerAudioController::RegisterMessages() {
    using C = PlayerAudioController;
    platform::ComponentRegistry::RegisterMessage<C>("OnStepFootLeft", &C::OnStepFootLeft);
    platform::ComponentRegistry::RegisterMessage<C>("OnStepFootRight", &C::OnStepFootRight);
    platform::ComponentRegistry::RegisterMessage<C>("OnStepFootLeftSquat", &C::OnStepFootLeftSquat);
    platform::ComponentRegistry::RegisterMessage<C>("OnStepFootRightSquat", &C::OnStepFootRightSquat);
}

void PlayerAudioController::Start() {
    StartRoutine(PreloadAudioClips());
    if (!audioSource)
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            audioSource = player->GetComponent<platform::AudioSource>();
    stepIndex_ = 0;
    lastStep_ = platform::Time::realtimeSinceStartup();
}

platform::Routine PlayerAudioController::PreloadAudioClips() {
    for (SceneFootstepSoundSet& set : sceneSets) co_await PreloadAudiosInCollection(set);
    co_await PreloadAudiosInCollection(defaultSet);
    preloaded_ = true;
}

platform::Routine PlayerAudioController::PreloadAudiosInCollection(FootstepSoundSet& set) {
    std::vector<platform::AudioClip*> clips;
    for (const std::string& path : set.paths) {
        platform::AudioClip* clip = nullptr;
        if (!path.empty()) {
            platform::ResourceRequest request = platform::Resources::LoadAsync<platform::AudioClip>(path);
            co_await request;
            clip = request.Get<platform::AudioClip>();
        }
        // A path that loads nothing keeps its place: that step is silent.
        clips.push_back(clip);
    }
    set.clips = std::move(clips);
    set.loaded = true;
}

const FootstepSoundSet* PlayerAudioController::CurrentSet() const {
    const std::string scene = platform::SceneManager::GetActiveScene().name;
    for (const SceneFootstepSoundSet& set : sceneSets)
        if (std::find(set.sceneNames.begin(), set.sceneNames.end(), scene) != set.sceneNames.end()) return &set;
    return &defaultSet;
}

void PlayerAudioController::Step(bool squat) {
    const double now = platform::Time::realtimeSinceStartup();
    if (now - lastStep_ < kStepGateSeconds) return;
    lastStep_ = now;
    const FootstepSoundSet* set = CurrentSet();
    if (!set || set->clips.empty()) return;
    stepIndex_ = (stepIndex_ + 1) % static_cast<std::int32_t>(set->clips.size());
    platform::AudioClip* clip = set->clips[static_cast<std::size_t>(stepIndex_)];
    platform::AudioSource* source = audioSource.Get();
    if (!clip || !source) return;
    source->PlayOneShot(*clip, squat ? set->volume / 2 : set->volume);
}

} // namespace game
