#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

struct MeshVertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    // Multiplied with the material's colour; compositions colour their parts this way.
    Color Tint;
};

// Triangles in model space (metres, Y-up). Both faces are drawn, so winding does not matter. Meshes are
// built by code (MeshLibrary) and shared between renderers.
class Mesh {
public:
    explicit Mesh(std::string name = {});

    const std::string& Name() const { return _name; }
    std::vector<MeshVertex>& Vertices() { return _vertices; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    std::vector<uint32_t>& Indices() { return _indices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    // Call after changing the vertices or indices, so the GL backend uploads them again.
    void MarkChanged() { ++_version; }

    // Appends another mesh placed by a model matrix, tinted.
    void Append(const Mesh& part, const glm::mat4& placement, const Color& tint = Color::White());
    // The smallest box around the vertices.
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }

private:
    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    uint64_t _id;
    uint64_t _version = 1;
};

}  // namespace Engine
