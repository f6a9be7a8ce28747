#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

// One part of a composed mesh: a primitive (or an earlier composition) placed and tinted.
struct MeshPart {
    std::string Mesh;
    glm::vec3 Position{0.0f};
    glm::vec3 EulerDegrees{0.0f};
    glm::vec3 Scale{1.0f};
    Color Tint;
};

// Procedural meshes by the names templates use. Primitives, centred on the origin:
//   "Box" (1 x 1 x 1), "Sphere" (diameter 1), "Cylinder" (diameter 1, height 2), "Cone" (diameter 1,
//   height 1), "Capsule" (diameter 1, height 2), "Plane" (10 x 10 on XZ, facing up), "Quad" (1 x 1 on XY).
// Compositions built in, standing on the origin: "Tree", "PineTree", "Rock", "Coin". More are added with
// Compose.
class MeshLibrary {
public:
    // The mesh, or null (with a warning, once per name) for an unknown name.
    static std::shared_ptr<const Mesh> Get(std::string_view name);
    static bool Has(std::string_view name);
    // Builds and registers a composition of earlier meshes under the name (replacing one of that name).
    static std::shared_ptr<const Mesh> Compose(std::string name, const std::vector<MeshPart>& parts);

    static std::shared_ptr<Mesh> MakeBox();
    static std::shared_ptr<Mesh> MakeSphere(int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> MakeCylinder(int segments = 16);
    static std::shared_ptr<Mesh> MakeCone(int segments = 16);
    static std::shared_ptr<Mesh> MakeCapsule(int segments = 16, int rings = 8);
    static std::shared_ptr<Mesh> MakePlane();
    static std::shared_ptr<Mesh> MakeQuad();

    // Back to the built-in meshes only; for tests.
    static void Reset();
};

}  // namespace Engine
