/*
 * Draws one frame of the scene, as the main camera sees it, into the context's surface. Meshes and
 * terrains are transformed, lit, clipped and filled in software, straight into the surface's
 * pixels against a depth buffer; sprites, lines and name labels then go over them. View turns
 * world points into surface points, and MeshPass carries the target, the current object's lights
 * and the scratch buffers from Draw through DrawClipped to Fill. Order matters: the clear is
 * flushed before pixels are written, opaque meshes come before see-through ones, and the surface
 * is unlocked before the sprites.
 */
#include "platform/render/detail/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "platform/render/detail/DrawContext.h"
#include "platform/render/detail/FontCache.h"
#include "platform/render/detail/Geometry.h"
#include "platform/render/detail/Lighting.h"
#include "platform/render/detail/LineDrawer.h"
#include "platform/render/detail/MeshData.h"
#include "platform/render/detail/Rasterizer.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/render/detail/TerrainMesh.h"

namespace platform::detail {

namespace {

// Attribute slots of a rasterised vertex.
enum Slot { kLitR, kLitG, kLitB, kFog, kAlbedoR, kAlbedoG, kAlbedoB, kPosX, kPosY, kPosZ, kNormX, kNormY, kNormZ };
// Slots carried per vertex. The first four, lit colour and fog, serve both ways of lighting;
// albedo, position and normal are added when lights are worked out at each pixel. The enum's order
// has to keep the shared slots first.
constexpr int kVertexLitSlots = 4;
constexpr int kPixelLitSlots = 13;

// The camera's pose and lens, for turning world points into view points and
// view points into surface points.
struct View {
    Vector3 position;
    Quaternion inverseRotation;
    bool orthographic = false;
    float halfWidth = 1, halfHeight = 1;
    Rect pixels;
    float nearPlane = 0.3f, farPlane = 1000;
    int surfaceHeight = 0;
    int cullingMask = ~0;

    explicit View(const Camera& camera, int height) {
        const Transform& t = camera.GetTransform();
        position = t.Position();
        inverseRotation = Quaternion::Inverse(t.Rotation());
        orthographic = camera.orthographic;
        // Half the view's height: in world units for an orthographic camera, at distance 1 for a
        // perspective one. A 90 degree field of view gives tan(45°) = 1, so a point at z = 5 is on
        // the top edge when its y is 5.
        halfHeight = orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
        halfWidth = halfHeight * camera.aspect();
        pixels = camera.pixelRect();
        // Kept above zero, because Project divides by z for points as near as this plane.
        nearPlane = std::max(camera.nearClipPlane, 1e-3f);
        farPlane = camera.farClipPlane;
        surfaceHeight = height;
        cullingMask = camera.cullingMask;
    }

    // Moves first, then turns: the result has the camera at the origin and z as the distance along
    // its line of sight.
    Vector3 ToView(Vector3 world) const { return inverseRotation * (world - position); }

    // A view point in front of the near plane as a raster vertex (its attributes
    // still unweighted).
    void Project(Vector3 v, RasterVertex& out) const {
        const float s = orthographic ? 1.0f : v.z;
        const float vx = 0.5f + 0.5f * v.x / (s * halfWidth), vy = 0.5f + 0.5f * v.y / (s * halfHeight);
        out.x = pixels.x + vx * pixels.width;
        // pixelRect counts y from the bottom and the surface from the top, hence the flip: on a
        // surface 600 high, 100 up from the bottom is row 500.
        out.y = static_cast<float>(surfaceHeight) - (pixels.y + vy * pixels.height);
        out.w = orthographic ? 1.0f : 1.0f / v.z;
        // Both forms grow as the point comes nearer, which is why the depth buffer starts at minus
        // infinity. 1 / z is used in perspective because it varies linearly across the screen.
        out.depth = orthographic ? -v.z : 1.0f / v.z;
    }
};

// One vertex on its way through: view point and attributes.
struct ClipVertex {
    Vector3 view;
    float attributes[kMaxAttributes];
};

// Fills only the first count attributes; the rest of the result is left unset and must not be
// read.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t, int count) {
    ClipVertex out;
    out.view = a.view + (b.view - a.view) * t;
    for (int k = 0; k < count; ++k) out.attributes[k] = a.attributes[k] + (b.attributes[k] - a.attributes[k]) * t;
    return out;
}

struct Material3D {
    float r, g, b, a;
};

// Everything one frame's meshes share.
struct MeshPass {
    // Holds the view and the lighting by reference, so both have to outlive the pass; the target
    // is a copy whose stamp the pass changes.
    MeshPass(const View& v, const SceneLighting& l, RasterTarget t) : view(v), lighting(l), target(t) {}

