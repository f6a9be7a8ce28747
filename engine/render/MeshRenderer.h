#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Draws a named procedural mesh (MeshLibrary) at its object's placement with a material. The material is
// shared (Materials, by name) until Material() is asked for: that makes an instance copy for this renderer
// alone, as colour changes of one object must not recolour the others. SetSharedMaterial swaps materials.
class MeshRenderer : public Behaviour {
public:
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& AllEnabled();

    const std::string& MeshName() const { return _mesh; }
    void SetMesh(std::string name);
    // The mesh, or null when the name is unknown.
    const Mesh* GetMesh() const;

    // The shared material (the one named in data until swapped), or this renderer's own once it has one.
    // Handed out by reference, so that drawing takes no share of it: copy it to keep it past a swap.
    const std::shared_ptr<Engine::Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    // This renderer's own material: an instance copy of the shared one, made on first call.
    std::shared_ptr<Engine::Material> Material();
    // Tints this renderer through its own material.
    void SetColor(const Color& color) { Material()->SetColor(color); }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    // Called after a template or a copy wrote the fields straight, past the setters.
    void FieldsRead();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_mesh", &MeshRenderer::_mesh),
                          Engine::Field("_material", &MeshRenderer::_materialName),
                          FRONTIER_FIELD(MeshRenderer, _castShadows),
                          FRONTIER_FIELD(MeshRenderer, _receiveShadows)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _mesh = "Box";
    std::string _materialName = "Default";
    bool _castShadows = true;
    bool _receiveShadows = true;
    // Found by name on first use, and again after the names were set.
    mutable std::shared_ptr<const Mesh> _meshCache;
    mutable std::shared_ptr<Engine::Material> _shared;
    std::shared_ptr<Engine::Material> _instance;
    size_t _index = 0;
};

}  // namespace Engine
