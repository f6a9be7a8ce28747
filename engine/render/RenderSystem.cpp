/*
 * Turns the scene into draw calls on an IRenderer. Render opens the frame, then for each camera
 * begins a scene from SetupFor and draws meshes, particles and trails in that order, and last runs
 * the overlay passes before closing the frame. The draw helpers walk the lists of enabled
 * components and skip those whose layer Sees rejects. The pass list and the pool of trail meshes
 * are static and outlive a frame.
 */
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
namespace {

SceneSetup SetupFor(const Camera& camera) {
    SceneSetup setup;
    setup.View = camera.ViewMatrix();
    setup.Projection = camera.ProjectionMatrix();
    setup.CameraPosition = camera.GetTransform()->Position();
    setup.Ambient = RenderSettings::AmbientLight();
    // Without a sun the light fields keep the defaults of SceneSetup.
    if (const Light* sun = RenderSettings::Sun()) {
        setup.LightDirection = glm::normalize(sun->GetTransform()->Forward());
        setup.LightColor = sun->GetColor() * sun->Intensity();
        setup.LightColor.a = 1.0f;
    }
    setup.Fog = RenderSettings::Fog();
    setup.FogColor = RenderSettings::FogColor();
    setup.FogStart = RenderSettings::FogStart();
    setup.FogEnd = RenderSettings::FogEnd();
    return setup;
}

bool Sees(const Camera& camera, const SceneObject& object) {
    const uint32_t layer = object.Layer();
    // Shifting a 32-bit mask by 32 or more is undefined, so the range test comes first. Layer 3 is
    // seen when bit 3 is set, as in a mask of 8.
    return layer < 32 && ((camera.CullingMask() >> layer) & 1u) != 0;
}

void DrawMeshes(const Camera& camera, IRenderer& renderer) {
    for (MeshRenderer* meshRenderer : MeshRenderer::AllEnabled()) {
        if (!Sees(camera, *meshRenderer->Owner())) {
            continue;
        }
        const Mesh* mesh = meshRenderer->GetMesh();
        if (mesh == nullptr) {
            continue;
        }
        const auto& material = meshRenderer->SharedMaterial();
        MeshDraw draw;
        draw.Mesh = mesh;
        draw.Model = meshRenderer->GetTransform()->LocalToWorldMatrix();
        draw.Color = material->GetColor();
        draw.Unlit = material->Unlit();
        renderer.DrawMesh(draw);
    }
}

void DrawParticles(const Camera& camera, IRenderer& renderer) {
    for (const ParticleSystem* system : ParticleSystem::AllEnabled()) {
        if (!Sees(camera, *system->Owner())) {
            continue;
        }
        // Looked up once per system; this pointer is held while the raw one below is in use.
        const auto mesh = MeshLibrary::Get(system->MeshName());
        if (!mesh) {
            continue;
        }
        for (const auto& particle : system->Particles()) {
            MeshDraw draw;
            draw.Mesh = mesh.get();
            // Scales the mesh first and then moves it. Positions are already in world space, so
            // the emitter's transform plays no part here.
            draw.Model = glm::scale(glm::translate(glm::mat4(1.0f), particle.Position),
                                    glm::vec3(system->SizeAt(particle)));
            draw.Color = system->ColorAt(particle);
            draw.Unlit = true;
            renderer.DrawMesh(draw);
        }
    }
}

struct OverlayPass {
    int Id;
    RenderSystem::Pass Draw;
};

struct PassList {
    std::vector<OverlayPass> Passes;
    int NextId = 1;
};

PassList& Passes() {
    static PassList passes;
    return passes;
}

// Ribbons are rebuilt every frame into reused meshes.
std::vector<std::shared_ptr<Mesh>>& TrailMeshes() {
    static std::vector<std::shared_ptr<Mesh>> meshes;
    return meshes;
}

// Writes two vertices per trail point, one on either side of the path, and two triangles per
// segment. The strip is turned towards eye, so it has to be rebuilt for each camera.
void BuildRibbon(const TrailRenderer& trail, const glm::vec3& eye, Mesh& mesh) {
    mesh.Vertices().clear();
    mesh.Indices().clear();
    const auto& points = trail.Points();
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3 p = points[i].Position;
        const glm::vec3 next = i + 1 < count ? points[i + 1].Position : p;
        const glm::vec3 previous = i > 0 ? points[i - 1].Position : p;
        glm::vec3 along = next - previous;
        if (glm::length(along) < 1e-6f) {
            along = glm::vec3(0, 0, 1);
        }
        glm::vec3 side = glm::cross(glm::normalize(along), eye - p);
        // The cross product vanishes when the eye looks straight along the path or sits on the
        // point, and normalising it would give NaN.
        side = glm::length(side) < 1e-6f ? glm::vec3(1, 0, 0) : glm::normalize(side);
        // t runs from 0 at the object (newest point) to 1 at the oldest.
        const float t = trail._time > 0.0f ? std::clamp(points[i].Age / trail._time, 0.0f, 1.0f) : 0.0f;
        // With widths 0.4 to 0, a _time of 2 and an age of 0.5, t is 0.25 and the width 0.3, so
        // the vertices lie 0.15 from the point.
        const float width = trail._startWidth + (trail._endWidth - trail._startWidth) * t;
        const Color color = Color::Lerp(trail._startColor, trail._endColor, t);
        mesh.Vertices().push_back({p - side * width * 0.5f, glm::vec3(0, 1, 0), color});
        mesh.Vertices().push_back({p + side * width * 0.5f, glm::vec3(0, 1, 0), color});
        if (i > 0) {
            // Joins the previous pair to this one: for i = 1 base is 0, giving triangles 0, 1, 3
            // and 0, 3, 2.
            const auto base = static_cast<uint32_t>(2 * (i - 1));
            for (uint32_t index : {base, base + 1, base + 3, base, base + 3, base + 2}) {
                mesh.Indices().push_back(index);
            }
        }
    }
    mesh.MarkChanged();
}