    const View& view;
    const SceneLighting& lighting;
    RasterTarget target;
    // Scratch, kept to spare allocations.
    std::vector<ClipVertex> front, back;
    std::vector<const SceneLight*> pixelLights, vertexLights;
    std::vector<std::pair<float, const SceneLight*>> reaching;
    MeshData custom;

    // Splits the scene's point and spot lights that reach the sphere (centre, radius).
    void ChooseLights(Vector3 centre, float radius, int layer) {
        // The lists are rebuilt for each object and hold pointers into lighting, whose light lists
        // must not change during the pass.
        pixelLights.clear();
        vertexLights.clear();
        reaching.clear();
        for (const SceneLight& light : lighting.directional)
            if (light.cullingMask & (1 << layer)) vertexLights.push_back(&light);
        for (const SceneLight& light : lighting.local) {
            if (!(light.cullingMask & (1 << layer))) continue;
            // Distance from the light to the sphere's surface, negative when the light is inside
            // the sphere. Such a light is kept whatever its range, and sorts first.
            const float d = (light.position - centre).Magnitude() - radius;
            if (d * d >= light.range2 && d > 0) continue;
            reaching.emplace_back(d, &light);
        }
        // The nearest lights get the per-pixel places: with pixelLightCount 2 and distances 1, 3
        // and 5, the light at 5 is added at the vertices. The stable sort keeps equal distances in
        // the scene's order.
        std::stable_sort(reaching.begin(), reaching.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < reaching.size(); ++i)
            (static_cast<int>(i) < lighting.pixelLightCount ? pixelLights : vertexLights).push_back(reaching[i].second);
    }

    // The vertex-lit colour of a point (albedo × (ambient + vertex lights)).
    void LightVertex(Vector3 p, Vector3 n, const Material3D& albedo, float* out) const {
        // Starts from the ambient light, so the per-pixel path must not add ambient again; Fill
        // adds only the pixel lights to this colour.
        float r = lighting.ambientR, g = lighting.ambientG, b = lighting.ambientB;
        for (const SceneLight* light : vertexLights) AddLight(*light, p, n, r, g, b);
        out[kLitR] = albedo.r * r;
        out[kLitG] = albedo.g * g;
        out[kLitB] = albedo.b * b;
    }

    std::vector<std::uint32_t> stamps;

    // Skips the object if it is out of depth range, chooses its lights, lights its vertices once
    // each and passes the visible triangles to DrawClipped. Shared vertices are therefore not lit
    // again for each triangle.
    void Draw(const MeshData& mesh, const Matrix4x4& localToWorld, Material3D material, int layer) {
        if (mesh.triangles.empty()) return;
        if (material.a < 1) {
            // Each see-through object blends a pixel once (Rasterizer.h).
            if (stamps.empty()) stamps.assign(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height), 0);
            target.stamps = stamps.data();
            // A new number for each object means the stamps need no clearing: marks left by
            // earlier objects do not match it.
            ++target.stamp;
        }
        // The bounds' sphere picks the lights; a box wholly behind the eye or past the far plane is skipped.
        const Vector3 centre = localToWorld.MultiplyPoint3x4((mesh.boundsMin + mesh.boundsMax) * 0.5f);
        const Vector3 corner = localToWorld.MultiplyVector((mesh.boundsMax - mesh.boundsMin) * 0.5f);
        // A vector's largest component is at least its length divided by √3, so this radius is
        // never shorter than the transformed half diagonal. An unturned unit cube has the corner
        // (0.5, 0.5, 0.5) and gets 0.866.
        const float radius = std::max({std::fabs(corner.x), std::fabs(corner.y), std::fabs(corner.z)}) * 1.7321f;
        const float centreZ = view.ToView(centre).z;
        if (centreZ + radius < view.nearPlane || centreZ - radius > view.farPlane) return;
        ChooseLights(centre, radius, layer);
        // One choice for the whole object: a single light in pixelLights makes all its vertices
        // carry the 13 slots.
        const bool perPixel = !pixelLights.empty();
        const int slots = perPixel ? kPixelLitSlots : kVertexLitSlots;

