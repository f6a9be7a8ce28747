#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/IRenderer.h"
#include "engine/ui/UiQuad.h"

namespace Engine {

class Canvas;
class RectTransform;

// Base of the UI elements that draw (images, rich text): a colour, whether the element catches the pointer
// (raycast target), and the quads it draws in its rectangle. A tint, separate from the colour, is what
// buttons change to show hover and press, so code that sets the colour and a button's tint do not fight.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above this element, or null.
    Canvas* GetCanvas() const;

    // Appends the element's quads in local space, coloured (colour x tint, before canvas group alpha).
    virtual void Populate(std::vector<UiQuad>& quads) const = 0;
    // The same quads for drawing them now: in scratch (cleared first), or in a list the element keeps,
    // which stands until the element is next drawn or changed.
    virtual std::span<const UiQuad> Quads(std::vector<UiQuad>& scratch) const;
    // After Quads: a figure that names what it gave. The same figure again means the same quads, so that
    // the draw pass need not compare them; 0 promises nothing (built afresh in scratch).
    virtual uint64_t QuadsVersion() const { return 0; }
    // Whether a local point inside the rectangle catches the pointer (a hook for shaped elements).
    virtual bool IsRaycastLocationValid(glm::vec2 /*localPoint*/) const { return true; }

    // How a canvas is seen: through a camera (its matrix and near plane, the screen size), or not at all
    // (screen overlays, whose world space is screen pixels).
    struct DrawView {
        bool Projected = false;
        glm::mat4 ViewProjection{1.0f};
        float NearClip = 0.0f;
        int ScreenWidth = 0;
        int ScreenHeight = 0;
    };
    // The screen vertices the draw pass made of the element's quads last time, with everything they were
    // made from: the pass's own record (see UiSystem::Draw), kept with the element so that it goes with it.
    struct DrawnVertices {
        bool Valid = false;
        std::vector<UiQuad> Quads;
        glm::mat4 World{1.0f};
        float Alpha = 0.0f;
        DrawView View;
        // The quads' version (see QuadsVersion); the quads themselves are kept only without one.
        uint64_t QuadsVersion = 0;
        // Four for each quad that was drawn (in front of the camera), and the quad's texture.
        std::vector<UiVertex> Vertices;
        std::vector<const Texture*> Textures;
    };
    DrawnVertices& Drawn() const { return _drawn; }

protected:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;

    Color DrawColor() const { return _color * _tint; }
    // A version no element's quads had before, for kept quads built again.
    static uint64_t NewQuadsVersion();

private:
    // The owner's rectangle found last. It stands while no rectangle was made or destroyed since and it
    // is not destroyed itself (a destroyed one is kept alive until it is freed, and freeing it changes the
    // generation): drawing and pointer hits ask for it several times per element every frame.
    mutable const SceneObject* _rectOwner = nullptr;
    mutable RectTransform* _rect = nullptr;
    mutable uint64_t _rectGeneration = 0;
    // The canvas found last, asked for by labels every frame. It stands while no canvas was enabled or
    // disabled and no object changed parent since, and it is still enabled.
    mutable Ref<Canvas> _canvas;
    mutable uint64_t _canvasRegistryStamp = 0;
    mutable uint64_t _canvasHierarchyStamp = 0;
    mutable DrawnVertices _drawn;
};

}  // namespace Engine
