#pragma once
// The bus the player character publishes on: the game core's, or the one a
// fixture binds while it lives (the character runs without a game core there).

namespace framework {
class EventManager;
}

namespace game {

framework::EventManager* PlayerBus();

class ScopedPlayerBus {
public:
    explicit ScopedPlayerBus(framework::EventManager& bus);
    ~ScopedPlayerBus();
    ScopedPlayerBus(const ScopedPlayerBus&) = delete;
    ScopedPlayerBus& operator=(const ScopedPlayerBus&) = delete;

private:
    framework::EventManager* previous_;
};

} // namespace game
