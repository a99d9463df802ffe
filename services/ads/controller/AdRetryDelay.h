#pragma once
// The pause between two load attempts of a preload: it starts at a given
// length and grows by a factor after each pause (1, 1.5, 2.25, 3.375 s ...).

namespace services {

class IAdRetryDelay {
public:
    virtual ~IAdRetryDelay() = default;
    virtual float CurrentDelay() const = 0;
    virtual void Increase() = 0;
};

class AdRetryDelay : public IAdRetryDelay {
public:
    AdRetryDelay(float startDelay, float increaseDelayMultiplayer)
        : currentDelay_(startDelay), increaseDelayMultiplayer_(increaseDelayMultiplayer) {}

    float CurrentDelay() const override { return currentDelay_; }
    void SetCurrentDelay(float value) { currentDelay_ = value; }
    void Increase() override { currentDelay_ *= increaseDelayMultiplayer_; }

private:
    float currentDelay_;
    float increaseDelayMultiplayer_;
};

} // namespace services
