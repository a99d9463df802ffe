#pragma once
// The list window the trader and the adventurer share: an offer (the
// blueprint's required rows as "held/needed" and its result rows, with an
// exchange button), a countdown, or an empty state. Whoever opens it is its
// one listener: the exchange button runs that opener's exchange and no other,
// and a hide tells that opener only. The window of the scene serves itself
// while it lives.

#include <cstdint>
#include <optional>

#include "platform/engine/Engine.h"

namespace platform {
class Behaviour;
class Sprite;
}

namespace game {

class BlueprintEntity;

class INpcExchange {
public:
    virtual void Exchange() = 0;
    virtual void ListHidden() = 0;

protected:
    ~INpcExchange() = default;
};

class INpcItemList {
public:
    // Shows the window for the opener (the behaviour guards the exchange's lifetime).
    virtual void Open(platform::Behaviour& owner, INpcExchange& opener) = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetIcon(const platform::Sprite* icon) = 0;
    // timeEnd: ticks left of the offer, counted down under it.
    virtual void ShowOffer(const BlueprintEntity& blueprint, bool canTrade, std::optional<std::int64_t> timeEnd) = 0;
    virtual void ShowCountdown(std::int64_t ticks) = 0;
    // Neither offer nor countdown: nothing to trade.
    virtual void ShowEmpty() = 0;

    static INpcItemList* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<INpcItemList>() : nullptr;
    }
    static void Serve(INpcItemList* list) { platform::Engine::Current().SetInstance<INpcItemList>(list); }

protected:
    ~INpcItemList() = default;
};

} // namespace game
