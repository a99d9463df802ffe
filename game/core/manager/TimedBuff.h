#pragma once
// One timed buff of the player, kept in PrefsStore under four keys built from
// its stem: the value (float stem, default 0), the start and end times
// (ints stem+"StartDate" and stem+"Date", whole seconds as the callers give
// them, 0 = not set) and the source item's id (int stem+"Icon", -1 = none).
#include <cstdint>
#include <string>

namespace game {

class TimedBuff {
public:
    explicit TimedBuff(std::string stem);

    const std::string& ValueKey() const { return stem_; }
    const std::string& StartKey() const { return startKey_; }
    const std::string& EndKey() const { return endKey_; }
    const std::string& IconKey() const { return iconKey_; }

    float Value() const;
    void Apply(float value);
    std::int32_t StartDate() const;
    void SetStartDate(std::int32_t time);
    // Keeps the first start of a running buff: stores time only while the
    // stored start is below 1.
    void Start(std::int32_t time);
    std::int32_t EndDate() const;
    void SetEndDate(std::int32_t time);
    // Start and end back to 0; the value and the icon stay.
    void ClearDates();
    std::int32_t Icon() const;
    void ApplyIcon(std::int32_t itemId);

private:
    std::string stem_;
    std::string startKey_;
    std::string endKey_;
    std::string iconKey_;
};

} // namespace game
