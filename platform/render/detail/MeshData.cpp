#include "platform/render/detail/MeshData.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/math/Mathf.h"

namespace platform::detail {

namespace {

void AddTriangleFacing(MeshData& mesh, int a, int b, int c, Vector3 outward) {
    const Vector3 pa = mesh.positions[static_cast<std::size_t>(a)];
    const Vector3 n = Vector3::Cross(mesh.positions[static_cast<std::size_t>(b)] - pa,
                                     mesh.positions[static_cast<std::size_t>(c)] - pa);
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

int AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<int>(mesh.positions.size()) - 1;
}

MeshData MakeCube() {
    MeshData mesh;
    const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& face : axes) {
        const Vector3 n = face[0], u = face[1], v = face[2];
        const int first = AddVertex(mesh, n * 0.5f - u * 0.5f - v * 0.5f, n);
        AddVertex(mesh, n * 0.5f + u * 0.5f - v * 0.5f, n);
        AddVertex(mesh, n * 0.5f + u * 0.5f + v * 0.5f, n);
        AddVertex(mesh, n * 0.5f - u * 0.5f + v * 0.5f, n);
        AddTriangleFacing(mesh, first, first + 1, first + 2, n);
        AddTriangleFacing(mesh, first, first + 2, first + 3, n);
    }
    return mesh;
}

// Rings of a round body around Y, joined in order: each ring is a latitude
// (polar angle from +Y) on a sphere of radius 0.5 raised by its own offset.
MeshData MakeRings(const std::vector<std::pair<float, float>>& rings, int slices) {
    MeshData mesh;
    for (const auto& [phi, offset] : rings)
        for (int j = 0; j <= slices; ++j) {
            const float theta = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(slices);
            const Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            AddVertex(mesh, n * 0.5f + Vector3(0, offset, 0), n);
        }
    const int stride = slices + 1;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < slices; ++j) {
            const int a = static_cast<int>(i) * stride + j, b = a + stride, c = b + 1, d = a + 1;
            const Vector3 out = mesh.normals[static_cast<std::size_t>(a)] + mesh.normals[static_cast<std::size_t>(c)];
            if ((mesh.positions[static_cast<std::size_t>(a)] - mesh.positions[static_cast<std::size_t>(b)]).SqrMagnitude() > 1e-12f &&
                (mesh.positions[static_cast<std::size_t>(b)] - mesh.positions[static_cast<std::size_t>(c)]).SqrMagnitude() > 1e-12f)
                AddTriangleFacing(mesh, a, b, c, out);
            if ((mesh.positions[static_cast<std::size_t>(a)] - mesh.positions[static_cast<std::size_t>(d)]).SqrMagnitude() > 1e-12f)
                AddTriangleFacing(mesh, a, c, d, out);
        }
    return mesh;
}

MeshData MakeSphere() {
    constexpr int kStacks = 12;
    std::vector<std::pair<float, float>> rings;
    for (int i = 0; i <= kStacks; ++i) rings.emplace_back(Mathf::PI * static_cast<float>(i) / kStacks, 0.0f);
    return MakeRings(rings, 24);
}

MeshData MakeCapsule() {
    constexpr int kHalfStacks = 6;
    std::vector<std::pair<float, float>> rings;
    for (int i = 0; i <= kHalfStacks; ++i) rings.emplace_back(Mathf::PI * 0.5f * static_cast<float>(i) / kHalfStacks, 0.5f);
    for (int i = 0; i <= kHalfStacks; ++i)
        rings.emplace_back(Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / kHalfStacks, -0.5f);
    return MakeRings(rings, 24);
}