        // Normals go through the inverse transpose, so that stretched objects keep them square to their faces.
        const Matrix4x4 inverse = localToWorld.Inverse();
        const std::size_t count = mesh.positions.size();
        front.resize(count);
        if (mesh.twoSided) back.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 world = localToWorld.MultiplyPoint3x4(mesh.positions[i]);
            const Vector3 n = mesh.normals[i];
            // Reading the inverse by columns is the transpose. With x stretched by 2, the normal
            // (1, 1, 0) becomes (0.5, 1, 0) before it is normalised, still square to the stretched
            // slope.
            const Vector3 normal = Vector3(inverse.m00 * n.x + inverse.m10 * n.y + inverse.m20 * n.z,
                                           inverse.m01 * n.x + inverse.m11 * n.y + inverse.m21 * n.z,
                                           inverse.m02 * n.x + inverse.m12 * n.y + inverse.m22 * n.z)
                                       .Normalized();
            // Vertex colours tint the material but leave its alpha alone, so one object has one
            // alpha throughout. A mesh with colours needs one for each position.
            Material3D albedo = material;
            if (!mesh.colors.empty()) {
                const Color c = mesh.colors[i];
                albedo = {material.r * c.r, material.g * c.g, material.b * c.b, material.a};
            }
            ClipVertex& v = front[i];
            v.view = view.ToView(world);
            // Fog goes by distance from the eye in perspective, and by depth alone in an
            // orthographic view, where the rays are parallel.
            const float fog = lighting.Fog(view.orthographic ? v.view.z : v.view.Magnitude());
            LightVertex(world, normal, albedo, v.attributes);
            v.attributes[kFog] = fog;
            if (perPixel) {
                v.attributes[kAlbedoR] = albedo.r;
                v.attributes[kAlbedoG] = albedo.g;
                v.attributes[kAlbedoB] = albedo.b;
                v.attributes[kPosX] = world.x;
                v.attributes[kPosY] = world.y;
                v.attributes[kPosZ] = world.z;
                v.attributes[kNormX] = normal.x;
                v.attributes[kNormY] = normal.y;
                v.attributes[kNormZ] = normal.z;
            }
            if (mesh.twoSided) {
                ClipVertex& u = back[i];
                // The back side shares position, fog and albedo with the front; its normal is
                // reversed and its lighting is worked out anew.
                u = v;
                LightVertex(world, normal * -1.0f, albedo, u.attributes);
                if (perPixel) {
                    u.attributes[kNormX] = -normal.x;
                    u.attributes[kNormY] = -normal.y;
                    u.attributes[kNormZ] = -normal.z;
                }
            }
        }

