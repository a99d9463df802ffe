#include "platform/render/detail/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/detail/DrawContext.h"
#include "platform/render/detail/FontCache.h"
#include "platform/render/detail/Geometry.h"
#include "platform/render/detail/TextureCache.h"

namespace platform::detail {

namespace {

struct Drawable {
    Renderer* renderer;
    float depth;
};

// The local box a renderer draws: its mesh's vertices, else the unit cube.
void LocalBox(const Renderer& renderer, Vector3& lo, Vector3& hi) {
    lo = {-0.5f, -0.5f, -0.5f};
    hi = {0.5f, 0.5f, 0.5f};
    auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    if (!filter || filter->vertices.empty()) return;
    lo = hi = filter->vertices.front();
    for (const Vector3& v : filter->vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
}

Color MaterialColor(Renderer& renderer) {
    auto material = renderer.sharedMaterial();
    return material ? material->color() : Color{0.8f, 0.8f, 0.8f, 1};
}

// Projects world points to surface points; false when any is behind the camera.
bool Project(const Camera& camera, const DrawContext& context, const Vector3* points, std::size_t count,
             std::vector<SDL_FPoint>& out) {
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 s = camera.WorldToScreenPoint(points[i]);
        if (s.z <= camera.nearClipPlane * 0.5f) return false;
        out.push_back({s.x, context.SurfaceY(s.y)});
    }
    return true;
}

void DrawName(DrawContext& context, const std::string& name, const std::vector<SDL_FPoint>& hull) {
    if (name.empty() || hull.empty()) return;
    float top = hull.front().y, left = hull.front().x, right = hull.front().x;
    for (const SDL_FPoint& p : hull) {
        top = std::min(top, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    const TextStyle style{12, false, false};
    const TextTexture run = context.fonts.Run(name, style);
    if (!run.texture) return;
    SDL_SetTextureColorMod(run.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(run.texture, 255);
    const SDL_FRect at{(left + right - static_cast<float>(run.width)) * 0.5f, top - static_cast<float>(run.height) - 2,
                       static_cast<float>(run.width), static_cast<float>(run.height)};
    SDL_RenderCopyF(context.renderer, run.texture, nullptr, &at);
}

void DrawBox(DrawContext& context, const Camera& camera, Renderer& renderer) {
    Vector3 lo, hi;
    LocalBox(renderer, lo, hi);
    const Transform& t = renderer.GetGameObject().GetTransform();
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    std::vector<SDL_FPoint> points;
    if (!Project(camera, context, corners.data(), corners.size(), points)) return;
    const std::vector<SDL_FPoint> hull = ConvexHull(points);
    const Color color = MaterialColor(renderer);
    FillPolygon(context.renderer, hull, ToSdl(color), nullptr, nullptr);
    SetDrawColor(context.renderer, Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1});
    OutlinePolygon(context.renderer, hull);
    DrawName(context, renderer.GetGameObject().Name(), hull);
}

void DrawSprite(DrawContext& context, const Camera& camera, SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite;
    const Transform& t = renderer.GetGameObject().GetTransform();
    const float ppu = sprite && sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100.0f;
    const Vector2 size = sprite ? sprite->Size() / ppu : Vector2{1, 1};
    const Vector2 pivot = sprite ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const std::array<Vector3, 4> corners{t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0 + size.x, y0, 0}),
                                         t.TransformPoint({x0 + size.x, y0 + size.y, 0}),
                                         t.TransformPoint({x0, y0 + size.y, 0})};
    std::vector<SDL_FPoint> points;
    if (!Project(camera, context, corners.data(), corners.size(), points)) return;
    SDL_Texture* texture = sprite && !sprite->TextureFile().empty() ? context.textures.Get(sprite->TextureFile()) : nullptr;
    std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 1}, SDL_FPoint{1, 1}, SDL_FPoint{1, 0}, SDL_FPoint{0, 0}};
    if (renderer.flipX)
        for (auto& p : uv) p.x = 1 - p.x;
    if (renderer.flipY)
        for (auto& p : uv) p.y = 1 - p.y;
    FillPolygon(context.renderer, points, ToSdl(renderer.color), texture, texture ? uv.data() : nullptr);
    DrawName(context, renderer.GetGameObject().Name(), points);
}

}  // namespace

void DrawWorld(DrawContext& context) {
    Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SetDrawColor(context.renderer, Color{background.r, background.g, background.b, 1});
    SDL_RenderClear(context.renderer);
    if (!camera) return;

    std::vector<Drawable> drawables;
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->Enabled()) continue;
        if (dynamic_cast<TrailRenderer*>(renderer) || dynamic_cast<LineRenderer*>(renderer)) continue;
        if ((camera->cullingMask & (1 << renderer->GetGameObject().Layer())) == 0) continue;
        const float depth = camera->WorldToScreenPoint(renderer->GetGameObject().GetTransform().Position()).z;
        drawables.push_back({renderer, depth});
    }
    // Far first; among sprites the lower sorting order first.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    for (const Drawable& d : drawables) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(d.renderer)) DrawSprite(context, *camera, *sprite);
        else DrawBox(context, *camera, *d.renderer);
    }
}

}  // namespace platform::detail
