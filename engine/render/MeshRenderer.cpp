/*
 * Keeps the enabled renderers in a list and finds each one's mesh and material by name when first
 * needed. The lookups are cached until a setter or FieldsRead clears them. An own material, once
 * made, takes precedence over the shared one until SetSharedMaterial drops it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshLibrary.h"

namespace Engine {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    // Remembers the place in the list, so that disabling need not search for it.
    _index = Registry().size();
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    // Removal keeps the order of the others: the draw order follows the order of enabling.
    auto& renderers = Registry();
    if (_index < renderers.size() && renderers[_index] == this) {
        renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(_index));
    } else {
        std::erase(renderers, this);
    }
    // Those behind the gap moved down by one: after removing entry 1 of four, the former 2 and 3
    // become 1 and 2.
    for (size_t i = _index; i < renderers.size(); ++i) {
        renderers[i]->_index = i;
    }
}

void MeshRenderer::SetMesh(std::string name) {
    _mesh = std::move(name);
    _meshCache.reset();
}

void MeshRenderer::FieldsRead() {
    // The names may have changed: the mesh and the material are found again by them.
    _meshCache.reset();
    _shared.reset();
}

const Mesh* MeshRenderer::GetMesh() const {
    // A null result is not kept, so an unknown name is looked up again each time and is found once
    // such a mesh is registered.
    if (!_meshCache) {
        _meshCache = MeshLibrary::Get(_mesh);
    }
    return _meshCache.get();
}

const std::shared_ptr<Engine::Material>& MeshRenderer::SharedMaterial() const {
    if (_instance) {
        return _instance;
    }
    if (!_shared) {
        _shared = Materials::Get(_materialName);
    }
    return _shared;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    _instance.reset();
    _shared = std::move(material);
    // The name follows the material; after a null, the next SharedMaterial call fetches "Default".
    _materialName = _shared ? _shared->Name() : "Default";
}

std::shared_ptr<Engine::Material> MeshRenderer::Material() {
    if (!_instance) {
        _instance = SharedMaterial()->Instantiate();
    }
    return _instance;
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::MeshRenderer)