        // The step of three with t + 2 in the test ignores an incomplete triangle at the end of
        // the list.
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const auto ia = static_cast<std::size_t>(mesh.triangles[t]), ib = static_cast<std::size_t>(mesh.triangles[t + 1]),
                       ic = static_cast<std::size_t>(mesh.triangles[t + 2]);
            const Vector3 a = front[ia].view, b = front[ib].view, c = front[ic].view;
            // Facing the eye: the front side's normal points back towards it.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            const float facing = view.orthographic ? -n.z : -Vector3::Dot(n, a);
            const bool frontFacing = facing > 0;
            // An edge-on triangle has facing 0 and counts as not front-facing, so a one-sided mesh
            // drops it here.
            if (!frontFacing && !mesh.twoSided) continue;
            const std::vector<ClipVertex>& side = frontFacing ? front : back;
            DrawClipped(side[ia], side[ib], side[ic], slots, material.a);
        }
    }

    // Clips a triangle to the near plane and fills what is left.
    void DrawClipped(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int slots, float alpha) {
        const float nearZ = view.nearPlane;
        // Only a triangle wholly past the far plane is dropped; one that crosses it is drawn
        // whole.
        if (a.view.z > view.farPlane && b.view.z > view.farPlane && c.view.z > view.farPlane) return;
        std::array<const ClipVertex*, 3> in{&a, &b, &c};
        // Cutting a triangle with one plane leaves at most four corners: one corner inside gives
        // three points, two inside give four.
        std::array<ClipVertex, 4> polygon;
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            const ClipVertex& p = *in[static_cast<std::size_t>(i)];
            const ClipVertex& q = *in[static_cast<std::size_t>((i + 1) % 3)];
            const bool pIn = p.view.z >= nearZ, qIn = q.view.z >= nearZ;
            if (pIn) polygon[static_cast<std::size_t>(n++)] = p;
            // The edge crosses the plane, so the two depths differ and the division is defined.
            // With nearZ 0.3, p at 0.1 and q at 1.1, t is 0.2. The cut is made in view space,
            // before the perspective division, where attributes still vary linearly.
            if (pIn != qIn) polygon[static_cast<std::size_t>(n++)] = Lerp(p, q, (nearZ - p.view.z) / (q.view.z - p.view.z), slots);
        }
        if (n < 3) return;
        std::array<RasterVertex, 4> raster;
        for (int i = 0; i < n; ++i) {
            RasterVertex& r = raster[static_cast<std::size_t>(i)];
            const ClipVertex& v = polygon[static_cast<std::size_t>(i)];
            view.Project(v.view, r);
            // Weighted by w, since attribute / z is linear across the screen in perspective while
            // the attribute itself is not. In an orthographic view w is 1 and nothing changes.
            for (int k = 0; k < slots; ++k) r.attributes[k] = v.attributes[k] * r.w;
        }
        // A fan from corner 0: four corners become the triangles 0-1-2 and 0-2-3.
        for (int i = 1; i + 1 < n; ++i) Fill(raster[0], raster[static_cast<std::size_t>(i)], raster[static_cast<std::size_t>(i + 1)], slots, alpha);
    }

    // The slot count is a template argument of FillTriangle, so each way of lighting gets its own
    // loop; slots has to be one of the two constants.
    void Fill(const RasterVertex& v0, const RasterVertex& v1, const RasterVertex& v2, int slots, float alpha) {
        const float fogR = lighting.fogR, fogG = lighting.fogG, fogB = lighting.fogB;
        if (slots == kVertexLitSlots) {
            FillTriangle<kVertexLitSlots>(target, v0, v1, v2, alpha, [&](const float* v) {
                // Fog 0 leaves the lit colour and 1 replaces it with the fog colour: lit 0.2, fog
                // colour 1 and f 0.25 give 0.4.
                const float f = v[kFog];
                return ShadedColor{v[kLitR] + (fogR - v[kLitR]) * f, v[kLitG] + (fogG - v[kLitG]) * f,
                                   v[kLitB] + (fogB - v[kLitB]) * f};
            });
            return;
        }
        FillTriangle<kPixelLitSlots>(target, v0, v1, v2, alpha, [&](const float* v) {
            const Vector3 p(v[kPosX], v[kPosY], v[kPosZ]);
            // Interpolating between unit normals shortens them, so the length is restored before
            // lighting.
            const Vector3 n = Vector3(v[kNormX], v[kNormY], v[kNormZ]).Normalized();
            float r = 0, g = 0, b = 0;
            for (const SceneLight* light : pixelLights) AddLight(*light, p, n, r, g, b);
            r = v[kLitR] + v[kAlbedoR] * r;
            g = v[kLitG] + v[kAlbedoG] * g;
            b = v[kLitB] + v[kAlbedoB] * b;
            const float f = v[kFog];
            return ShadedColor{r + (fogR - r) * f, g + (fogG - g) * f, b + (fogB - b) * f};
        });
    }
};

// A renderer without a material is drawn in opaque light grey.
Material3D MaterialOf(Renderer& renderer) {
    auto material = renderer.sharedMaterial();
    const Color c = material ? material->color() : Color{0.8f, 0.8f, 0.8f, 1};
    return {c.r, c.g, c.b, c.a};
}

