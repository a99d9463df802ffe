#pragma once
// Small helpers of the inventory screens: a one-shot interface sound on an
// object of its own, the transform reset and layer setter every window uses,
// and a child lookup by a "Parent/Child" path.

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {
class AudioClip;
class GameObject;
class Transform;
}  // namespace platform

namespace game::inventory {

class InventoryUIUtility {
public:
    static constexpr std::string_view kTempAudioName = "TEMP_AUDIO_SOURCE_UI";

    // Plays clip once at volume on a new "TEMP_AUDIO_SOURCE_UI" object routed
    // through the game's audio settings; the object goes 0.1 s after the clip ends.
    static platform::GameObject& PlayAudio(platform::AudioClip& clip, float volume);
    static void ResetTransform(platform::Transform& transform);
    // The object and its whole sub-tree.
    static void SetLayerRecursive(platform::GameObject& object, int layer);
    // Leaves result alone when it is already set. A one-segment path finds the
    // first descendant of that name; a longer one a descendant whose parents
    // upward carry the earlier segments.
    static void FindChildByPath(platform::Transform& start, std::string_view path, platform::Transform*& result);

    // Index of the first element that matches, else -1.
    template <class T, class Predicate>
    static int FindIndex(const std::vector<T>& items, Predicate predicate) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (predicate(items[i])) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace game::inventory
