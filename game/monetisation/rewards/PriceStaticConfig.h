#pragma once
// The store products a pack priced at run time is sold as, in the order they
// are chosen from. The number in an id is its price step ("bundle10_new" is
// step 10); the "_new" ids follow the plain ones of the same step, so pricing
// never picks them.

#include <array>
#include <optional>
#include <string_view>

namespace game {

struct PriceStaticConfig {
    static constexpr std::array<std::string_view, 33> kBundleIds{
        "bundle1",      "bundle2",      "bundle3",      "bundle4",      "bundle5",      "bundle6",     "bundle7",
        "bundle8",      "bundle9",      "bundle10",     "bundle1_new",  "bundle2_new",  "bundle3_new", "bundle4_new",
        "bundle5_new",  "bundle6_new",  "bundle7_new",  "bundle8_new",  "bundle9_new",  "bundle10_new", "bundle15",
        "bundle20",     "bundle25",     "bundle30",     "bundle35",     "bundle40",     "bundle45",    "bundle50",
        "bundle60",     "bundle70",     "bundle80",     "bundle90",     "bundle100"};

    // The number formed by the id's first run of digits; 0 without digits.
    static int PriceStep(std::string_view id) {
        int step = 0;
        bool inDigits = false;
        for (const char c : id) {
            if (c >= '0' && c <= '9') {
                step = step * 10 + (c - '0');
                inDigits = true;
            } else if (inDigits) {
                break;
            }
        }
        return step;
    }

    // The first id whose step is greater than the value; the last id when none is.
    static std::string_view BundleFor(double value) {
        for (const std::string_view id : kBundleIds)
            if (PriceStep(id) > value) return id;
        return kBundleIds.back();
    }
};

} // namespace game