// The mesh a renderer draws, and the stretch that fits it to the box of its
// filter's vertices.
const MeshData& MeshOf(Renderer& renderer, MeshData& custom, Matrix4x4& fit) {
    fit = Matrix4x4::Identity();
    const MeshData& cube = *PrimitiveMesh("Cube");
    if (dynamic_cast<SkinnedMeshRenderer*>(&renderer)) return cube;
    auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    if (!filter) return cube;
    if (!filter->triangles.empty()) {
        BuildFlatMesh(filter->vertices, filter->triangles, custom);
        return custom;
    }
    const MeshData* named = PrimitiveMesh(filter->mesh);
    const MeshData& mesh = named ? *named : cube;
    if (!filter->vertices.empty()) {
        Vector3 lo = filter->vertices.front(), hi = lo;
        for (const Vector3& v : filter->vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        const Vector3 size = mesh.boundsMax - mesh.boundsMin;
        // A mesh flat along an axis keeps scale 1 there, avoiding a division by zero; a flat box
        // is given a tiny thickness, so the scale stays above zero and Draw can invert the matrix.
        auto ratio = [](float want, float have) { return have > 1e-6f ? std::max(want, 1e-4f) / have : 1.0f; };
        const Vector3 scale(ratio(hi.x - lo.x, size.x), ratio(hi.y - lo.y, size.y), ratio(hi.z - lo.z, size.z));
        const Vector3 from = (mesh.boundsMin + mesh.boundsMax) * 0.5f, to = (lo + hi) * 0.5f;
        // Applied from right to left: the mesh's centre goes to the origin, is scaled there and
        // moves to the box's centre. For a mesh one unit wide and vertices from x = 2 to 6, the
        // scale is 4 and the new centre 4.
        fit = Matrix4x4::Translate(to) * Matrix4x4::Scale(scale) * Matrix4x4::Translate(from * -1.0f);
    }
    return mesh;
}

// The overlay's label above an object's box.
void DrawName(DrawContext& context, const Camera& camera, const GameObject& object, Vector3 lo, Vector3 hi) {
    const std::string& name = object.Name();
    if (name.empty()) return;
    const Transform& t = object.GetTransform();
    float top = std::numeric_limits<float>::max(), left = top, right = -top;
    // The three bits of i choose lo or hi for x, y and z, which visits all eight corners of the
    // box in the object's own space.
    for (int i = 0; i < 8; ++i) {
        const Vector3 s = camera.WorldToScreenPoint(
            t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
        // One corner at or behind the near plane drops the label, as its screen position would be
        // meaningless.
        if (s.z <= camera.nearClipPlane) return;
        // Surface y grows downwards, so the smallest value is the highest corner.
        top = std::min(top, context.SurfaceY(s.y));
        left = std::min(left, s.x);
        right = std::max(right, s.x);
    }
    const TextTexture run = context.fonts.Run(name, TextStyle{12, false, false});
    if (!run.texture) return;
    // SDL keeps colour and alpha modulation on the texture, so both are set here and do not depend
    // on an earlier draw.
    SDL_SetTextureColorMod(run.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(run.texture, 255);
    // Centred over the box, two pixels above it: edges at 100 and 200 with a run 40 wide put its
    // left side at 130.
    const SDL_FRect at{(left + right - static_cast<float>(run.width)) * 0.5f, top - static_cast<float>(run.height) - 2,
                       static_cast<float>(run.width), static_cast<float>(run.height)};
    SDL_RenderCopyF(context.renderer, run.texture, nullptr, &at);
}

void DrawSprite(DrawContext& context, const Camera& camera, SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite;
    const Transform& t = renderer.GetGameObject().GetTransform();
    // Without a sprite, or with a scale that is not positive, 100 pixels make a unit. A 64-pixel
    // sprite is then 0.64 units wide and, with its pivot at 0.5, runs from -0.32 to 0.32. No
    // sprite at all gives a unit square.
    const float ppu = sprite && sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100.0f;
    const Vector2 size = sprite ? sprite->Size() / ppu : Vector2{1, 1};
    const Vector2 pivot = sprite ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const std::array<Vector3, 4> corners{t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0 + size.x, y0, 0}),
                                         t.TransformPoint({x0 + size.x, y0 + size.y, 0}),
                                         t.TransformPoint({x0, y0 + size.y, 0})};
    std::vector<SDL_FPoint> points;
    for (const Vector3& corner : corners) {
        const Vector3 s = camera.WorldToScreenPoint(corner);
        // The quad is not clipped: one corner too near the eye drops the whole sprite.
        if (s.z <= camera.nearClipPlane * 0.5f) return;
        points.push_back({s.x, context.SurfaceY(s.y)});
    }
    SDL_Texture* texture = sprite && !sprite->TextureFile().empty() ? context.textures.Get(sprite->TextureFile()) : nullptr;
    // In the order of corners, from the lower left round to the upper left; v is 1 at the bottom
    // because image rows run downwards. The flips below change these coordinates only, so the quad
    // stays in place.
    std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 1}, SDL_FPoint{1, 1}, SDL_FPoint{1, 0}, SDL_FPoint{0, 0}};
    if (renderer.flipX)
        for (auto& p : uv) p.x = 1 - p.x;
    if (renderer.flipY)
        for (auto& p : uv) p.y = 1 - p.y;
    // A missing or undecodable image leaves texture null, and the quad is filled with the plain
    // colour.
    FillPolygon(context.renderer, context.surface, points, ToSdl(renderer.color), texture, texture ? uv.data() : nullptr);
}

