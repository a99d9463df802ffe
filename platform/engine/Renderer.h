#pragma once
// Renderers as data: which materials an object is drawn with, plus the fields of
// each kind. Nothing is drawn headless; game code reads and swaps the data.
//
// Materials: sharedMaterials are shared with whoever else holds them; the first
// call of material() or materials() replaces them with copies owned by this
// renderer (named "<name> (Instance)"), so that changing those copies touches
// no other renderer.

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Sprite;
class Transform;

class Renderer : public Behaviour {
    HF_TYPE_BODY(Renderer)
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    int sortingOrder = 0;
    bool receiveShadows = true;
    bool castShadows = true;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { sharedMaterials = std::move(materials); }
    // This renderer's own copies (made on first use).
    std::shared_ptr<Material> material();
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Headless: never visible.
    bool isVisible() const { return false; }

protected:
    Renderer() = default;

private:
    void MakeInstances();
    bool instanced_ = false;
};
HF_TYPE(Renderer, "Platform.Engine.Renderer", HF_BASES(Behaviour), .module = "Platform", .creatable = false)
HF_RECORD(Renderer, sharedMaterials, sortingOrder, receiveShadows, castShadows)

class MeshRenderer : public Renderer {
    HF_TYPE_BODY(MeshRenderer)
};
HF_TYPE(MeshRenderer, "Platform.Engine.MeshRenderer", HF_BASES(Renderer), .module = "Platform")
HF_RECORD_DERIVED(MeshRenderer, Renderer, sortingOrder)

class SkinnedMeshRenderer : public Renderer {
    HF_TYPE_BODY(SkinnedMeshRenderer)
public:
    std::string sharedMesh;
    std::vector<WeakRef<Transform>> bones;
    WeakRef<Transform> rootBone;
};
HF_TYPE(SkinnedMeshRenderer, "Platform.Engine.SkinnedMeshRenderer", HF_BASES(Renderer), .module = "Platform")
HF_RECORD_DERIVED(SkinnedMeshRenderer, Renderer, sharedMesh, bones, rootBone)

class SpriteRenderer : public Renderer {
    HF_TYPE_BODY(SpriteRenderer)
public:
    Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
};
HF_TYPE(SpriteRenderer, "Platform.Engine.SpriteRenderer", HF_BASES(Renderer), .module = "Platform")
HF_RECORD_DERIVED(SpriteRenderer, Renderer, sprite, color, flipX, flipY)

// A trail behind a moving object. Headless nothing moves it, so its points are
// only those code gives it; they are read and written as LineRenderer's are, in
// world space, and are runtime state (scene files do not hold them).
class TrailRenderer : public Renderer {
    HF_TYPE_BODY(TrailRenderer)
public:
    bool emitting = true;
    float time = 5;  // seconds a point lives
    float startWidth = 1;
    float endWidth = 1;
    float minVertexDistance = 0.1f;

    // Forgets the trail's history: its points go and the clear is counted.
    void Clear() {
        ++clears_;
        positions_.clear();
    }
    int ClearCount() const { return clears_; }

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Out-of-range indexes are ignored (set) or read as zero (get).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) positions_[static_cast<std::size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
    }
    // Copies at most buffer.size() points into buffer; returns how many.
    int GetPositions(std::span<Vector3> buffer) const {
        const std::size_t n = std::min(buffer.size(), positions_.size());
        std::copy_n(positions_.begin(), n, buffer.begin());
        return static_cast<int>(n);
    }
    void SetPositions(std::span<const Vector3> points) { positions_.assign(points.begin(), points.end()); }
    void AddPosition(Vector3 position) { positions_.push_back(position); }

private:
    int clears_ = 0;
    std::vector<Vector3> positions_;
};
HF_TYPE(TrailRenderer, "Platform.Engine.TrailRenderer", HF_BASES(Renderer), .module = "Platform")
HF_RECORD_DERIVED(TrailRenderer, Renderer, emitting, time, startWidth, endWidth, minVertexDistance)

// A polyline: the points are kept and read back.
class LineRenderer : public Renderer {
    HF_TYPE_BODY(LineRenderer)
public:
    std::vector<Vector3> positions;
    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    // Out-of-range indexes are ignored (set) or read as zero (get).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) positions[static_cast<std::size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
};
HF_TYPE(LineRenderer, "Platform.Engine.LineRenderer", HF_BASES(Renderer), .module = "Platform")
HF_RECORD_DERIVED(LineRenderer, Renderer, positions, startWidth, endWidth, useWorldSpace, loop)

// The mesh an object's renderer draws: a name and, where a scene gives them,
// local-space vertices and triangles.
class MeshFilter : public Component {
    HF_TYPE_BODY(MeshFilter)
public:
    std::string mesh;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};
HF_TYPE(MeshFilter, "Platform.Engine.MeshFilter", HF_BASES(Component), .module = "Platform")
HF_RECORD(MeshFilter, mesh, vertices, triangles)

// Binds Camera, the renderers and MeshFilter to their scene-file type names.
void RegisterRenderComponents();

}  // namespace platform
