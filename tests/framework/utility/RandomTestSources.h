#pragma once
// Random sources for the tests of the random picks: a generator that answers
// scripted draws, and a weighted element.

#include <cstddef>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "framework/utility/WeightedRandom.h"

namespace frameworktest {

// A caller's generator whose NextDouble answers the scripted values in turn
// and whose Next answers min (both fail the test once the script runs out).
struct ScriptedGenerator {
    std::deque<double> doubles;
    int nextCalls = 0;
    int Next(int min, int /*max*/) {
        ++nextCalls;
        return min;
    }
    double NextDouble() {
        if (doubles.empty()) {
            ADD_FAILURE() << "the generator was asked for more draws than scripted";
            return 0;
        }
        const double v = doubles.front();
        doubles.pop_front();
        return v;
    }
};

struct Loot : framework::IWeighted {
    Loot() = default;
    Loot(std::string n, float w) : name(std::move(n)), weight(w) {}
    std::string name;
    float weight = 0;
    float Weight() const override { return weight; }
};

}  // namespace frameworktest
