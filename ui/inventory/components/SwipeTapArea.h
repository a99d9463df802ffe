#pragma once
// A touch area that tells a swipe from a tap: on pointer up, a horizontal move
// of more than `threshold` since pointer down is a swipe (right for a move to
// the right), anything shorter a tap.

#include <utility>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::inventory {

class SwipeTapArea : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
    HF_TYPE_BODY(SwipeTapArea)
public:
    float threshold = 10;

    void AddSwipeLeft(platform::Delegate<void()> listener) { swipeLeft_.Add(std::move(listener)); }
    void RemoveSwipeLeft(const platform::Delegate<void()>& listener) { swipeLeft_.Remove(listener); }
    void AddSwipeRight(platform::Delegate<void()> listener) { swipeRight_.Add(std::move(listener)); }
    void RemoveSwipeRight(const platform::Delegate<void()>& listener) { swipeRight_.Remove(listener); }
    void AddTap(platform::Delegate<void()> listener) { tap_.Add(std::move(listener)); }
    void RemoveTap(const platform::Delegate<void()>& listener) { tap_.Remove(listener); }
    [[nodiscard]] platform::Connection ConnectSwipeLeft(std::function<void()> f) { return swipeLeft_.Connect(std::move(f)); }
    [[nodiscard]] platform::Connection ConnectSwipeRight(std::function<void()> f) { return swipeRight_.Connect(std::move(f)); }
    [[nodiscard]] platform::Connection ConnectTap(std::function<void()> f) { return tap_.Connect(std::move(f)); }

    // Where the last pointer went down, in screen units.
    platform::Vector2 DownPosition() const { return down_; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    platform::Vector2 down_;
    platform::Event<> swipeLeft_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> swipeRight_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> tap_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(SwipeTapArea, "Survival.Inventory.UI.SwipeTapArea", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SwipeTapArea, threshold)

}  // namespace game::inventory
