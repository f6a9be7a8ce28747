#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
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

// The vertices waiting for the renderer, kept from one draw to the next so that the buffer is not grown
// again every frame. One draw runs at a time.
std::vector<UiVertex>& PendingVertices() {
    static std::vector<UiVertex> vertices;
    return vertices;
}

class Batcher {
public:
    explicit Batcher(IRenderer& renderer) : _renderer(renderer), _vertices(PendingVertices()) {}
    ~Batcher() { Flush(); }
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // quads: four vertices for each quad, all of the texture.
    void Add(const Texture* texture, bool depthTested, std::span<const UiVertex> quads) {
        if (texture != _texture || depthTested != _depthTested) {
            Flush();
            _texture = texture;
            _depthTested = depthTested;
        }
        // The buffer only grows, and the vertices past the pending ones wait to be written over: a vertex
        // has default values, so a buffer grown for every run would set each vertex before copying it.
        if (_vertices.size() < _count + quads.size()) {
            _vertices.resize(_count + quads.size());
        }
        std::copy(quads.begin(), quads.end(), _vertices.begin() + static_cast<std::ptrdiff_t>(_count));
        _count += quads.size();
    }
    void Flush() {
        if (_count > 0) {
            _renderer.DrawUi(_texture, std::span<const UiVertex>(_vertices.data(), _count), _depthTested);
            _count = 0;
        }
    }

private:
    IRenderer& _renderer;
    const Texture* _texture = nullptr;
    bool _depthTested = false;
    std::vector<UiVertex>& _vertices;
    size_t _count = 0;  // the vertices pending at the front of _vertices
};

struct DrawContext {
    Batcher& Batch;
    Graphic::DrawView View;
    bool DepthTested = false;
    std::vector<UiQuad> Scratch;
};

// The screen position (pixels), depth and visibility of a world point seen through the view's camera.
struct Projected {
    glm::vec2 Position{0.0f};
    float Depth = 0.0f;
    bool InFront = false;
};

Projected Project(const Graphic::DrawView& view, const glm::vec3& point) {
    const glm::vec4 clip = view.ViewProjection * glm::vec4(point, 1.0f);
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    Projected result;
    result.Position = {(clip.x / w + 1.0f) * 0.5f * static_cast<float>(view.ScreenWidth),
                       (clip.y / w + 1.0f) * 0.5f * static_cast<float>(view.ScreenHeight)};
    result.Depth = clip.z / w;
    // The cameras are left-handed perspective ones: w is the distance along the view.
    result.InFront = clip.w > view.NearClip;
    return result;
}

// world * (corner, 0, 1) as the general product adds it up, without the products by 0 and 1: the same
// sums in the same order, so the same result for every finite matrix.
glm::vec3 CornerToWorld(const glm::mat4& world, const glm::vec2& corner) {
    return glm::vec3((world[0] * corner.x + world[1] * corner.y) + world[3]);
}

// Bit for bit, so that kept vertices are used only where working them out again would give the same bits
// (0 and -0, or two NaNs, are not taken for one another).
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameQuads(std::span<const UiQuad> a, const std::vector<UiQuad>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i].Corners, b[i].Corners) || !SameBits(a[i].Uvs, b[i].Uvs) ||
            !SameBits(a[i].Color, b[i].Color) || a[i].Texture != b[i].Texture) {
            return false;
        }
    }
    return true;
}

bool SameView(const Graphic::DrawView& a, const Graphic::DrawView& b) {
    if (a.Projected != b.Projected) {
        return false;
    }
    // Without a camera the vertices depend on none of the rest.
    return !a.Projected ||
           (SameBits(a.ViewProjection, b.ViewProjection) && SameBits(a.NearClip, b.NearClip) &&
            a.ScreenWidth == b.ScreenWidth && a.ScreenHeight == b.ScreenHeight);
}

// The quads are the same ones when the element names them by the version they were drawn with, or, for
// quads without a version, when they compare equal to those drawn.
bool SameQuadsAsDrawn(const Graphic::DrawnVertices& drawn, std::span<const UiQuad> quads, uint64_t version) {
    if (version != 0) {
        return version == drawn.QuadsVersion;
    }
    return drawn.QuadsVersion == 0 && SameQuads(quads, drawn.Quads);
}

bool DrawnHolds(const Graphic::DrawnVertices& drawn, std::span<const UiQuad> quads, uint64_t version,
                const glm::mat4& world, float alpha, const Graphic::DrawView& view) {
    return drawn.Valid && SameBits(drawn.Alpha, alpha) && SameBits(drawn.World, world) &&
           SameView(drawn.View, view) && SameQuadsAsDrawn(drawn, quads, version);
}

// The screen vertices of the quads placed by world, seen through the view, at the canvas groups' alpha;
// quads with a corner behind the camera are left out.
void MakeVertices(std::span<const UiQuad> quads, uint64_t version, const glm::mat4& world, float alpha,
                  const Graphic::DrawView& view, Graphic::DrawnVertices& drawn) {
    drawn.Valid = true;
    drawn.QuadsVersion = version;
    if (version == 0) {
        drawn.Quads.assign(quads.begin(), quads.end());
    } else {
        drawn.Quads.clear();
    }
    drawn.World = world;
    drawn.Alpha = alpha;
    drawn.View = view;
    drawn.Vertices.clear();
    drawn.Textures.clear();
    for (const UiQuad& quad : quads) {
        UiVertex corners[4];
        bool visible = true;
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec3 point = CornerToWorld(world, quad.Corners[i]);
            if (view.Projected) {
                const Projected projected = Project(view, point);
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
            drawn.Vertices.insert(drawn.Vertices.end(), std::begin(corners), std::end(corners));
            drawn.Textures.push_back(quad.Texture);
        }
    }
}

void DrawGraphic(const SceneObject& object, const Graphic& graphic, float alpha, DrawContext& context) {
    if (!graphic.Enabled()) {
        return;
    }
    // Most of the UI stands still from frame to frame: its vertices are made again only when something
    // they are made from changed.
    const glm::mat4& world = object.GetTransform()->LocalToWorldMatrix();
    const std::span<const UiQuad> quads = graphic.Quads(context.Scratch);
    const uint64_t version = graphic.QuadsVersion();
    Graphic::DrawnVertices& drawn = graphic.Drawn();
    if (!DrawnHolds(drawn, quads, version, world, alpha, context.View)) {
        MakeVertices(quads, version, world, alpha, context.View, drawn);
    }
    // The quads go to the batch in runs of one texture.
    const std::span<const UiVertex> vertices(drawn.Vertices);
    const size_t count = drawn.Textures.size();
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && drawn.Textures[end] == drawn.Textures[first]) {
            ++end;
        }
        context.Batch.Add(drawn.Textures[first], context.DepthTested,
                          vertices.subspan(first * 4, (end - first) * 4));
        first = end;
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
        Graphic::DrawView view;
        if (camera != nullptr) {
            view = {true, camera->ViewProjection(), camera->NearClip(), Screen::Width(), Screen::Height()};
        }
        DrawContext context{batch, view, canvas->DepthTested() && camera != nullptr, {}};
        DrawBranch(*canvas->Owner(), 1.0f, context);
    }
}

void UiSystem::InstallDrawPass() {
    static const int pass = RenderSystem::AddPass([](IRenderer& renderer) { Draw(renderer); });
    (void)pass;
}

}  // namespace Engine
