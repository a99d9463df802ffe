#pragma once
// What the home storage picker offers and where the pick goes: the item the
// requesting slot already holds (if any), the item ids on offer, a title for
// the empty strip, counts and limits per id, and the move itself. A source
// may outlive the window that made it: every operation is safe after that
// window is gone (it then offers nothing and moves nothing).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::inventory {

class IStoragePickSource {
public:
    virtual ~IStoragePickSource() = default;
    virtual std::optional<std::uint32_t> SelectedItemId() = 0;
    virtual std::vector<std::uint32_t> CandidateItemIds() = 0;
    virtual std::string Title() = 0;
    virtual std::uint32_t GetItemCount(std::uint32_t itemId) = 0;
    virtual std::uint32_t GetMaxAmount(std::uint32_t itemId) = 0;
    virtual std::uint32_t GetRequiredAmount(std::uint32_t itemId) = 0;
    virtual void Apply(std::uint32_t selectedItemId, std::uint32_t amount) = 0;
};

}  // namespace game::inventory