struct SpriteDrawable {
    SpriteRenderer* renderer;
    float depth;
};

}  // namespace

void DrawWorld(DrawContext& context) {
    Camera* camera = Camera::main();
    // Without a camera the frame is cleared to black and nothing else is drawn.
    const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SetDrawColor(context.renderer, Color{background.r, background.g, background.b, 1});
    SDL_RenderClear(context.renderer);
    if (!camera) return;
    // The clear reaches the pixels before the meshes are written over them.
    SDL_RenderFlush(context.renderer);

    const View view(*camera, context.height);
    SceneLighting lighting;
    lighting.Gather();
    const std::size_t pixels = static_cast<std::size_t>(context.width) * static_cast<std::size_t>(context.height);
    context.depth.assign(pixels, -std::numeric_limits<float>::infinity());
    SDL_Surface* surface = context.surface;
    // Held while the meshes write pixels directly, and released before the sprites, as SDL must
    // not draw to a locked surface.
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    MeshPass pass(view, lighting,
                  RasterTarget{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h,
                               context.depth.data()});

    std::vector<SpriteDrawable> sprites;
    struct Named {
        GameObject* object;
        Vector3 lo, hi;
    };
    std::vector<Named> names;
    struct Translucent {
        Renderer* renderer;
        float depth;
    };
    std::vector<Translucent> translucent;
    // Shared by the opaque and see-through passes. The box for the label is taken here, before the
    // next mesh can overwrite pass.custom.
    auto DrawRendererMesh = [&](Renderer& renderer, const Material3D& material) {
        GameObject& object = renderer.GetGameObject();
        Matrix4x4 fit;
        const MeshData& mesh = MeshOf(renderer, pass.custom, fit);
        pass.Draw(mesh, object.GetTransform().LocalToWorldMatrix() * fit, material, object.Layer());
        if (context.objectNames)
            names.push_back({&object, fit.MultiplyPoint3x4(mesh.boundsMin), fit.MultiplyPoint3x4(mesh.boundsMax)});
    };
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->Enabled()) continue;
        // Trails and lines have no mesh to fill and are left to DrawLines at the end.
        if (dynamic_cast<TrailRenderer*>(renderer) || dynamic_cast<LineRenderer*>(renderer)) continue;
        GameObject& object = renderer->GetGameObject();
        if ((view.cullingMask & (1 << object.Layer())) == 0) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            // The sort depth is that of the object's position, not of the quad's nearest corner.
            sprites.push_back({sprite, camera->WorldToScreenPoint(object.GetTransform().Position()).z});
            continue;
        }
        const Material3D material = MaterialOf(*renderer);
        if (material.a < 1) {
            // See-through: after everything opaque, which it must not hide.
            translucent.push_back({renderer, view.ToView(object.GetTransform().Position()).z});
            continue;
        }
        DrawRendererMesh(*renderer, material);
    }
    for (Terrain* terrain : FindObjectsOfType<Terrain>()) {
        if (!terrain->Enabled()) continue;
        GameObject& object = terrain->GetGameObject();
        if ((view.cullingMask & (1 << object.Layer())) == 0) continue;
        // Reuses the buffer that MeshOf fills; Draw finishes with it before the next terrain is
        // built.
        BuildTerrainMesh(terrain->terrainData, pass.custom);
        // A terrain stands at its object's position, unturned and unscaled.
        pass.Draw(pass.custom, Matrix4x4::Translate(object.GetTransform().Position()), {1, 1, 1, 1}, object.Layer());
        if (context.objectNames) names.push_back({&object, pass.custom.boundsMin, pass.custom.boundsMax});
    }
    // Far ones first, so that nearer ones blend over them; equal depths keep the order in which
    // they were found.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const Translucent& a, const Translucent& b) { return a.depth > b.depth; });
    for (const Translucent& t : translucent) DrawRendererMesh(*t.renderer, MaterialOf(*t.renderer));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    // Sprites over the meshes: the lower sorting order first, then far first.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteDrawable& a, const SpriteDrawable& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    for (const SpriteDrawable& d : sprites) {
        DrawSprite(context, *camera, *d.renderer);
        if (context.objectNames) names.push_back({&d.renderer->GetGameObject(), {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
    }
    DrawLines(context, *camera);
    // Labels come last, so that nothing else drawn here covers them.
    for (const Named& n : names) DrawName(context, *camera, *n.object, n.lo, n.hi);
}

}  // namespace platform::detail
