#pragma once
// Layer names of the content pack, from content/settings/layers.json:
//   {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...]}
// (index = layer, at most 32; "" leaves a layer unnamed). Without the file the
// engine's built-in names apply (0 Default, 1 TransparentFX, 2 Ignore Raycast,
// 4 Water, 5 UI). A file that does not read is logged once and the built-in
// names are used.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
    int value = 0;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace platform
