#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace Engine {

// A backend that draws nothing and records what it was asked to draw, so tests can assert on the picture
// without a GPU. Each frame's records replace the previous frame's; their storage, names included, is
// kept from frame to frame, so that recording a frame like the last one allocates nothing. UI draws are
// kept as they came (a texture and its vertices) and made into quad records only when someone asks: a
// frame of the game draws thousands of quads that no one reads.
class NullRenderer final : public IRenderer {
public:
    struct MeshRecord {
        std::string Mesh;
        glm::mat4 Model{1.0f};
        Engine::Color Color;
        bool Unlit = false;
        glm::vec3 Position() const { return glm::vec3(Model[3]); }
    };
    struct UiRecord {
        std::string Texture;  // empty for plain colour
        glm::vec2 Min{0.0f};  // bounds of the quad's corners, in screen pixels
        glm::vec2 Max{0.0f};
        Engine::Color Color;  // of the first corner
        bool DepthTested = false;
    };

    void BeginFrame(int width, int height, const Color& clear) override;
    void BeginScene(const SceneSetup& setup) override { _scenes.push_back(setup); }
    void DrawMesh(const MeshDraw& draw) override;
    void DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) override;
    void EndFrame() override { ++_framesFinished; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Color& ClearColor() const { return _clear; }
    const std::vector<SceneSetup>& Scenes() const { return _scenes; }
    std::span<const MeshRecord> Meshes() const { return {_meshes.data(), _meshCount}; }
    std::span<const UiRecord> UiQuads() const;
    int FramesFinished() const { return _framesFinished; }
    // Records of meshes with that name / quads with that texture, in draw order.
    std::vector<MeshRecord> MeshesNamed(const std::string& name) const;
    std::vector<UiRecord> UiQuadsWithTexture(const std::string& texture) const;

private:
    struct UiDraw {
        std::string Texture;
        size_t FirstVertex = 0;
        size_t VertexCount = 0;
        bool DepthTested = false;
    };

    void RecordUiQuads() const;

    int _width = 0;
    int _height = 0;
    Color _clear;
    std::vector<SceneSetup> _scenes;
    // The first _meshCount, _uiDrawCount, _uiVertexCount and _uiCount entries are this frame's; the rest
    // wait to be written over.
    std::vector<MeshRecord> _meshes;
    size_t _meshCount = 0;
    std::vector<UiDraw> _uiDraws;
    size_t _uiDrawCount = 0;
    std::vector<UiVertex> _uiVertices;
    size_t _uiVertexCount = 0;
    // The quads of this frame's UI draws, made when first asked for.
    mutable std::vector<UiRecord> _ui;
    mutable size_t _uiCount = 0;
    mutable bool _uiRecorded = true;
    int _framesFinished = 0;
};

}  // namespace Engine
