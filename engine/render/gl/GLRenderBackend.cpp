/*
 * Draws the engine's passes with OpenGL ES 3.0. BeginPass stores the camera's data, DrawMeshes
 * streams the instances and issues one instanced call per batch, and DrawList streams 2-D geometry
 * and draws it command by command. Meshes are uploaded on first use, while textures arrive through
 * UploadTexture. GL state outlives each call, so the methods depend on one another: depth writes
 * are switched back on and the scissor test off after drawing, because both affect later clears.
 */
#include "engine/render/gl/GLRenderBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/gl/GLShaders.h"

namespace engine::gl {
namespace {

// Locations 0 and 1 belong to the mesh's own position and uv, so the instance data takes 2 to 7.
// It is read as consecutive Vec4s, so the layout of InstanceData must match.
constexpr GLuint kInstanceLocation = 2;  // four columns of the model matrix, colour, params
constexpr GLuint kInstanceAttributes = 6;

// Returns 0 after logging the driver's message when compilation fails; Link relies on that value
// to give up.
GLuint Compile(GLenum kind, const std::string& source, const char* name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error(std::string("Shader ") + name + " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const std::string& defines,
            const char* name) {
    // The version directive has to open the source, so the defines come after it. Both stages get
    // the same prelude and therefore agree on the chosen variant.
    std::string prelude = "#version 300 es\nprecision highp float;\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, prelude + vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, prelude + fragment, name);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error(std::string("Shader ") + name + " does not link: " + log.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// One shading variant with its uniform locations. GL silently ignores a uniform set at location
// -1, so a variant that does not use a uniform needs no special case.
struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection = -1, time = -1, lightDirection = -1, lightColor = -1, ambient = -1,
          softEdge = -1;
    unsigned passStamp = 0;  // the pass whose uniforms it holds
};

// A vao of 0 marks a mesh that has not been uploaded yet.
struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

// Owns all the GL objects it creates, so its context must be current from construction through
// destruction.
class GLRenderBackend : public RenderBackend {
  public:
    GLRenderBackend() {
        const std::array<std::pair<Shading, const char*>, 4> shadings{{{Shading::Lit, "LIT"},
                                                                       {Shading::Unlit, "UNLIT"},
                                                                       {Shading::Sea, "SEA"},
                                                                       {Shading::Stars, "STARS"}}};
        for (const auto& [shading, define] : shadings) {
            // The shading's enum value is the index here and in DrawMeshes, so a new shading needs
            // an entry in the list above and room in meshPrograms_.
            MeshProgram& program = meshPrograms_[static_cast<size_t>(shading)];
            program.id = Link(kMeshVertexShader, kMeshFragmentShader,
                              std::string("#define ") + define + "\n", define);
            program.viewProjection = glGetUniformLocation(program.id, "uViewProjection");
            program.time = glGetUniformLocation(program.id, "uTime");
            program.lightDirection = glGetUniformLocation(program.id, "uLightDirection");
            program.lightColor = glGetUniformLocation(program.id, "uLightColor");
            program.ambient = glGetUniformLocation(program.id, "uAmbient");
            program.softEdge = glGetUniformLocation(program.id, "uSoftEdge");
        }
        listProgram_ = Link(kListVertexShader, kListFragmentShader, "", "2-D");
        listProjection_ = glGetUniformLocation(listProgram_, "uProjection");
        glUseProgram(listProgram_);
        // The sampler stays on unit 0 for good, which DrawList matches by activating GL_TEXTURE0.
        // The program has to be in use for the uniform to be set.
        glUniform1i(glGetUniformLocation(listProgram_, "uTexture"), 0);
        glUseProgram(0);

        glGenBuffers(1, &instanceBuffer_);
        glGenVertexArrays(1, &listVao_);
        glGenBuffers(1, &listVertices_);
        glGenBuffers(1, &listIndices_);
        // The vertex array records the index buffer binding and, with each attribute pointer, the
        // vertex buffer bound at that moment. DrawList can therefore refill the buffers without
        // describing the layout again.
        glBindVertexArray(listVao_);
        glBindBuffer(GL_ARRAY_BUFFER, listVertices_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, listIndices_);
        auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glBindVertexArray(0);

        // Texture 0 of the draw lists: plain colour.
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // The default minifying filter expects mipmaps; with just one level the texture would be
        // incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        // The world is left-handed: faces wound so that their cross product points outwards
        // turn clockwise on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDepthFunc(GL_LEQUAL);
        // Alpha has its own factors so that coverage adds up: a source alpha of 0.5 over an opaque
        // 1.0 gives 0.5 + 0.5 = 1.0, where the colour factors would give 0.25 + 0.5 = 0.75 and
        // leave the picture partly see-through.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // GL ignores the name 0 when deleting, so slots that were never filled need no check.
    ~GLRenderBackend() override {
        for (auto& program : meshPrograms_)
            glDeleteProgram(program.id);
        glDeleteProgram(listProgram_);
        for (auto& mesh : meshes_) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vertices);
            glDeleteBuffers(1, &mesh.indices);
        }
        for (auto& texture : textures_)
            glDeleteTextures(1, &texture.id);
        glDeleteTextures(1, &white_);
        glDeleteBuffers(1, &instanceBuffer_);
        glDeleteBuffers(1, &listVertices_);
        glDeleteBuffers(1, &listIndices_);
        glDeleteVertexArrays(1, &listVao_);
    }

    // Clearing obeys the scissor test and the depth mask, so both are reset first. The size is
    // kept for BeginOverlay and ReadFrame.
    void BeginFrame(int width, int height) override {
        width_ = width;
        height_ = height;
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void UploadTexture(int id, const Image& image, bool smooth) override {
        if (id <= 0 || image.width <= 0 || image.height <= 0) return;
        // Ids index the vector directly, leaving slot 0 unused; ids skipped over get empty slots
        // that DrawList treats as not uploaded.
        if (static_cast<size_t>(id) >= textures_.size())
            textures_.resize(static_cast<size_t>(id) + 1);
        GpuTexture& texture = textures_[static_cast<size_t>(id)];
        if (!texture.id) glGenTextures(1, &texture.id);
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Specifies the storage anew each time, so a texture may change size under the same id.
        // The image must hold width * height * 4 bytes.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Keeps linear filtering at an edge from mixing in texels of the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        texture.width = image.width;
        texture.height = image.height;
    }

    void BeginPass(const PassInfo& pass) override {
        pass_ = pass;
        // Makes every program's uniforms out of date at once; UseProgram reloads them when the
        // program is next used.
        ++passStamp_;
        auto x = static_cast<GLint>(pass.viewport.x), y = static_cast<GLint>(pass.viewport.y);
        auto w = static_cast<GLsizei>(pass.viewport.z), h = static_cast<GLsizei>(pass.viewport.w);
        glViewport(x, y, w, h);
        GLbitfield clear = (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0u) |
                           (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0u);
        if (clear) {
            // A viewport does not limit glClear, so the scissor does. With a viewport of (640, 0,
            // 640, 720) only that right-hand part is cleared, and a camera drawn beside it keeps
            // its picture.
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
            glDepthMask(GL_TRUE);
            glClearColor(pass.background.x, pass.background.y, pass.background.z, 1.0f);
            glClear(clear);
            glDisable(GL_SCISSOR_TEST);
        }
    }

    void DrawMeshes(std::span<const InstanceData> instances,
                    std::span<const MeshBatch> batches) override {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // All instances go up once per call and each batch reads its own range. Giving the buffer
        // a new store lets the driver avoid waiting for draws that still read the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()),
                     instances.data(), GL_STREAM_DRAW);
        // An earlier DrawList may have left the depth test off.
        glEnable(GL_DEPTH_TEST);
        for (const MeshBatch& batch : batches) {
            MeshProgram& program = meshPrograms_[static_cast<size_t>(batch.state.shading)];
            // A first use uploads the mesh, which changes both the vertex array and the
            // GL_ARRAY_BUFFER binding; that is why both are bound after this line.
            const GpuMesh* mesh = Mesh(batch.mesh);
            if (!program.id || !mesh || mesh->indexCount == 0) continue;
            UseProgram(program);
            glUniform1i(program.softEdge, batch.state.softEdge ? 1 : 0);
            SetBlending(batch.state.transparent);
            // Transparent meshes are tested against depth but do not write it, so they cannot hide
            // one another and rely on their back-to-front order.
            glDepthMask(batch.state.transparent ? GL_FALSE : GL_TRUE);
            if (batch.state.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            glBindVertexArray(mesh->vao);
            // ES 3.0 has no base instance: point the instance attributes at the batch's first.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            // For firstInstance 10 the matrix's first column starts at byte 10 *
            // sizeof(InstanceData), and the colour, attribute 4 of the six, lies 64 bytes further
            // on.
            std::size_t base = batch.firstInstance * sizeof(InstanceData);
            auto stride = static_cast<GLsizei>(sizeof(InstanceData));
            for (GLuint i = 0; i < kInstanceAttributes; ++i)
                glVertexAttribPointer(kInstanceLocation + i, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>(base + i * sizeof(Vec4)));
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instanceCount));
        }
        glBindVertexArray(0);
        // With the mask left off, the next depth clear would have no effect.
        glDepthMask(GL_TRUE);
    }

