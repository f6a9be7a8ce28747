/*
 * Builds meshes from formulas and keeps them in one table by name. Quads and rings are the
 * building blocks: helpers append their vertices and join them into triangles, and the Make
 * functions combine them into primitives. Build copies placed parts from the table into a
 * composition and registers it, so a part must be in the table before anything that uses it. The
 * table fills with the built-in meshes on first use, and the engine's reset phase brings it back
 * to that state.
 */
#include "engine/render/MeshLibrary.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

constexpr float PI = glm::pi<float>();

struct Library {
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> Meshes;
    // Names that Get has already warned about.
    std::set<std::string, std::less<>> Missing;
};

// The corners must follow the edge round, as the triangles are a-b-c and a-c-d. Each quad has four
// vertices of its own, so neighbouring faces keep separate flat normals.
void AddQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const auto base = static_cast<uint32_t>(mesh.Vertices().size());
    for (const glm::vec3& p : {a, b, c, d}) {
        mesh.Vertices().push_back({p, normal, Color::White()});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.Indices().push_back(base + i);
    }
}

// A ring of (segments + 1) vertices at height y and radius r, with normals given per angle.
void AddRing(Mesh& mesh, int segments, float y, float r, auto normalAt) {
    // Runs up to and including segments, so the last vertex falls on the first one's place: 16
    // segments give 17 vertices, and StitchRings needs no wrap-around. Segments must be at least
    // 1, as the angle is divided by it.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 position(std::cos(angle) * r, y, std::sin(angle) * r);
        mesh.Vertices().push_back({position, normalAt(angle), Color::White()});
    }
}

// Joins two consecutive rings that start at the given vertex indices.
void StitchRings(Mesh& mesh, uint32_t lower, uint32_t upper, int segments) {
    // Both rings need segments + 1 vertices. With lower 0, upper 17 and i 0, the triangles are
    // 0-1-18 and 0-18-17.
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = lower + i;
        const uint32_t b = lower + i + 1;
        const uint32_t c = upper + i + 1;
        const uint32_t d = upper + i;
        for (uint32_t index : {a, b, c, a, c, d}) {
            mesh.Indices().push_back(index);
        }
    }
}

// A flat cap, made as a fan around a centre vertex. It lays its own ring instead of using the
// side's, because the side's vertices carry outward normals and would shade the cap as if it were
// round.
void AddDisc(Mesh& mesh, int segments, float y, float r, float normalY) {
    const auto centre = static_cast<uint32_t>(mesh.Vertices().size());
    mesh.Vertices().push_back({{0.0f, y, 0.0f}, {0.0f, normalY, 0.0f}, Color::White()});
    AddRing(mesh, segments, y, r, [&](float) { return glm::vec3(0.0f, normalY, 0.0f); });
    for (int i = 0; i < segments; ++i) {
        // In a cylinder of 16 segments the side takes vertices 0 to 33, so the top's centre is 34
        // and its first triangle 34-35-36.
        for (uint32_t index : {centre, centre + 1 + i, centre + 2 + i}) {
            mesh.Indices().push_back(static_cast<uint32_t>(index));
        }
    }
}

// A sphere band from latitude `from` to `to` (radians, -pi/2 at the bottom), centred at height centreY.
void AddSphereBand(Mesh& mesh, int segments, int rings, float radius, float centreY, float from, float to) {
    uint32_t previous = 0;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = from + (to - from) * static_cast<float>(ring) / static_cast<float>(rings);
        const auto start = static_cast<uint32_t>(mesh.Vertices().size());
        // Taken on the unit sphere, so that y and r serve directly as a normal of length 1; only
        // the position is scaled by the radius.
        const float y = std::sin(latitude);
        const float r = std::cos(latitude);
        AddRing(mesh, segments, centreY + y * radius, r * radius,
                [&](float angle) { return glm::vec3(std::cos(angle) * r, y, std::sin(angle) * r); });
        // The first ring has nothing below it to join.
        if (ring > 0) {
            StitchRings(mesh, previous, start, segments);
        }
        previous = start;
    }
}

// The matrix works on a vertex from right to left: scale first, then rotation, then translation.
// Scale therefore acts along the part's own axes, before it is turned.
glm::mat4 Placement(const MeshPart& part) {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), part.Position);
    matrix *= glm::mat4_cast(QuaternionFromEuler(part.EulerDegrees));
    return glm::scale(matrix, part.Scale);
}

