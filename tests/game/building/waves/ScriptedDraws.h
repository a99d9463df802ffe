#pragma once
// A random source that answers the draws a test scripts: each Push names the
// value Range(0, range) is to give next. Unscripted draws give the lowest value.
#include <cstdint>
#include <deque>

#include "platform/runtime/Random.h"

namespace wavestest {

class ScriptedDraws final : public platform::RandomSource {
public:
    ScriptedDraws& Push(int value, int range) {
        const std::uint64_t scaled = (static_cast<std::uint64_t>(value) << 32) + static_cast<std::uint64_t>(range) - 1;
        raws_.push_back(static_cast<std::uint32_t>(scaled / static_cast<std::uint64_t>(range)));
        return *this;
    }
    // A draw of 0..99.
    ScriptedDraws& Percent(int value) { return Push(value, 100); }
    std::uint32_t NextUInt32() override {
        ++used;
        if (raws_.empty()) return 0;
        const std::uint32_t next = raws_.front();
        raws_.pop_front();
        return next;
    }
    int used = 0;

private:
    std::deque<std::uint32_t> raws_;
};

} // namespace wavestest
