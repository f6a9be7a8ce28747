#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

void LayoutBranch(SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        rect->Apply();
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) {
            group->Arrange();
        }
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const auto child = object.Children()[i];
        if (!child->IsDestroyed()) {
            LayoutBranch(*child);
        }
    }
}

class Batcher {
public:
    explicit Batcher(IRenderer& renderer) : _renderer(renderer) {}
    ~Batcher() { Flush(); }
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    void Add(const Texture* texture, const UiVertex (&corners)[4]) {
        if (texture != _texture) {
            Flush();
            _texture = texture;
        }
        _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    }
    void Flush() {
        if (!_vertices.empty()) {
            _renderer.DrawUi(_texture, _vertices);
            _vertices.clear();
        }
    }

private:
    IRenderer& _renderer;
    const Texture* _texture = nullptr;
    std::vector<UiVertex> _vertices;
};

struct DrawContext {
    Batcher& Batch;
    const Engine::Camera* Camera;
    std::vector<UiQuad> Scratch;
};

void DrawBranch(SceneObject& object, float alpha, DrawContext& context) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        alpha *= group->Alpha();
    }
    if (alpha <= 0.0f) {
        return;
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) {
            continue;
        }
        context.Scratch.clear();
        graphic->Populate(context.Scratch);
        const glm::mat4& world = object.GetTransform()->LocalToWorldMatrix();
        for (const UiQuad& quad : context.Scratch) {
            UiVertex corners[4];
            bool visible = true;
            for (size_t i = 0; i < 4; ++i) {
                const glm::vec3 point = glm::vec3(world * glm::vec4(quad.Corners[i], 0.0f, 1.0f));
                if (context.Camera != nullptr) {
                    const glm::vec3 screen = context.Camera->WorldToScreenPoint(point);
                    visible = visible && screen.z > context.Camera->NearClip();
                    corners[i].Position = glm::vec2(screen);
                } else {
                    corners[i].Position = glm::vec2(point);
                }
                corners[i].Uv = quad.Uvs[i];
                corners[i].Color = quad.Color.WithAlpha(quad.Color.a * alpha);
            }
            if (visible) {
                context.Batch.Add(quad.Texture, corners);
            }
        }
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const auto child = object.Children()[i];
        if (!child->IsDestroyed()) {
            DrawBranch(*child, alpha, context);
        }
    }
}

}  // namespace

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        canvas->FitToScreen();
        LayoutBranch(*canvas->Owner());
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
        DrawContext context{batch, camera, {}};
        DrawBranch(*canvas->Owner(), 1.0f, context);
    }
}

void UiSystem::InstallDrawPass() {
    static const int pass = RenderSystem::AddPass([](IRenderer& renderer) { Draw(renderer); });
    (void)pass;
}

}  // namespace Engine