std::shared_ptr<const Mesh> Build(std::string name, const std::vector<MeshPart>& parts, Library& library);

void AddBuiltIns(Library& library) {
    library.Meshes["Box"] = MeshLibrary::MakeBox();
    // Two names for one mesh object, not two copies.
    library.Meshes["Cube"] = library.Meshes["Box"];
    library.Meshes["Sphere"] = MeshLibrary::MakeSphere();
    library.Meshes["Cylinder"] = MeshLibrary::MakeCylinder();
    library.Meshes["Cone"] = MeshLibrary::MakeCone();
    library.Meshes["Capsule"] = MeshLibrary::MakeCapsule();
    library.Meshes["Plane"] = MeshLibrary::MakePlane();
    library.Meshes["Quad"] = MeshLibrary::MakeQuad();

    const Color bark = Color::FromHex(0x8B5A2B);
    const Color leaves = Color::FromHex(0x4CAF50);
    const Color pine = Color::FromHex(0x2E7D32);
    // The trunk's cylinder is 2 high, so scale 0.6 makes it 1.2, and its centre at 0.6 puts the
    // foot at y = 0. The large crown spans 1.05 to 2.45 and so overlaps the trunk's top.
    Build("Tree",
          {{"Cylinder", {0, 0.6f, 0}, {0, 0, 0}, {0.28f, 0.6f, 0.28f}, bark},
           {"Sphere", {0, 1.75f, 0}, {0, 0, 0}, {1.5f, 1.4f, 1.5f}, leaves},
           {"Sphere", {0.35f, 1.45f, 0.2f}, {0, 0, 0}, {0.9f, 0.8f, 0.9f}, leaves}},
          library);
    Build("PineTree",
          {{"Cylinder", {0, 0.4f, 0}, {0, 0, 0}, {0.25f, 0.4f, 0.25f}, bark},
           {"Cone", {0, 1.2f, 0}, {0, 0, 0}, {1.5f, 1.2f, 1.5f}, pine},
           {"Cone", {0, 1.9f, 0}, {0, 0, 0}, {1.1f, 1.0f, 1.1f}, pine}},
          library);
    Build("Rock",
          {{"Sphere", {0, 0.3f, 0}, {0, 20, 0}, {1.2f, 0.7f, 1.0f}, Color::White()},
           {"Sphere", {0.35f, 0.2f, 0.25f}, {0, 0, 0}, {0.6f, 0.45f, 0.6f}, Color::White()}},
          library);
    // Scale 0.04 makes the cylinder 0.08 thick, and the 90 degree turn about X stands it on its
    // edge; it spans y 0.25 to 0.75.
    Build("Coin", {{"Cylinder", {0, 0.5f, 0}, {90, 0, 0}, {0.5f, 0.04f, 0.5f}, Color::White()}}, library);
}

Library& State() {
    static Library library = [] {
        Library fresh;
        // The unfinished library is passed down by reference, because calling State() from here
        // would enter the static's initialisation a second time, which C++ does not allow.
        AddBuiltIns(fresh);
        return fresh;
    }();
    return library;
}

// Vertices are copied from the parts, so replacing a part's mesh later does not change this one.
// An unknown part is skipped with a warning and the rest is still registered, even if that leaves
// an empty mesh.
std::shared_ptr<const Mesh> Build(std::string name, const std::vector<MeshPart>& parts, Library& library) {
    auto mesh = std::make_shared<Mesh>(name);
    for (const MeshPart& part : parts) {
        const auto it = library.Meshes.find(part.Mesh);
        if (it == library.Meshes.end()) {
            Log::Warning("Mesh {0}: no part mesh named {1}", name, part.Mesh);
            continue;
        }
        mesh->Append(*it->second, Placement(part), part.Tint);
    }
    // Registered after the loop, so a part that bears this same name means the earlier mesh.
    // Holders of a replaced mesh keep it through their own pointers.
    library.Meshes[std::move(name)] = mesh;
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view name) {
    Library& library = State();
    if (const auto it = library.Meshes.find(name); it != library.Meshes.end()) {
        return it->second;
    }
    // The insert succeeds only for a name not yet in the set, which limits the warning to the
    // first miss.
    if (library.Missing.insert(std::string(name)).second) {
        Log::Warning("No mesh named {0}", std::string(name));
    }
    return nullptr;
}

// Unlike Get, this neither warns nor records a miss.
bool MeshLibrary::Has(std::string_view name) {
    return State().Meshes.contains(name);
}

