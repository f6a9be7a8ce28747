#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

int ModeRank(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace:
            return 0;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}

// Whether an enabled canvas on one of the object's parents takes it in. The enabled canvases are the
// registered ones, so no component lookup is needed on the way up.
template <class HasCanvas>
bool UnderACanvas(const SceneObject& object, HasCanvas&& hasCanvas) {
    for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (hasCanvas(parent)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    // A sorted list rather than a hash set: there are a few canvases, and this runs several times a frame.
    std::vector<const SceneObject*> owners;
    owners.reserve(Registry().size());
    for (const Canvas* canvas : Registry()) {
        owners.push_back(canvas->Owner());
    }
    std::sort(owners.begin(), owners.end());
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry()) {
        if (!UnderACanvas(*canvas->Owner(), [&](const SceneObject* parent) {
                return std::binary_search(owners.begin(), owners.end(), parent);
            })) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (ModeRank(a->_renderMode) != ModeRank(b->_renderMode)) {
            return ModeRank(a->_renderMode) < ModeRank(b->_renderMode);
        }
        return a->_sortingOrder < b->_sortingOrder;
    });
    return roots;
}

void Canvas::Awake() {
    if (Owner()->GetComponent<RectTransform>() == nullptr) {
        Owner()->AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    // A canvas means there is UI to point at: make sure the event system runs.
    EventSystem::Current();
    Registry().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

bool Canvas::IsRootCanvas() const {
    const auto& enabled = Registry();
    return !UnderACanvas(*Owner(), [&](const SceneObject* parent) {
        return std::any_of(enabled.begin(), enabled.end(),
                           [parent](const Canvas* canvas) { return canvas->Owner() == parent; });
    });
}

RectTransform* Canvas::GetRectTransform() const {
    return Owner()->GetComponent<RectTransform>();
}

Camera* Canvas::WorldCamera() const {
    if (Camera* camera = _camera.Get()) {
        return camera;
    }
    return _renderMode == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

Camera* Canvas::EventCamera() const {
    // A camera canvas without a camera behaves as an overlay.
    return _renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : WorldCamera();
}

float Canvas::ScaleFactor() const {
    if (_renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) {
        return _scaleFactor;
    }
    // Matching in log space keeps the blend symmetric: halfway between a doubled width and a halved height
    // is no change.
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || _renderMode == RenderMode::WorldSpace) {
        return;
    }
    const float scale = ScaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(screen / scale);
    Transform* transform = GetTransform();
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        transform->SetPositionAndRotation({screen * 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
        transform->SetLocalScale({scale, scale, 1.0f});
    } else {
        // At the plane distance, one screen pixel spans this many world units.
        const Transform* eye = camera->GetTransform();
        const float unitsPerPixel =
            2.0f * _planeDistance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f) / screen.y;
        transform->SetPositionAndRotation(eye->Position() + eye->Forward() * _planeDistance, eye->Rotation());
        transform->SetLocalScale(
            glm::vec3(scale * unitsPerPixel, scale * unitsPerPixel, scale * unitsPerPixel));
    }
    rect->Apply();
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Canvas)
