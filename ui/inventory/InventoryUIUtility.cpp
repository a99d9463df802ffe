/*
 * Serves the inventory screens with stateless helpers. A path lookup is split into segments, then
 * a depth-first search looks for the last one and checks the earlier ones upward from each hit.
 * Sound playback builds a throwaway object per call, and the transform and layer functions forward
 * to shared code.
 */
#include "ui/inventory/InventoryUIUtility.h"

#include <exception>
#include <string>

#include "framework/utility/TransformUtils.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

namespace {

// Empty segments are kept: "A//B" gives "A", "", "B", and an empty path gives one empty segment,
// so the list always has a last element for Search. The views point into path, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    return parts;
}

// The child's ancestors upward carry the segments before the last, in order.
bool AncestorsMatch(const platform::Transform& child, const std::vector<std::string_view>& parts) {
    const platform::Transform* node = child.Parent();
    // For three segments i takes 1, then 0, pairing the direct parent with the middle segment. The
    // climb does not stop where the search began, so start or an object above it can match too.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
        if (!node || node->GetGameObject().Name() != parts[i]) return false;
        node = node->Parent();
    }
    return true;
}

void Search(platform::Transform& start, const std::vector<std::string_view>& parts, platform::Transform*& result) {
    // result doubles as the stop signal: once a nested call sets it, the outer loops end as well.
    for (int i = 0; i < start.ChildCount() && !result; ++i) {
        platform::Transform* child = start.GetChild(i);
        if (!child) continue;
        if (child->GetGameObject().Name() == parts.back() && (parts.size() == 1 || AncestorsMatch(*child, parts))) {
            result = child;
            return;
        }
        if (child->ChildCount() > 0) Search(*child, parts, result);
    }
}

}  // namespace

platform::GameObject& InventoryUIUtility::PlayAudio(platform::AudioClip& clip, float volume) {
    platform::GameObject& object = platform::GameObject::Create(std::string(kTempAudioName));
    auto& source = object.AddComponent<platform::AudioSource>();
    try {
        audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(&source);
    } catch (const std::exception& error) {
        // The sound still plays, only outside the game's volume settings.
        platform::Log::Warning(std::string("An interface sound plays unrouted: ") + error.what(), &object);
    }
    source.PlayOneShot(clip, volume);
    // A 1.4 s clip leaves the object 1.5 s, so the returned reference must not be kept longer.
    platform::Destroy(object, clip.Length() + 0.1f);
    return object;
}

void InventoryUIUtility::ResetTransform(platform::Transform& transform) { windows::UIUtility::ResetTransform(transform); }

void InventoryUIUtility::SetLayerRecursive(platform::GameObject& object, int layer) {
    framework::TransformUtils::SetLayerRecursively(object, layer);
}

void InventoryUIUtility::FindChildByPath(platform::Transform& start, std::string_view path,
                                         platform::Transform*& result) {
    if (result) return;
    Search(start, Split(path), result);
}

}  // namespace game::inventory
