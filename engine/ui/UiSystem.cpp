#include "engine/ui/UiSystem.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiWalk.h"

namespace Engine {
namespace {

// appliedParent: the parent's rectangle, applied earlier in this pass (null for the canvas's own object,
// whose parents the pass does not lay out).
void LayoutBranch(SceneObject& object, const RectTransform* appliedParent) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // One look at each component finds the first rectangle and the first layout group; the groups are
    // arranged after the rectangle is applied, whatever their order in the list.
    using Parts = UiComponents::Parts<RectTransform, LayoutGroup>;
    const auto& components = object.Components();
    const Component* transform = object.GetTransform();
    RectTransform* rect = nullptr;
    size_t firstGroup = components.size();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component == transform || component->IsDestroyed()) {
            continue;
        }
        const Parts parts(component);
        if (rect == nullptr) {
            rect = parts.As<RectTransform>();
        }
        if (firstGroup == components.size() && parts.As<LayoutGroup>() != nullptr) {
            firstGroup = i;
        }
    }
    if (rect != nullptr) {
        rect->ApplyBelow(appliedParent);
    }
    for (size_t i = firstGroup; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) {
            continue;
        }
        if (LayoutGroup* group = Parts(component).As<LayoutGroup>(); group != nullptr && group->Enabled()) {
            group->Arrange();
        }
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        // No reference is taken: an object destroyed during the walk is kept alive by the scene until the
        // frame ends, and the walks run within a frame.
        SceneObject* child = object.Children()[i].get();
        if (!child->IsDestroyed()) {
            LayoutBranch(*child, rect);
        }
    }
}

class Batcher {
public:
    explicit Batcher(IRenderer& renderer) : _renderer(renderer) {}
    ~Batcher() { Flush(); }
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    void Add(const Texture* texture, bool depthTested, const UiVertex (&corners)[4]) {
        if (texture != _texture || depthTested != _depthTested) {
            Flush();
            _texture = texture;
            _depthTested = depthTested;
        }
        _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    }
    void Flush() {
        if (!_vertices.empty()) {
            _renderer.DrawUi(_texture, _vertices, _depthTested);
            _vertices.clear();
        }
    }

private:
    IRenderer& _renderer;
    const Texture* _texture = nullptr;
    bool _depthTested = false;
    std::vector<UiVertex> _vertices;
};

struct DrawContext {
    Batcher& Batch;
    const Engine::Camera* Camera;
    bool DepthTested = false;
    // The camera's matrix, computed once per canvas rather than for every corner.
    glm::mat4 ViewProjection{1.0f};
    std::vector<UiQuad> Scratch;
};

// The screen position (pixels), depth and visibility of a world point seen by the canvas's camera.
struct Projected {
    glm::vec2 Position{0.0f};
    float Depth = 0.0f;
    bool InFront = false;
};

Projected Project(const DrawContext& context, const glm::vec3& point) {
    const glm::vec4 clip = context.ViewProjection * glm::vec4(point, 1.0f);
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    Projected result;
    result.Position = {(clip.x / w + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
                       (clip.y / w + 1.0f) * 0.5f * static_cast<float>(Screen::Height())};
    result.Depth = clip.z / w;
    // The cameras are left-handed perspective ones: w is the distance along the view.
    result.InFront = clip.w > context.Camera->NearClip();
    return result;
}

// world * (corner, 0, 1) as the general product adds it up, without the products by 0 and 1: the same
// sums in the same order, so the same result for every finite matrix.
glm::vec3 CornerToWorld(const glm::mat4& world, const glm::vec2& corner) {
    return glm::vec3((world[0] * corner.x + world[1] * corner.y) + world[3]);
}

void DrawGraphic(const SceneObject& object, const Graphic& graphic, float alpha, DrawContext& context) {
    if (!graphic.Enabled()) {
        return;
    }
    const glm::mat4& world = object.GetTransform()->LocalToWorldMatrix();
    for (const UiQuad& quad : graphic.Quads(context.Scratch)) {
        UiVertex corners[4];
        bool visible = true;
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec3 point = CornerToWorld(world, quad.Corners[i]);
            if (context.Camera != nullptr) {
                const Projected projected = Project(context, point);
                visible = visible && projected.InFront;
                corners[i].Position = projected.Position;
                corners[i].Depth = projected.Depth;
            } else {
                corners[i].Position = glm::vec2(point);
            }
            corners[i].Uv = quad.Uvs[i];
            corners[i].Color = quad.Color.WithAlpha(quad.Color.a * alpha);
        }
        if (visible) {
            context.Batch.Add(quad.Texture, context.DepthTested, corners);
        }
    }
}

void DrawBranch(SceneObject& object, float alpha, DrawContext& context) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const bool shown = VisitGroupsThenGraphics(
        object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); }, [&] { return alpha > 0.0f; },
        [&](const Graphic& graphic) { DrawGraphic(object, graphic, alpha, context); });
    if (!shown) {
        return;
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        // No reference is taken: an object destroyed during the walk is kept alive by the scene until the
        // frame ends, and the walks run within a frame.
        SceneObject* child = object.Children()[i].get();
        if (!child->IsDestroyed()) {
            DrawBranch(*child, alpha, context);
        }
    }
}

}  // namespace

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        canvas->FitToScreen();
        LayoutBranch(*canvas->Owner(), nullptr);
    }
}

void UiSystem::Draw(IRenderer& renderer) {
    UpdateLayout();
    Batcher batch(renderer);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        const Camera* camera = canvas->EventCamera();
        if (canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay && camera == nullptr &&
            canvas->GetRenderMode() == RenderMode::WorldSpace) {
            continue;
        }
        DrawContext context{batch,
                            camera,
                            canvas->DepthTested() && camera != nullptr,
                            camera != nullptr ? camera->ViewProjection() : glm::mat4(1.0f),
                            {}};
        DrawBranch(*canvas->Owner(), 1.0f, context);
    }
}

void UiSystem::InstallDrawPass() {
    static const int pass = RenderSystem::AddPass([](IRenderer& renderer) { Draw(renderer); });
    (void)pass;
}

}  // namespace Engine
