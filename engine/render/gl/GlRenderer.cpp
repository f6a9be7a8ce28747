/*
 * Draws meshes and UI quads with two shader programs, using GPU copies of meshes and textures that
 * are cached by id and version. A frame runs from BeginFrame through BeginScene and its DrawMesh
 * calls to DrawUi and EndFrame. BeginScene sets the program, blending and depth state that
 * DrawMesh relies on, and the first DrawUi after it replaces them, so further meshes need another
 * BeginScene. The cache, the frame size and the UI pass flag live in Impl, and all of it needs the
 * GL context to be current.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Lit surfaces: ambient light plus a soft ("wrapped") diffuse term, so the side away from the sun is
// shaded rather than black, a little sky light from above, and linear distance fog.
constexpr const char* MESH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTint;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vTint;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vTint = aTint;
    gl_Position = uViewProjection * world;
}
)";

// The light direction points away from the light, hence the minus sign. With unit vectors, a
// surface facing the light gets wrap 1, one side-on to it gets 0.4, which squares to 0.16, and the
// term reaches 0 at a dot product of -2/3. Ambient light is scaled from 0.7 for a normal pointing
// down to 1.0 for one pointing up. Fog from 10 to 50 gives a half mix at distance 30, and the max
// avoids a division by zero when both ends are equal. Fog changes the colour but not the alpha.
constexpr const char* MESH_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vTint;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform int uUnlit;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vTint;
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float wrap = clamp(dot(n, -uLightDirection) * 0.6 + 0.4, 0.0, 1.0);
        float sky = 0.5 + 0.5 * n.y;
        vec3 light = uAmbient * (0.7 + 0.3 * sky) + uLightColor * wrap * wrap;
        color = base.rgb * light;
    }
    if (uFog != 0) {
        float distance = length(vWorld - uCameraPosition);
        float f = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Positions are in pixels from the bottom left: on a screen 800 wide, x = 0 maps to -1, 400 to 0
// and 800 to 1. Since w is 1, aDepth is already a normalised device depth, where -1 is the near
// plane and 1 the far one.
constexpr const char* UI_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, aDepth, 1.0);
}
)";

constexpr const char* UI_FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Returns 0 on failure, which is not a valid shader name, so Link can test for it.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error("Shader does not compile: {0}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (vs == 0 || fs == 0) {
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program that uses it is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("Shaders do not link: {0}", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The GL objects of one mesh. A Vao of 0 means that none were created yet, and Version is the mesh
// version that the buffers hold.
struct GpuMesh {
    GLuint Vao = 0;
    GLuint Vbo = 0;
    GLuint Ebo = 0;
    GLsizei Count = 0;
    uint64_t Version = 0;
};

// The same scheme for a texture, where a Name of 0 means not created yet.
struct GpuTexture {
    GLuint Name = 0;
    uint64_t Version = 0;
};

}  // namespace

// Owns every GL object of the renderer, along with the state that must last between calls.
struct GlRenderer::Impl {
    GLuint MeshProgram = 0;
    GLuint UiProgram = 0;
    GLuint UiVao = 0;
    GLuint UiVbo = 0;
    GLuint UiEbo = 0;
    // How many quads the index buffer covers; the vertex buffer is refilled on each DrawUi and
    // needs no such count.
    size_t UiQuadCapacity = 0;
    GLuint White = 0;
    std::unordered_map<uint64_t, GpuMesh> Meshes;
    std::unordered_map<uint64_t, GpuTexture> Textures;
    int Width = 1;
    int Height = 1;
    // True while the UI program and blending are set up, so that consecutive DrawUi calls do that
    // once. BeginFrame and BeginScene reset it.
    bool UiPass = false;
    glm::mat4 ViewProjection{1.0f};

    struct {
        GLint Model, ViewProjection, NormalMatrix, Color, Ambient, LightDirection, LightColor, CameraPosition,
            Unlit, Fog, FogColor, FogRange;
    } MeshUniforms{};
    GLint UiScreen = -1;

    // Must run while the context is still current. GL ignores the name 0 in these calls, so an
    // Impl that Create gave up on halfway can be destroyed too.
    ~Impl() {
        for (auto& [id, mesh] : Meshes) {
            glDeleteBuffers(1, &mesh.Vbo);
            glDeleteBuffers(1, &mesh.Ebo);
            glDeleteVertexArrays(1, &mesh.Vao);
        }
        for (auto& [id, texture] : Textures) {
            glDeleteTextures(1, &texture.Name);
        }
        glDeleteTextures(1, &White);
        glDeleteBuffers(1, &UiVbo);
        glDeleteBuffers(1, &UiEbo);
        glDeleteVertexArrays(1, &UiVao);
        glDeleteProgram(MeshProgram);
        glDeleteProgram(UiProgram);
    }

    // Returns the mesh's buffers, filling them when the mesh is new or its version moved on. The
    // reference stays valid when other meshes are added, because an unordered_map does not move
    // its elements.
    const GpuMesh& Upload(const Mesh& mesh) {
        GpuMesh& gpu = Meshes[mesh.Id()];
        if (gpu.Vao != 0 && gpu.Version == mesh.Version()) {
            return gpu;
        }
        if (gpu.Vao == 0) {
            glGenVertexArrays(1, &gpu.Vao);
            glGenBuffers(1, &gpu.Vbo);
            glGenBuffers(1, &gpu.Ebo);
        }
        // The vertex array must be bound first: it records the index buffer binding and the
        // attribute layout set below, so DrawMesh only has to bind the array again.
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                     mesh.Vertices().data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)), mesh.Indices().data(),
                     GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, Tint)));
        gpu.Count = static_cast<GLsizei>(mesh.Indices().size());
        gpu.Version = mesh.Version();
        return gpu;
    }

    // Returns the GL name to sample from, with the white pixel standing in for no texture. It
    // binds the texture only when it uploads, so the caller has to bind the result itself.
    GLuint Upload(const Texture* texture) {
        if (texture == nullptr) {
            return White;
        }
        GpuTexture& gpu = Textures[texture->Id()];
        if (gpu.Name != 0 && gpu.Version == texture->Version()) {
            return gpu.Name;
        }
        if (gpu.Name == 0) {
            glGenTextures(1, &gpu.Name);
        }
        glBindTexture(GL_TEXTURE_2D, gpu.Name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->Pixels().data());
        // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without
        // this line the texture would be incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps linear filtering at the border from blending in pixels of the opposite
        // edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.Version = texture->Version();
        return gpu.Name;
    }

    // Grows the shared index buffer to at least double, so that slowly rising counts do not
    // rebuild it each time: from 256, a request for 300 gives 512, while one for 2000 gives 2000.
    void EnsureUiCapacity(size_t quads) {
        if (quads <= UiQuadCapacity) {
            return;
        }
        UiQuadCapacity = std::max<size_t>(quads, UiQuadCapacity * 2);
        std::vector<uint32_t> indices;
        indices.reserve(UiQuadCapacity * 6);
        for (uint32_t q = 0; q < UiQuadCapacity; ++q) {
            // Two triangles per quad that share the corners 0 and 2; quad 1 gets the indices 4, 5,
            // 6, 4, 6, 7. The four vertices must therefore follow the quad's outline in order.
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(q * 4 + i);
            }
        }
        // The index buffer binding belongs to the bound vertex array. Without this line the buffer
        // would be attached to whichever array was bound last, such as a mesh's.
        glBindVertexArray(UiVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, UiEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
};

// Builds both programs, looks up their uniforms and prepares the UI buffers and the white texture,
// so the draw calls find them ready.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
    auto impl = std::make_unique<Impl>();
    impl->MeshProgram = Link(MESH_VERTEX, MESH_FRAGMENT);
    impl->UiProgram = Link(UI_VERTEX, UI_FRAGMENT);
    if (impl->MeshProgram == 0 || impl->UiProgram == 0) {
        return nullptr;
    }
    const GLuint p = impl->MeshProgram;
    // The values are matched to the struct's fields by position, so this order must follow the
    // declaration of MeshUniforms.
    impl->MeshUniforms = {
        glGetUniformLocation(p, "uModel"),        glGetUniformLocation(p, "uViewProjection"),
        glGetUniformLocation(p, "uNormalMatrix"), glGetUniformLocation(p, "uColor"),
        glGetUniformLocation(p, "uAmbient"),      glGetUniformLocation(p, "uLightDirection"),
        glGetUniformLocation(p, "uLightColor"),   glGetUniformLocation(p, "uCameraPosition"),
        glGetUniformLocation(p, "uUnlit"),        glGetUniformLocation(p, "uFog"),
        glGetUniformLocation(p, "uFogColor"),     glGetUniformLocation(p, "uFogRange")};
    impl->UiScreen = glGetUniformLocation(impl->UiProgram, "uScreen");

    glGenVertexArrays(1, &impl->UiVao);
    glGenBuffers(1, &impl->UiVbo);
    glGenBuffers(1, &impl->UiEbo);
    glBindVertexArray(impl->UiVao);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so UiVbo must be
    // bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, impl->UiVbo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, Depth)));
    // Besides making room for 256 quads, this attaches the index buffer to UiVao, which DrawUi
    // needs for glDrawElements.
    impl->EnsureUiCapacity(256);

    // Multiplying by white leaves the vertex colour as it is, so untextured quads can use the same
    // shader.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &impl->White);
    glBindTexture(GL_TEXTURE_2D, impl->White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl type to delete it.
GlRenderer::~GlRenderer() = default;

// The size is kept for the whole frame: DrawUi converts pixels with it and ReadPixels reads that
// many. The minimum of 1 avoids a division by zero in the UI shader.
void GlRenderer::BeginFrame(int width, int height, const Color& clear) {
    _impl->Width = std::max(width, 1);
    _impl->Height = std::max(height, 1);
    _impl->UiPass = false;
    // The labels' pass leaves depth writes off; clearing depth needs them on.
    glDepthMask(GL_TRUE);
    glViewport(0, 0, _impl->Width, _impl->Height);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::BeginScene(const SceneSetup& setup) {
    _impl->UiPass = false;
    glDepthMask(GL_TRUE);
    // Only depth is cleared, so a second scene in the same frame draws over the colours of the
    // first without being hidden by its depth.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_impl->MeshProgram);
    const auto& u = _impl->MeshUniforms;
    // Matrices apply from right to left: the view first, then the projection.
    _impl->ViewProjection = setup.Projection * setup.View;
    glUniformMatrix4fv(u.ViewProjection, 1, GL_FALSE, glm::value_ptr(_impl->ViewProjection));
    glUniform3f(u.Ambient, setup.Ambient.r, setup.Ambient.g, setup.Ambient.b);
    glUniform3fv(u.LightDirection, 1, glm::value_ptr(setup.LightDirection));
    glUniform3f(u.LightColor, setup.LightColor.r, setup.LightColor.g, setup.LightColor.b);
    glUniform3fv(u.CameraPosition, 1, glm::value_ptr(setup.CameraPosition));
    glUniform1i(u.Fog, setup.Fog ? 1 : 0);
    glUniform3f(u.FogColor, setup.FogColor.r, setup.FogColor.g, setup.FogColor.b);
    glUniform2f(u.FogRange, setup.FogStart, setup.FogEnd);
}

// Needs BeginScene to have made the mesh program current, since the uniforms below go to the
// program in use.
void GlRenderer::DrawMesh(const MeshDraw& draw) {
    if (draw.Mesh == nullptr || draw.Mesh->Indices().empty()) {
        return;
    }
    const GpuMesh& gpu = _impl->Upload(*draw.Mesh);
    const auto& u = _impl->MeshUniforms;
    // The inverse transpose keeps normals perpendicular under uneven scaling: a model scaled by
    // (2, 1, 1) scales its normals by (0.5, 1, 1). The shader normalises the length afterwards.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.Model)));
    glUniformMatrix4fv(u.Model, 1, GL_FALSE, glm::value_ptr(draw.Model));
    glUniformMatrix3fv(u.NormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(u.Color, draw.Color.r, draw.Color.g, draw.Color.b, draw.Color.a);
    glUniform1i(u.Unlit, draw.Unlit ? 1 : 0);
    glBindVertexArray(gpu.Vao);
    glDrawElements(GL_TRIANGLES, gpu.Count, GL_UNSIGNED_INT, nullptr);
}

// Draws the vertices as quads of four, in call order. Depth testing is chosen per call, while the
// rest of the state is set once per pass.
void GlRenderer::DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) {
    if (vertices.size() < 4) {
        return;
    }
    if (!_impl->UiPass) {
        _impl->UiPass = true;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha uses a source factor of ONE so that an opaque target stays opaque: alpha 0.5 over
        // 1 gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_impl->UiProgram);
        glUniform2f(_impl->UiScreen, static_cast<float>(_impl->Width), static_cast<float>(_impl->Height));
        // The uTexture sampler is not set anywhere here and keeps its default of 0, so textures
        // have to be bound to unit 0.
        glActiveTexture(GL_TEXTURE0);
    }
    if (depthTested) {
        // Against the last scene's depth, which the labels do not change.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Leftover vertices are ignored: 10 vertices make 2 quads.
    const size_t quads = vertices.size() / 4;
    _impl->EnsureUiCapacity(quads);
    // An upload may bind another texture on the way, so the bind takes the name that Upload
    // returns.
    glBindTexture(GL_TEXTURE_2D, _impl->Upload(texture));
    glUseProgram(_impl->UiProgram);
    glBindVertexArray(_impl->UiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _impl->UiVbo);
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for
    // earlier draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::EndFrame() {
    glFlush();
}

// Reads the current framebuffer at the size given to the last BeginFrame. GL returns the bottom
// row first, which is also the row order of Texture, so nothing is flipped.
std::shared_ptr<Texture> GlRenderer::ReadPixels() {
    auto texture = std::make_shared<Texture>("Screenshot", _impl->Width, _impl->Height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _impl->Width, _impl->Height, GL_RGBA, GL_UNSIGNED_BYTE, texture->Pixels().data());
    // The picture is opaque; keep the alpha the blending left out of the saved image.
    for (size_t i = 3; i < texture->Pixels().size(); i += 4) {
        texture->Pixels()[i] = 255;
    }
    // Writing through Pixels() does not raise the version by itself.
    texture->MarkChanged();
    return texture;
}

}  // namespace Engine