    void DrawList(const DrawList2D& list) override {
        if (!listProgram_ || list.indices.empty()) return;
        glUseProgram(listProgram_);
        // Recorded so that the next UseProgram sees that a mesh program has to be bound again.
        currentProgram_ = listProgram_;
        glUniformMatrix4fv(listProjection_, 1, GL_FALSE, &list.projection[0][0]);
        glBindVertexArray(listVao_);
        glBindBuffer(GL_ARRAY_BUFFER, listVertices_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                     list.vertices.data(), GL_STREAM_DRAW);
        // Fills listIndices_ through the binding held by listVao_, so the vertex array must be
        // bound before this.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        glDisable(GL_CULL_FACE);
        if (list.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // Depth may hide a list but a list never writes it, so overlapping commands simply cover
        // each other in the order given.
        glDepthMask(GL_FALSE);
        SetBlending(true);
        glActiveTexture(GL_TEXTURE0);
        for (const DrawCommand2D& command : list.commands) {
            if (command.indexCount == 0) continue;
            // Id 0, ids beyond the vector and textures not uploaded yet all fall back to white.
            GLuint texture = white_;
            if (command.texture > 0 && static_cast<size_t>(command.texture) < textures_.size() &&
                textures_[static_cast<size_t>(command.texture)].id)
                texture = textures_[static_cast<size_t>(command.texture)].id;
            glBindTexture(GL_TEXTURE_2D, texture);
            if (command.clipped) {
                glEnable(GL_SCISSOR_TEST);
                auto left = static_cast<GLint>(command.clip.x),
                     bottom = static_cast<GLint>(command.clip.y);
                // The clip holds left, bottom, right and top, while glScissor wants a size: (100,
                // 50, 300, 200) becomes 200 by 150. An inverted clip is held at 0, which draws
                // nothing, as GL rejects negative sizes.
                glScissor(left, bottom, std::max(0, static_cast<GLint>(command.clip.z) - left),
                          std::max(0, static_cast<GLint>(command.clip.w) - bottom));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // The offset is in bytes, so a firstIndex of 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::size_t>(command.firstIndex) *
                                                   sizeof(std::uint32_t)));
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }

    // Returns to the whole window after the last camera's viewport. Clearing depth alone keeps the
    // picture and stops the world from hiding overlay lists that use the depth test.
    void BeginOverlay() override {
        glViewport(0, 0, width_, height_);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    void EndFrame() override {}

    bool ReadFrame(Image& out) override {
        if (width_ <= 0 || height_ <= 0) return false;
        Image bottomUp(width_, height_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
        out = Image(width_, height_);
        std::size_t row = static_cast<std::size_t>(width_) * 4;
        // GL delivers the bottom row first, while the result starts at the top: with a height of
        // 720, row 0 is copied from row 719.
        for (int y = 0; y < height_; ++y)
            std::memcpy(out.Pixel(0, y), bottomUp.Pixel(0, height_ - 1 - y), row);
        return glGetError() == GL_NO_ERROR;
    }

  private:
    // Gives null for ids of 0 or less. The pointer holds only until another call grows meshes_, so
    // use it before asking for the next mesh. The data is read from the library once, at the first
    // use.
    const GpuMesh* Mesh(int id) {
        if (id <= 0) return nullptr;
        if (static_cast<size_t>(id) >= meshes_.size()) meshes_.resize(static_cast<size_t>(id) + 1);
        GpuMesh& mesh = meshes_[static_cast<size_t>(id)];
        if (mesh.vao) return &mesh;
        const MeshData& data = MeshLibrary::Get(id);
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        // A divisor of 1 advances these attributes once per instance instead of once per vertex.
        // Their pointers are left to DrawMeshes, since they depend on the batch.
        for (GLuint i = 0; i < kInstanceAttributes; ++i) {
            glEnableVertexAttribArray(kInstanceLocation + i);
            glVertexAttribDivisor(kInstanceLocation + i, 1);
        }
        // Unbound so that later index buffer bindings cannot alter this mesh's vertex array.
        glBindVertexArray(0);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        return &mesh;
    }

    void UseProgram(MeshProgram& program) {
        if (currentProgram_ != program.id) {
            glUseProgram(program.id);
            currentProgram_ = program.id;
        }
        // Uniform values stay with their program, so ten lit batches in one pass set them once,
        // even with other shadings drawn in between.
        if (program.passStamp == passStamp_) return;
        program.passStamp = passStamp_;
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &pass_.viewProjection[0][0]);
        glUniform1f(program.time, pass_.time);
        glUniform3fv(program.lightDirection, 1, &pass_.light.direction[0]);
        glUniform3fv(program.lightColor, 1, &pass_.light.color[0]);
        glUniform3fv(program.ambient, 1, &pass_.light.ambient[0]);
    }

    void SetBlending(bool on) {
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }

    std::array<MeshProgram, 4> meshPrograms_{};
    GLuint listProgram_ = 0;
    GLint listProjection_ = -1;
    // Mirrors the program bound in GL, so each glUseProgram after construction has to update it.
    GLuint currentProgram_ = 0;
    GLuint instanceBuffer_ = 0, listVao_ = 0, listVertices_ = 0, listIndices_ = 0, white_ = 0;
    std::vector<GpuMesh> meshes_;
    std::vector<GpuTexture> textures_;
    PassInfo pass_;
    // Raised before a pass draws anything, so the first pass is 1 and differs from the 0 in a
    // program not used yet.
    unsigned passStamp_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace

// Needs a current GL context, as the constructor compiles shaders and creates buffers straight
// away.
std::unique_ptr<RenderBackend> CreateRenderBackend() {
    return std::make_unique<GLRenderBackend>();
}

}  // namespace engine::gl
