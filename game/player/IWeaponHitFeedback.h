#pragma once
// What a held weapon's model answers to the animation events of its holder:
// the feedback of a blow or a shot and the two poses of the model.

namespace game {

class IWeaponHitFeedback {
public:
    virtual ~IWeaponHitFeedback() = default;
    virtual void OnHit(bool enemyWasAttacked) = 0;
    virtual void PlayExtraSound() = 0;
    virtual void MoveToAimPose() = 0;
    virtual void MoveToRelaxPose() = 0;
};

} // namespace game
