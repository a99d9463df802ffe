#pragma once
// A reusable source of integer indices: Acquire hands out the most recently
// released index, or else the next new one (0, 1, 2, ...). Release takes any
// index back without a check, so an index released twice comes back twice.

#include <vector>

namespace game::utility {

class IndexAllocator {
public:
    int Acquire();
    void Release(int index) { freeIndices_.push_back(index); }

private:
    int nextIndex_ = 0;
    std::vector<int> freeIndices_;  // used as a stack
};

}  // namespace game::utility
