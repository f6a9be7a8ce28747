#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Raised whenever a canvas joins or leaves the registry.
uint64_t& RegistryVersion() {
    static uint64_t version = 0;
    return version;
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

// The enabled canvases that no enabled canvas above takes in, in registry order.
std::vector<Canvas*> FindRoots() {
    // A sorted list rather than a hash set: there are a few canvases.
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
    return roots;
}

// Draw order: the render mode's group first, then the sorting order.
std::pair<int, int> SortKeyOf(const Canvas& canvas) {
    return {ModeRank(canvas.GetRenderMode()), canvas.SortingOrder()};
}

// The root canvases found last and their draw order, kept between calls: the passes of every frame ask for
// them several times, and they change only when a canvas is enabled or disabled, an object is moved to
// another parent, or a root's render mode or sorting order changes (those fields are compared, as
// templates write them directly).
struct KeptRoots {
    bool Valid = false;
    uint64_t RegistryVersion = 0;
    uint64_t HierarchyStamp = 0;
    std::vector<Canvas*> InRegistryOrder;
    // Whether InDrawOrder was sorted from the current InRegistryOrder, and the keys it was sorted by.
    bool Sorted = false;
    std::vector<std::pair<int, int>> Keys;
    std::vector<Canvas*> InDrawOrder;
};

KeptRoots& Kept() {
    static KeptRoots kept;
    return kept;
}

bool SortKeysHold(const KeptRoots& kept) {
    if (!kept.Sorted) {
        return false;
    }
    for (size_t i = 0; i < kept.Keys.size(); ++i) {
        if (kept.Keys[i] != SortKeyOf(*kept.InRegistryOrder[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    KeptRoots& kept = Kept();
    if (!kept.Valid || kept.RegistryVersion != RegistryVersion() ||
        kept.HierarchyStamp != Transform::HierarchyStamp()) {
        kept.InRegistryOrder = FindRoots();
        kept.RegistryVersion = RegistryVersion();
        kept.HierarchyStamp = Transform::HierarchyStamp();
        kept.Valid = true;
        kept.Sorted = false;
    }
    if (!SortKeysHold(kept)) {
        kept.Keys.clear();
        for (const Canvas* canvas : kept.InRegistryOrder) {
            kept.Keys.push_back(SortKeyOf(*canvas));
        }
        kept.InDrawOrder = kept.InRegistryOrder;
        std::stable_sort(kept.InDrawOrder.begin(), kept.InDrawOrder.end(),
                         [](const Canvas* a, const Canvas* b) { return SortKeyOf(*a) < SortKeyOf(*b); });
        kept.Sorted = true;
    }
    return kept.InDrawOrder;
}

uint64_t Canvas::RegistryStamp() {
    return RegistryVersion();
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
    ++RegistryVersion();
}
void Canvas::OnDisable() {
    std::erase(Registry(), this);
    ++RegistryVersion();
}

bool Canvas::IsRootCanvas() const {
    const auto& enabled = Registry();
    return !UnderACanvas(*Owner(), [&](const SceneObject* parent) {
        return std::any_of(enabled.begin(), enabled.end(),
                           [parent](const Canvas* canvas) { return canvas->Owner() == parent; });
    });
}

RectTransform* Canvas::GetRectTransform() const {
    return UiComponents::First<RectTransform>(*Owner());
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
    // Most canvases are labels in the world, which the screen does not size: they are passed over
    // before their rectangle is looked for.
    if (_renderMode == RenderMode::WorldSpace) {
        return;
    }
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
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
