/*
 * Writes a transform's world pose as text parts joined by underscores, and builds a new object
 * from such text. Reading splits and logs the parts, parses every number into an array, and only
 * then touches the scene.
 */
#include "game/core/developer/TransformText.h"

#include <array>
#include <vector>

#include "framework/utility/TransformUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

// The leading "T", three position, four rotation and three scale values.
constexpr std::size_t kParts = 11;

// Empty parts are kept, so "T__1" gives "T", "" and "1". The views point into the caller's text
// and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string TransformText::ToText(const platform::Transform& transform) {
    const platform::Vector3 p = transform.Position();
    const platform::Quaternion r = transform.Rotation();
    const platform::Vector3 s = transform.LossyScale();
    std::string text = "T";
    for (float value : {p.x, p.y, p.z, r.w, r.x, r.y, r.z, s.x, s.y, s.z}) text += "_" + platform::FloatToRoundTrip(value);
    return text;
}

platform::Transform* TransformText::FromText(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text);
    for (std::string_view part : parts) platform::Log::Info("Result: " + std::string(part));
    // Parts after the eleventh are logged but otherwise ignored.
    if (parts.size() < kParts || parts[0] != "T") return nullptr;
    std::array<float, kParts - 1> numbers{};
    for (std::size_t i = 1; i < kParts; ++i) {
        double value = 0;
        // Returning here is still free of side effects on the scene, because the object is created
        // after the loop.
        if (!platform::TryParseDouble(parts[i], value)) return nullptr;
        numbers[i - 1] = static_cast<float>(value);
    }
    platform::Transform& node = platform::GameObject::Create().GetTransform();
    node.SetPosition({numbers[0], numbers[1], numbers[2]});
    // The text has w first, but the constructor takes it last, hence index 3 at the end.
    node.SetRotation(platform::Quaternion(numbers[4], numbers[5], numbers[6], numbers[3]));
    framework::TransformUtils::SetGlobalScale(node, {numbers[7], numbers[8], numbers[9]});
    return &node;
}

} // namespace game
