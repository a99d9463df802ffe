#pragma once
// Where the HUD and scene components find the scene's tier and enemy balance
// controllers, the tutorial's reference controller and the HUD's action relay: each controller enters itself when it is created and leaves
// when it goes. One slot per engine, so every test starts empty.

#include "platform/engine/Engine.h"

namespace game {
class EnemyBalanceController;
class IActionRelay;
class MobTierController;
}

namespace game::general {

class ReferenceController;

class UiControllersLocator {
public:
    // Templates so that callers need the controllers' full types, not this header.
    template <class T = MobTierController>
    static T* TierController() {
        return Get<T>();
    }
    template <class T = EnemyBalanceController>
    static T* EnemyBalance() {
        return Get<T>();
    }
    template <class T = ::game::general::ReferenceController>
    static T* ReferenceController() {
        return Get<T>();
    }
    // The HUD's relay that bunker floor switches raise to let go of the stick.
    template <class T = ::game::IActionRelay>
    static T* ActionRelay() {
        return Get<T>();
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

private:
    template <class T>
    static T* Get() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<T>() : nullptr;
    }
};

}  // namespace game::general
