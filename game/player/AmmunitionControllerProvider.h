#pragma once
// The shared handle of one collection's ammunition for one weapon: every
// holder disposes it once, and the last release ends the controller.

#include <memory>

#include "game/player/AmmunitionController.h"

namespace game {

class AmmunitionControllerProvider final : public IAmmunitionController {
public:
    explicit AmmunitionControllerProvider(std::unique_ptr<AmmunitionController> implementation);

    void AddHolder() { ++referenceCount_; }
    bool Alive() const { return alive_; }
    int ReferenceCount() const { return referenceCount_; }

    ListenerId AddOnChangeCount(CountListener listener) override { return impl_->AddOnChangeCount(std::move(listener)); }
    void RemoveOnChangeCount(ListenerId id) override { impl_->RemoveOnChangeCount(id); }
    ListenerId AddOnChangeAmmo(AmmoListener listener) override { return impl_->AddOnChangeAmmo(std::move(listener)); }
    void RemoveOnChangeAmmo(ListenerId id) override { impl_->RemoveOnChangeAmmo(id); }
    std::uint32_t AmmoId() const override { return impl_->AmmoId(); }
    void SetAmmoId(std::uint32_t value) override { impl_->SetAmmoId(value); }
    std::int64_t Count() const override { return impl_->Count(); }
    void SetCount(std::int64_t value) override { impl_->SetCount(value); }
    std::uint32_t WeaponId() const override { return impl_->WeaponId(); }
    bool HasAmmo() const override { return impl_->HasAmmo(); }
    bool Consume() override { return impl_->Consume(); }
    bool CanConsume() const override { return impl_->CanConsume(); }
    void ForceUpdate() override { impl_->ForceUpdate(); }
    // Releases one holder; the last one disposes the implementation.
    void Dispose() override;

private:
    std::unique_ptr<AmmunitionController> impl_;
    int referenceCount_ = 0;
    bool alive_ = true;
};

} // namespace game
