#pragma once
// Anything that can be picked by weight (RandomSelectUtils), and a plain
// item-with-weight pair.

namespace game {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float GetWeight() const = 0;
};

template <class T>
struct WeightedItem final : IWeighted {
    WeightedItem() = default;
    WeightedItem(T item, float weight) : Item(std::move(item)), Weight(weight) {}
    T Item{};
    float Weight = 0.f;
    float GetWeight() const override { return Weight; }
};

} // namespace game
