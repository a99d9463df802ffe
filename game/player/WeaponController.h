#pragma once
// Sits on the model of a held weapon: the sounds and the short effect of each
// blow or shot, and the eased move of the model between its relaxed and aimed
// poses. Clips load once when it starts; until one has loaded, the feedback
// that needs it stays silent.
//
// Scene fields: the four sound paths (resource paths of clips), "hitSoundInterval"
// (milliseconds the main sound is left to play before a new blow restarts it),
// "volume", "hitEffect" and "effectPoint", "sceneSoundPath" with "sceneNamePart"
// (the extra sound of the scenes whose name contains it), "extraSoundPath" with
// "extraVolume", "model" and the two poses.

#include <string>

#include "game/player/IWeaponHitFeedback.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class WeaponController : public platform::Behaviour, public IWeaponHitFeedback {
    HF_TYPE_BODY(WeaponController)
public:
    static constexpr float kPoseSeconds = 0.2f;
    static constexpr float kEffectSeconds = 4.0f;

    std::string hitSoundPath;
    float hitSoundInterval = 100;
    std::string enemyHitSoundPath;
    float volume = 0.5f;
    platform::WeakRef<platform::GameObject> hitEffect;
    std::string sceneSoundPath;
    std::string sceneNamePart = "bunker_01_floor1";
    std::string extraSoundPath;
    float extraVolume = 0.5f;
    platform::WeakRef<platform::Transform> model;
    platform::Vector3 relaxPosition, relaxRotation;
    platform::Vector3 aimPosition, aimRotation;
    platform::WeakRef<platform::AudioSource> audioSource;
    platform::WeakRef<platform::Transform> effectPoint;

    void OnHit(bool enemyWasAttacked) override;
    // The animation-event form: a blow on an enemy.
    void OnHitEvent() { OnHit(true); }
    void PlayExtraSound() override;
    void MoveToAimPose() override { MovePose(aimPosition, aimRotation); }
    void MoveToRelaxPose() override { MovePose(relaxPosition, relaxRotation); }
    // Everything but the effect point, the source and the clips.
    void CopySettings(const WeaponController& other);

    // True once the four loads have ended (each loaded or found nothing).
    bool ClipsLoaded() const { return clipsLoaded_; }
    const platform::AudioClip* HitClip() const { return hitClip_.Get(); }

    static void RegisterMessages();

protected:
    void Start() override;

private:
    platform::Routine PreloadAudioClips();
    platform::Routine PreloadAudioInClip(std::string path);
    void MovePose(platform::Vector3 position, platform::Vector3 rotation);
    platform::Routine ChangePosition(platform::Vector3 position, platform::Vector3 rotation, float duration);
    void SpawnEffect();

    platform::WeakRef<platform::AudioClip> hitClip_, enemyHitClip_, sceneClip_, extraClip_, loadedClip_;
    platform::RoutineHandle poseRoutine_;
    bool poseRunning_ = false;
    double hitStarted_ = -1e9;
    bool clipsLoaded_ = false;
};
HF_TYPE(WeaponController, "Survival.Weapons.WeaponController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WeaponController, hitSoundPath, hitSoundInterval, enemyHitSoundPath, volume, hitEffect, sceneSoundPath,
          sceneNamePart, extraSoundPath, extraVolume, model, relaxPosition, relaxRotation, aimPosition, aimRotation,
          audioSource, effectPoint)

} // namespace game
