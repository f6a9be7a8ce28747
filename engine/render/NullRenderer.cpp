#include "engine/render/NullRenderer.h"

#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

void NullRenderer::BeginFrame(int width, int height, const Color& clear) {
    _width = width;
    _height = height;
    _clear = clear;
    _scenes.clear();
    _meshes.clear();
    _ui.clear();
}

void NullRenderer::DrawMesh(const MeshDraw& draw) {
    _meshes.push_back({draw.Mesh ? draw.Mesh->Name() : std::string(), draw.Model, draw.Color, draw.Unlit});
}

void NullRenderer::DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) {
    static const std::string plain;
    const std::string& name = texture ? texture->Name() : plain;
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        UiRecord record;
        record.Texture = name;
        record.Min = record.Max = vertices[i].Position;
        for (size_t k = 1; k < 4; ++k) {
            record.Min = glm::min(record.Min, vertices[i + k].Position);
            record.Max = glm::max(record.Max, vertices[i + k].Position);
        }
        record.Color = vertices[i].Color;
        record.DepthTested = depthTested;
        _ui.push_back(std::move(record));
    }
}

std::vector<NullRenderer::MeshRecord> NullRenderer::MeshesNamed(const std::string& name) const {
    std::vector<MeshRecord> result;
    for (const MeshRecord& record : _meshes) {
        if (record.Mesh == name) {
            result.push_back(record);
        }
    }
    return result;
}

std::vector<NullRenderer::UiRecord> NullRenderer::UiQuadsWithTexture(const std::string& texture) const {
    std::vector<UiRecord> result;
    for (const UiRecord& record : _ui) {
        if (record.Texture == texture) {
            result.push_back(record);
        }
    }
    return result;
}

}  // namespace Engine