MeshData MakeCylinder() {
    constexpr int kSlices = 24;
    MeshData mesh;
    for (int j = 0; j <= kSlices; ++j) {
        const float theta = 2 * Mathf::PI * static_cast<float>(j) / kSlices;
        const Vector3 n(std::cos(theta), 0, std::sin(theta));
        AddVertex(mesh, n * 0.5f + Vector3(0, 1, 0), n);
        AddVertex(mesh, n * 0.5f + Vector3(0, -1, 0), n);
    }
    for (int j = 0; j < kSlices; ++j) {
        const int a = 2 * j, b = a + 1, c = a + 3, d = a + 2;
        const Vector3 out = mesh.normals[static_cast<std::size_t>(a)] + mesh.normals[static_cast<std::size_t>(d)];
        AddTriangleFacing(mesh, a, b, c, out);
        AddTriangleFacing(mesh, a, c, d, out);
    }
    for (const float y : {1.0f, -1.0f}) {
        const Vector3 n(0, y, 0);
        const int centre = AddVertex(mesh, {0, y, 0}, n);
        for (int j = 0; j <= kSlices; ++j) {
            const float theta = 2 * Mathf::PI * static_cast<float>(j) / kSlices;
            AddVertex(mesh, {0.5f * std::cos(theta), y, 0.5f * std::sin(theta)}, n);
        }
        for (int j = 0; j < kSlices; ++j) AddTriangleFacing(mesh, centre, centre + 1 + j, centre + 2 + j, n);
    }
    return mesh;
}

MeshData MakePlane() {
    constexpr int kCells = 10;
    MeshData mesh;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            AddVertex(mesh, {static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, {0, 1, 0});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 2, d = a + kCells + 1;
            AddTriangleFacing(mesh, a, b, c, {0, 1, 0});
            AddTriangleFacing(mesh, a, c, d, {0, 1, 0});
        }
    mesh.twoSided = true;
    return mesh;
}

MeshData MakeQuad() {
    MeshData mesh;
    const Vector3 n(0, 0, -1);
    AddVertex(mesh, {-0.5f, -0.5f, 0}, n);
    AddVertex(mesh, {0.5f, -0.5f, 0}, n);
    AddVertex(mesh, {0.5f, 0.5f, 0}, n);
    AddVertex(mesh, {-0.5f, 0.5f, 0}, n);
    AddTriangleFacing(mesh, 0, 1, 2, n);
    AddTriangleFacing(mesh, 0, 2, 3, n);
    mesh.twoSided = true;
    return mesh;
}

const MeshData& Finished(MeshData&& mesh) {
    static std::vector<std::unique_ptr<MeshData>> kept;
    mesh.ComputeBounds();
    kept.push_back(std::make_unique<MeshData>(std::move(mesh)));
    return *kept.back();
}

}  // namespace

void MeshData::ComputeBounds() {
    boundsMin = boundsMax = positions.empty() ? Vector3() : positions.front();
    for (const Vector3& p : positions) {
        boundsMin = Vector3::Min(boundsMin, p);
        boundsMax = Vector3::Max(boundsMax, p);
    }
}

const MeshData* PrimitiveMesh(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const MeshData& cube = Finished(MakeCube());
    static const MeshData& sphere = Finished(MakeSphere());
    static const MeshData& capsule = Finished(MakeCapsule());
    static const MeshData& cylinder = Finished(MakeCylinder());
    static const MeshData& plane = Finished(MakePlane());
    static const MeshData& quad = Finished(MakeQuad());
    if (key == "cube") return &cube;
    if (key == "sphere") return &sphere;
    if (key == "capsule") return &capsule;
    if (key == "cylinder") return &cylinder;
    if (key == "plane") return &plane;
    if (key == "quad") return &quad;
    return nullptr;
}

void BuildFlatMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, MeshData& out) {
    out.positions.clear();
    out.normals.clear();
    out.triangles.clear();
    out.colors.clear();
    out.twoSided = true;
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vector3 pa = vertices[static_cast<std::size_t>(a)], pb = vertices[static_cast<std::size_t>(b)],
                      pc = vertices[static_cast<std::size_t>(c)];
        const Vector3 n = Vector3::Cross(pb - pa, pc - pa).Normalized();
        const int first = static_cast<int>(out.positions.size());
        for (const Vector3& p : {pa, pb, pc}) {
            out.positions.push_back(p);
            out.normals.push_back(n);
        }
        out.triangles.insert(out.triangles.end(), {first, first + 1, first + 2});
    }
    out.ComputeBounds();
}

}  // namespace platform::detail
