#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"

namespace Engine {

// How a surface is drawn: a colour tint (multiplied with the mesh's own part colours), lit or unlit, and a
// render queue (higher draws later). A material is shared by every renderer that uses it, so changing a
// shared material's colour recolours all of them (the day/night tint of the ground does this); a renderer
// that needs its own colour takes an instance copy (MeshRenderer::Material).
class Material {
public:
    explicit Material(std::string name = "Default", Color color = Color::White())
        : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit) { _unlit = unlit; }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // A copy with " (Instance)" after the name.
    std::shared_ptr<Material> Instantiate() const;

private:
    std::string _name;
    Color _color;
    bool _unlit = false;
    int _renderQueue = 2000;
};

}  // namespace Engine
