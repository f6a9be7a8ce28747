/*
 * Collects vertices and triangles into one mesh, merges placed copies of other meshes into it and
 * measures its box. A mesh built by name takes the next id from a counter shared by the whole
 * process, and Append raises the version.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <limits>

namespace Engine {
namespace {

uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(NextMeshId()) {}

void Mesh::Append(const Mesh& part, const glm::mat4& placement, const Color& tint) {
    const auto base = static_cast<uint32_t>(_vertices.size());
    // Under uneven scale the plain matrix would tilt normals off the surface; the inverse
    // transpose keeps them upright. The placement must be invertible, so no axis may have scale 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const MeshVertex& vertex : part._vertices) {
        MeshVertex placed = vertex;
        placed.Position = glm::vec3(placement * glm::vec4(vertex.Position, 1.0f));
        placed.Normal = glm::normalize(normalMatrix * vertex.Normal);
        placed.Tint = vertex.Tint * tint;
        _vertices.push_back(placed);
    }
    for (uint32_t index : part._indices) {
        // With 24 vertices already here, the part's index 3 becomes 27.
        _indices.push_back(base + index);
    }
    ++_version;
}

glm::vec3 Mesh::BoundsMin() const {
    glm::vec3 result(std::numeric_limits<float>::max());
    for (const MeshVertex& vertex : _vertices) {
        result = glm::min(result, vertex.Position);
    }
    return _vertices.empty() ? glm::vec3(0.0f) : result;
}

glm::vec3 Mesh::BoundsMax() const {
    glm::vec3 result(std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : _vertices) {
        result = glm::max(result, vertex.Position);
    }
    return _vertices.empty() ? glm::vec3(0.0f) : result;
}

}  // namespace Engine
