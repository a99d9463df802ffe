#include "platform/render/detail/LineDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/detail/DrawContext.h"
#include "platform/render/detail/Geometry.h"

namespace platform::detail {
namespace {

// Half the band's width in pixels at a world point.
float HalfWidthPixels(const Camera& camera, Vector3 point, Vector3 screen, float width) {
    const Vector3 side = camera.WorldToScreenPoint(point + camera.GetTransform().Right() * width);
    const float dx = side.x - screen.x, dy = side.y - screen.y;
    return std::max(0.5f, std::sqrt(dx * dx + dy * dy) * 0.5f);
}

void DrawSegment(DrawContext& context, const Camera& camera, Vector3 a, Vector3 b, float widthA, float widthB,
                 SDL_Color colour) {
    const Vector3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
    if (sa.z <= camera.nearClipPlane || sb.z <= camera.nearClipPlane) return;
    const float ax = sa.x, ay = context.SurfaceY(sa.y), bx = sb.x, by = context.SurfaceY(sb.y);
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-3f) return;
    const float nx = -dy / length, ny = dx / length;
    const float ha = HalfWidthPixels(camera, a, sa, widthA), hb = HalfWidthPixels(camera, b, sb, widthB);
    const std::vector<SDL_FPoint> band{{ax + nx * ha, ay + ny * ha},
                                       {bx + nx * hb, by + ny * hb},
                                       {bx - nx * hb, by - ny * hb},
                                       {ax - nx * ha, ay - ny * ha}};
    FillPolygon(context.renderer, context.surface, ConvexHull(band), colour, nullptr, nullptr);
}

}  // namespace

void DrawLines(DrawContext& context, const Camera& camera) {
    for (LineRenderer* line : FindObjectsOfType<LineRenderer>()) {
        if (!line->Enabled() || line->positions.size() < 2) continue;
        GameObject& object = line->GetGameObject();
        if ((camera.cullingMask & (1 << object.Layer())) == 0) continue;
        const Transform& transform = object.GetTransform();
        std::vector<Vector3> points;
        points.reserve(line->positions.size() + 1);
        for (const Vector3& p : line->positions) points.push_back(line->useWorldSpace ? p : transform.TransformPoint(p));
        if (line->loop) points.push_back(points.front());
        const auto material = line->sharedMaterial();
        const Color c = material ? material->color() : Color{0.8f, 0.8f, 0.8f, 1};
        const SDL_Color colour = ToSdl(c);
        const float segments = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
            const float w0 = line->startWidth + (line->endWidth - line->startWidth) * t0;
            const float w1 = line->startWidth + (line->endWidth - line->startWidth) * t1;
            DrawSegment(context, camera, points[i], points[i + 1], w0, w1, colour);
        }
    }
}

}  // namespace platform::detail
