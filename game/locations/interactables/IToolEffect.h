#pragma once
// What the player's character asks of the effect on the tool in its hand.

namespace game {

class IToolEffect {
public:
    virtual ~IToolEffect() = default;
    // The tool has struck a resource.
    virtual void PlayParticles() = 0;
    virtual void PlaySound() = 0;
    virtual void StopParticles() = 0;
    // The work starts at full or low intensity, or stops.
    virtual void StartEffect() = 0;
    virtual void StartLowEffect() = 0;
    virtual void StopEffect() = 0;
};
} // namespace game
