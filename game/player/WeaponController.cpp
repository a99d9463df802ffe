#include "game/player/WeaponController.h"

#include "platform/assets/Resources.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void WeaponController::RegisterMessages() {
    platform::ComponentRegistry::RegisterMessage<WeaponController>("OnHit", &WeaponController::OnHitEvent);
}

void WeaponController::Start() {
    if (!audioSource) {
        platform::AudioSource& source = GetGameObject().AddComponent<platform::AudioSource>();
        source.loop = false;
        source.playOnAwake = false;
        source.volume = volume;
        source.outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
        audioSource = &source;
    }
    StartRoutine(PreloadAudioClips());
}

platform::Routine WeaponController::PreloadAudioClips() {
    co_await PreloadAudioInClip(hitSoundPath);
    hitClip_ = loadedClip_;
    co_await PreloadAudioInClip(enemyHitSoundPath);
    enemyHitClip_ = loadedClip_;
    co_await PreloadAudioInClip(sceneSoundPath);
    sceneClip_ = loadedClip_;
    co_await PreloadAudioInClip(extraSoundPath);
    extraClip_ = loadedClip_;
    clipsLoaded_ = true;
}

platform::Routine WeaponController::PreloadAudioInClip(std::string path) {
    loadedClip_ = nullptr;
    path = Trimmed(path);
    if (path.empty()) co_return;
    platform::ResourceRequest request = platform::Resources::LoadAsync<platform::AudioClip>(path);
    // Checked once a frame until the load is done.
    while (!request.IsDone()) co_await platform::NextFrame();
    loadedClip_ = request.Get<platform::AudioClip>();
}

void WeaponController::OnHit(bool enemyWasAttacked) {
    platform::AudioSource* source = audioSource.Get();
    if (platform::AudioClip* hit = hitClip_.Get(); hit && source) {
        const double now = platform::Time::realtimeSinceStartup();
        if (!source->IsPlaying() || (now - hitStarted_) * 1000.0 > hitSoundInterval) {
            if (source->volume != volume) source->volume = volume;
            source->clip = hit;
            source->Play();
            hitStarted_ = now;
            if (platform::AudioClip* enemyHit = enemyHitClip_.Get(); enemyHit && enemyWasAttacked)
                source->PlayOneShot(*enemyHit, volume);
        }
        if (platform::AudioClip* scene = sceneClip_.Get();
            scene && platform::SceneManager::GetActiveScene().name.find(sceneNamePart) != std::string::npos)
            source->PlayOneShot(*scene, volume);
    }
    SpawnEffect();
}

void WeaponController::SpawnEffect() {
    platform::GameObject* effect = hitEffect.Get();
    platform::Transform* point = effectPoint.Get();
    if (!effect || !point) return;
    platform::GameObject& spawned =
        platform::Instantiate(*effect, point->Position(), GetTransform().Rotation(), nullptr);
    spawned.GetTransform().SetParent(point);
    spawned.GetTransform().SetRotation(point->Rotation());
    platform::Destroy(spawned, kEffectSeconds);
}

void WeaponController::PlayExtraSound() {
    platform::AudioSource* source = audioSource.Get();
    if (platform::AudioClip* extra = extraClip_.Get(); extra && source) source->PlayOneShot(*extra, extraVolume);
}

void WeaponController::CopySettings(const WeaponController& other) {
    hitSoundPath = other.hitSoundPath;
    enemyHitSoundPath = other.enemyHitSoundPath;
    sceneSoundPath = other.sceneSoundPath;
    extraSoundPath = other.extraSoundPath;
    hitSoundInterval = other.hitSoundInterval;
    volume = other.volume;
    sceneNamePart = other.sceneNamePart;
    extraVolume = other.extraVolume;
    hitEffect = other.hitEffect;
    model = other.model;
    relaxPosition = other.relaxPosition;
    relaxRotation = other.relaxRotation;
    aimPosition = other.aimPosition;
    aimRotation = other.aimRotation;
}

void WeaponController::MovePose(platform::Vector3 position, platform::Vector3 rotation) {
    platform::Transform* target = model.Get();
    if (!target) return;
    // One pose move at a time: a new one replaces the one under way.
    if (poseRoutine_.IsRunning()) StopRoutine(poseRoutine_);
    if (GetGameObject().ActiveInHierarchy())
        poseRoutine_ = StartRoutine(ChangePosition(position, rotation, kPoseSeconds));
    else
        target->SetLocalPositionAndRotation(position, platform::Quaternion::Euler(rotation));
}

platform::Routine WeaponController::ChangePosition(platform::Vector3 position, platform::Vector3 rotation,
                                                   float duration) {
    const platform::Quaternion targetRotation = platform::Quaternion::Euler(rotation);
    float elapsed = 0;
    while (elapsed < duration) {
        platform::Transform* target = model.Get();
        if (!target) co_return;
        elapsed += platform::Time::deltaTime();
        // Each frame covers a share of the remaining way: the model eases in.
        const float t = elapsed / duration;
        target->SetLocalPosition(platform::Vector3::Lerp(target->LocalPosition(), position, t));
        target->SetLocalRotation(platform::Quaternion::Lerp(target->LocalRotation(), targetRotation, t));
        if (elapsed < duration) co_await platform::NextFrame();
    }
}

} // namespace game