std::shared_ptr<const Mesh> MeshLibrary::Compose(std::string name, const std::vector<MeshPart>& parts) {
    // Has to come before the name is moved into Build.
    State().Missing.erase(name);
    return Build(std::move(name), parts, State());
}

// Fills a new library aside and then moves it over the old one. The warned names go too, so an
// unknown name warns again; meshes still held elsewhere stay alive.
void MeshLibrary::Reset() {
    Library fresh;
    AddBuiltIns(fresh);
    State() = std::move(fresh);
}

// Six separate quads give 24 vertices and 36 indices.
std::shared_ptr<Mesh> MeshLibrary::MakeBox() {
    auto mesh = std::make_shared<Mesh>("Box");
    const float h = 0.5f;
    AddQuad(*mesh, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});
    AddQuad(*mesh, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
    AddQuad(*mesh, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});
    AddQuad(*mesh, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
    AddQuad(*mesh, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});
    AddQuad(*mesh, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
    return mesh;
}

// One band from pole to pole: the default 16 segments and 10 rings give 11 rings of 17 vertices,
// 187 in all.
std::shared_ptr<Mesh> MeshLibrary::MakeSphere(int segments, int rings) {
    auto mesh = std::make_shared<Mesh>("Sphere");
    AddSphereBand(*mesh, segments, rings, 0.5f, 0.0f, -PI / 2.0f, PI / 2.0f);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::MakeCylinder(int segments) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    const auto lower = static_cast<uint32_t>(mesh->Vertices().size());
    auto side = [](float angle) { return glm::vec3(std::cos(angle), 0.0f, std::sin(angle)); };
    AddRing(*mesh, segments, -1.0f, 0.5f, side);
    const auto upper = static_cast<uint32_t>(mesh->Vertices().size());
    AddRing(*mesh, segments, 1.0f, 0.5f, side);
    StitchRings(*mesh, lower, upper, segments);
    AddDisc(*mesh, segments, 1.0f, 0.5f, 1.0f);
    AddDisc(*mesh, segments, -1.0f, 0.5f, -1.0f);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::MakeCone(int segments) {
    auto mesh = std::make_shared<Mesh>("Cone");
    // The side's normals lean up by the slope: radius 0.5 over height 1.
    const float slope = 0.5f;
    auto side = [slope](float angle) {
        return glm::normalize(glm::vec3(std::cos(angle), slope, std::sin(angle)));
    };
    const auto lower = static_cast<uint32_t>(mesh->Vertices().size());
    AddRing(*mesh, segments, -0.5f, 0.5f, side);
    const auto tip = static_cast<uint32_t>(mesh->Vertices().size());
    // The tip is a ring of radius 0, not a single vertex, so that each angle keeps its own normal
    // there. One of the two triangles in each stitched step has no area as a result.
    AddRing(*mesh, segments, 0.5f, 0.0f, side);
    StitchRings(*mesh, lower, tip, segments);
    AddDisc(*mesh, segments, -0.5f, 0.5f, -1.0f);
    return mesh;
}

// The half spheres are centred at -0.5 and 0.5 with radius 0.5, which makes the total height 2;
// rings counts for each half. Where they meet the side both have horizontal normals, so no seam
// shows in the shading.
std::shared_ptr<Mesh> MeshLibrary::MakeCapsule(int segments, int rings) {
    auto mesh = std::make_shared<Mesh>("Capsule");
    AddSphereBand(*mesh, segments, rings, 0.5f, -0.5f, -PI / 2.0f, 0.0f);
    const auto lower = static_cast<uint32_t>(mesh->Vertices().size());
    auto side = [](float angle) { return glm::vec3(std::cos(angle), 0.0f, std::sin(angle)); };
    AddRing(*mesh, segments, -0.5f, 0.5f, side);
    const auto upper = static_cast<uint32_t>(mesh->Vertices().size());
    AddRing(*mesh, segments, 0.5f, 0.5f, side);
    StitchRings(*mesh, lower, upper, segments);
    AddSphereBand(*mesh, segments, rings, 0.5f, 0.5f, 0.0f, PI / 2.0f);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::MakePlane() {
    auto mesh = std::make_shared<Mesh>("Plane");
    const float h = 5.0f;
    AddQuad(*mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::MakeQuad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    const float h = 0.5f;
    AddQuad(*mesh, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, -1});
    return mesh;
}

namespace {
// Meshes registered by a run go; the built-in shapes come back.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { MeshLibrary::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
