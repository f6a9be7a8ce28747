/*
 * Records the draw calls of a frame for later inspection. BeginFrame sets the counters back, the
 * draw calls fill records from the front, and readers see only the counted part. UI vertices are
 * gathered in one array and turned into quads on the first UiQuads call after a draw.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The next record of the frame: one kept from an earlier frame, written over, or a new one.
template <class Record>
Record& NextRecord(std::vector<Record>& records, size_t& count) {
    // Grows only when no old record is left. The returned reference holds until the next call,
    // which may move the vector's storage.
    if (count == records.size()) {
        records.emplace_back();
    }
    return records[count++];
}

}  // namespace

void NullRenderer::BeginFrame(int width, int height, const Color& clear) {
    _width = width;
    _height = height;
    _clear = clear;
    _scenes.clear();
    // Only the counts go back to zero: clearing the vectors would destroy the records and the
    // string buffers they keep for reuse.
    _meshCount = 0;
    _uiDrawCount = 0;
    _uiVertexCount = 0;
    _uiCount = 0;
    _uiRecorded = true;
}

void NullRenderer::DrawMesh(const MeshDraw& draw) {
    MeshRecord& record = NextRecord(_meshes, _meshCount);
    if (draw.Mesh) {
        // Assigning over the old string can reuse its buffer, which a new record would not have.
        record.Mesh = draw.Mesh->Name();
    } else {
        record.Mesh.clear();
    }
    record.Model = draw.Model;
    record.Color = draw.Color;
    record.Unlit = draw.Unlit;
}

void NullRenderer::DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) {
    UiDraw& draw = NextRecord(_uiDraws, _uiDrawCount);
    if (texture) {
        draw.Texture = texture->Name();
    } else {
        draw.Texture.clear();
    }
    // Stored as an offset, since a pointer would dangle once _uiVertices grows and moves.
    draw.FirstVertex = _uiVertexCount;
    draw.VertexCount = vertices.size();
    draw.DepthTested = depthTested;
    // Enlarged when too short and never shrunk, so entries past the count may be left from earlier
    // frames.
    if (_uiVertices.size() < _uiVertexCount + vertices.size()) {
        _uiVertices.resize(_uiVertexCount + vertices.size());
    }
    std::copy(vertices.begin(), vertices.end(),
              _uiVertices.begin() + static_cast<std::ptrdiff_t>(_uiVertexCount));
    _uiVertexCount += vertices.size();
    // Quads made before this draw are now out of date; the next UiQuads call builds them all
    // again.
    _uiRecorded = false;
}

std::span<const NullRenderer::UiRecord> NullRenderer::UiQuads() const {
    if (!_uiRecorded) {
        RecordUiQuads();
    }
    return {_ui.data(), _uiCount};
}

void NullRenderer::RecordUiQuads() const {
    _uiCount = 0;
    for (size_t d = 0; d < _uiDrawCount; ++d) {
        const UiDraw& draw = _uiDraws[d];
        const UiVertex* vertices = &_uiVertices[draw.FirstVertex];
        // Four vertices make one quad, and an incomplete rest is left out: 10 vertices give quads
        // at 0 and 4, and the last two are ignored.
        for (size_t i = 0; i + 3 < draw.VertexCount; i += 4) {
            UiRecord& record = NextRecord(_ui, _uiCount);
            record.Texture = draw.Texture;
            // Both bounds start at the first corner and are widened by the other three, so the
            // order of the corners does not matter.
            record.Min = record.Max = vertices[i].Position;
            for (size_t k = 1; k < 4; ++k) {
                record.Min = glm::min(record.Min, vertices[i + k].Position);
                record.Max = glm::max(record.Max, vertices[i + k].Position);
            }
            record.Color = vertices[i].Color;
            record.DepthTested = draw.DepthTested;
        }
    }
    _uiRecorded = true;
}

// Returns copies, which stay valid when the next frame writes over the records.
std::vector<NullRenderer::MeshRecord> NullRenderer::MeshesNamed(const std::string& name) const {
    std::vector<MeshRecord> result;
    for (const MeshRecord& record : Meshes()) {
        if (record.Mesh == name) {
            result.push_back(record);
        }
    }
    return result;
}

std::vector<NullRenderer::UiRecord> NullRenderer::UiQuadsWithTexture(const std::string& texture) const {
    std::vector<UiRecord> result;
    // Goes through UiQuads, so that pending draws are turned into quads first.
    for (const UiRecord& record : UiQuads()) {
        if (record.Texture == texture) {
            result.push_back(record);
        }
    }
    return result;
}

}  // namespace Engine
