#pragma once
// The inventory screen's stat bars, as the vitals see them. The screen sets
// itself as the current view while it exists; without one the vitals only
// store and announce. fireEvents tells the bar whether to animate and notify.
namespace game {

class InventoryStatsView {
public:
    virtual ~InventoryStatsView() = default;
    virtual void SetHp(float value, bool fireEvents) = 0;
    virtual void SetHunger(float value, bool fireEvents) = 0;
    virtual void SetWater(float value, bool fireEvents) = 0;
    virtual void SetRadiation(float value, bool fireEvents) = 0;

    static InventoryStatsView* Current() { return current_; }
    static void SetCurrent(InventoryStatsView* view) { current_ = view; }

private:
    static inline InventoryStatsView* current_ = nullptr;
};

} // namespace game
