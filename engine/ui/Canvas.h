#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/MathJson.h"
#include "engine/core/Ref.h"
#include "engine/core/RefJson.h"
#include "engine/render/Camera.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
FRONTIER_ENUM(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {RenderMode::WorldSpace, "WorldSpace"})

// The root of a UI tree. A screen overlay canvas covers the screen and draws on top of everything; a camera
// canvas covers the screen at a distance in front of its camera; a world space canvas is placed in the
// world like any object (health bars, markers) and seen through its camera (the main camera when unset).
// The UI is drawn after the scene: world space canvases first, then camera ones, then overlays, each group
// by sorting order.
//
// Scale factor: with a reference resolution, the canvas is scaled so that the reference resolution fits
// the screen, matching width (match 0), height (match 1) or between them, as a phone layout expects; without
// one, the scale factor set on the canvas is used (1: one canvas unit per pixel).
class Canvas : public Behaviour {
public:
    // Enabled root canvases, in draw order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Raised whenever a canvas is enabled or disabled (activation and destruction included).
    static uint64_t RegistryStamp();

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera for camera and world space canvases; for world space, the main camera when unset.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera) { _camera = camera; }
    // The camera through which events on this canvas are seen: null for screen overlays.
    Camera* EventCamera() const;
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    bool DepthTested() const { return _depthTested && _renderMode == RenderMode::WorldSpace; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    // Pixels per canvas unit on screen.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    bool IsRootCanvas() const;
    RectTransform* GetRectTransform() const;
    // Sizes and places a screen canvas's own rectangle to cover the screen (run by the layout pass).
    void FitToScreen();

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(Canvas, _renderMode),         FRONTIER_FIELD(Canvas, _planeDistance),
            FRONTIER_FIELD(Canvas, _sortingOrder),       FRONTIER_FIELD(Canvas, _referenceResolution),
            FRONTIER_FIELD(Canvas, _matchWidthOrHeight), FRONTIER_FIELD(Canvas, _scaleFactor),
            FRONTIER_FIELD(Canvas, _depthTested),        Engine::Field("_worldCamera", &Canvas::_camera)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    glm::vec2 _referenceResolution{0.0f};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
    // A world-space canvas drawn behind what stands in front of it (a label on the ground), instead of over
    // the whole scene.
    bool _depthTested = false;
};

}  // namespace Engine
