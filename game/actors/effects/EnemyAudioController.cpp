#include "game/actors/effects/EnemyAudioController.h"

#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"

namespace game {

void EnemyAudioController::Awake() {
    for (EnemySound* sound : {&chase, &attack, &hurt, &death}) sound->owner = &GetGameObject();
    StartRoutine(LoadClips());
}

platform::Routine EnemyAudioController::LoadClips() {
    // One after another, so a creature asks for at most one clip at a time.
    co_await LoadClip(chase);
    co_await LoadClip(attack);
    co_await LoadClip(hurt);
    co_await LoadClip(death);
    clipsLoaded_ = true;
}

platform::Routine EnemyAudioController::LoadClip(EnemySound& sound) {
    const std::string path = sound.clipResource();
    if (path.empty()) co_return;
    platform::ResourceRequest request = platform::Resources::LoadAsync<platform::AudioClip>(path);
    co_await request;
    sound.clip = request.Get<platform::AudioClip>();
}

void EnemyAudioController::PlayChaseSound() {
    if (died_) return;
    if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        player && player->IsDead())
        return;
    if (!chase.IsReady() || chase.isPlaying() || death.isPlaying()) return;
    chase.Play();
}

void EnemyAudioController::PlayAttackSound() {
    if (died_ || !attack.IsReady() || death.isPlaying()) return;
    chase.Stop();
    attack.Play();
}

void EnemyAudioController::PlayHurtSound() {
    if (died_ || !hurt.IsReady() || hurt.isPlaying() || attack.isPlaying() || death.isPlaying()) return;
    hurt.Play();
}

void EnemyAudioController::PlayDeathSound() {
    if (!death.IsReady()) return;
    for (EnemySound* other : {&attack, &chase, &hurt}) {
        other->Stop();
        other->DestroySource();
    }
    died_ = true;
    death.Play();
    if (platform::AudioClip* clip = death.clip.Get()) death.DestroySource(clip->Length() + kDeathSourceTail);
}

void EnemyAudioController::OnDestroy() {
    for (EnemySound* other : {&attack, &chase, &hurt}) {
        other->Stop();
        other->DestroySource();
    }
    death.DestroySource(kDeathSourceGrace);
}

} // namespace game