void DrawTrails(const Camera& camera, IRenderer& renderer) {
    auto& meshes = TrailMeshes();
    size_t used = 0;
    const glm::vec3 eye = camera.GetTransform()->Position();
    for (const TrailRenderer* trail : TrailRenderer::AllEnabled()) {
        if (!Sees(camera, *trail->Owner()) || trail->Points().size() < 2) {
            continue;
        }
        // The pool grows to the largest number of trails one camera has drawn and is reused from
        // the start for the next camera.
        if (used == meshes.size()) {
            meshes.push_back(std::make_shared<Mesh>("Trail"));
        }
        Mesh& mesh = *meshes[used++];
        BuildRibbon(*trail, eye, mesh);
        MeshDraw draw;
        draw.Mesh = &mesh;
        draw.Unlit = true;
        renderer.DrawMesh(draw);
    }
}

}  // namespace

void RenderSystem::Render(IRenderer& renderer) {
    const auto cameras = Camera::AllEnabled();
    // With no camera the frame is still cleared, to black, and the overlay passes still run.
    const Color clear = cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor();
    renderer.BeginFrame(Screen::Width(), Screen::Height(), clear);
    for (const Camera* camera : cameras) {
        renderer.BeginScene(SetupFor(*camera));
        DrawMeshes(*camera, renderer);
        DrawParticles(*camera, renderer);
        DrawTrails(*camera, renderer);
    }
    // A copy: a pass may add or remove passes.
    const auto passes = Passes().Passes;
    // A pass removed during this loop still runs this frame, and one added waits for the next.
    for (const OverlayPass& pass : passes) {
        pass.Draw(renderer);
    }
    renderer.EndFrame();
}

int RenderSystem::AddPass(Pass pass) {
    PassList& list = Passes();
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer pass.
    const int id = list.NextId++;
    list.Passes.push_back({id, std::move(pass)});
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(Passes().Passes, [id](const OverlayPass& pass) { return pass.Id == id; });
}

}  // namespace Engine
