#pragma once
// Where scene code that is not itself a controller finds the game's
// controllers.
//
// Two ways in, one answer. Each of the controllers below enters itself in the
// running engine's slot when it is created and leaves when it goes (Enter,
// Leave), so the static accessors find it in every scene. The locator
// component, placed in the scenes with a HUD, is also a scene controller: when
// its host initialises it, it becomes the Instance, keeps the framework's
// controllers registry (ControllersManager, for any other controller) and
// caches, weakly, the seven controllers it serves that the registry holds
// then. A static accessor reads the entered controller first and the
// Instance's cache after it; a destroyed controller reads as none through
// both.

#include <array>
#include <cstddef>
#include <string_view>

#include "framework/controllers/ModellessController.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class ControllersManager;
}

namespace game {
class EnemyBalanceController;
class IActionRelay;
class LocationsController;
class MapEnterController;
class MobTierController;
class OffersController;
class ShopController;
}  // namespace game

namespace game::general {

class ReferenceController;

class UiControllersLocator : public framework::ModellessSceneController {
    HF_TYPE_BODY(UiControllersLocator)
public:
    // The controllers the locator caches, in the order it fetches them.
    enum class Cached : std::size_t {
        Locations,
        MapEnter,
        Offers,
        TutorialTargets,  // the tutorial's reference controller
        Shop,
        EnemyBalance,
        Tiers,
        Count
    };
    // Each cached controller's type, by its full name (the locator stands
    // below the game's folders and names them without their headers).
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Cached::Count)> kCachedTypes = {
        "Scripts.Map.MVC.Controller.LocationsController",
        "Scripts.Map.MVC.Controller.MapEnterController",
        "Survival.Offers.OffersController",
        "Patterns.Scripts.TutorialSystem.ReferenceController",
        "Scripts.Shop.Controller.ShopController",
        "Survival.Mobs.EnemyBalanceController",
        "Survival.Mobs.MobTierController",
    };

    // The locator whose host initialised it last and that still lives; null when none.
    static UiControllersLocator* Instance();
    // The registry the framework gave this locator; null before it was bound.
    // Callers reach any controller with ControllersManager()->Get<T>().
    framework::ControllersManager* ControllersManager() const { return GetControllersManager(); }

    // The cached controller, null when the registry had none or it is gone.
    platform::Object* CachedController(Cached which) const { return cached_[static_cast<std::size_t>(which)].Get(); }

    // Templates so that callers need the controllers' full types, not this header.
    template <class T = LocationsController>
    static T* Locations() {
        return Find<T>(Cached::Locations);
    }
    template <class T = MapEnterController>
    static T* MapEnter() {
        return Find<T>(Cached::MapEnter);
    }
    template <class T = OffersController>
    static T* Offers() {
        return Find<T>(Cached::Offers);
    }
    template <class T = ShopController>
    static T* Shop() {
        return Find<T>(Cached::Shop);
    }
    template <class T = MobTierController>
    static T* TierController() {
        return Find<T>(Cached::Tiers);
    }
    template <class T = EnemyBalanceController>
    static T* EnemyBalance() {
        return Find<T>(Cached::EnemyBalance);
    }
    template <class T = ::game::general::ReferenceController>
    static T* ReferenceController() {
        return Find<T>(Cached::TutorialTargets);
    }
    // The HUD's relay that bunker floor switches raise to let go of the stick.
    template <class T = ::game::IActionRelay>
    static T* ActionRelay() {
        return Entered<T>();
    }

    template <class T>
    static void Enter(T* controller) {
        if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<T>(controller);
    }
    template <class T>
    static void Leave(T* controller) {
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<T>() == controller) engine->SetInstance<T>(nullptr);
    }

    // The framework's initialise step: becomes the Instance and fetches the
    // cached controllers from the registry.
    void Initialize() override;

protected:
    void OnDestroy() override;

private:
    template <class T>
    static T* Entered() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<T>() : nullptr;
    }
    template <class T>
    static T* Find(Cached which) {
        if (T* entered = Entered<T>()) return entered;
        UiControllersLocator* locator = Instance();
        return locator ? dynamic_cast<T*>(locator->CachedController(which)) : nullptr;
    }

    std::array<platform::WeakRef<platform::Object>, static_cast<std::size_t>(Cached::Count)> cached_{};
};
HF_TYPE(UiControllersLocator, "Survival.UI.UiControllersLocator", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

}  // namespace game::general
