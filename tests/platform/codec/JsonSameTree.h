#pragma once
// Tree equality strict enough to compare two JSON readers: nlohmann's == takes 1 and 1u, or 0.0
// and -0.0, as equal, and a reader that made the wrong kind of number would pass it.
#include <bit>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace hf_test {

inline bool SameTree(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
    using Type = nlohmann::ordered_json::value_t;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::number_float:
            return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
        case Type::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameTree(a[i], b[i])) return false;
            return true;
        case Type::object: {
            if (a.size() != b.size()) return false;
            auto other = b.items().begin();
            for (const auto& [key, value] : a.items()) {
                if (key != other.key() || !SameTree(value, other.value())) return false;
                ++other;
            }
            return true;
        }
        default:
            return a == b;
    }
}

}  // namespace hf_test
