// The GL side of meshes, textures and render targets.
#pragma once

#include <GLES3/gl31.h>

#include "platform/backend/gpu.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace bauble::gl {

// Owns one GL name. Assets may outlive the context, which has then released it already, even when another
// context has started since.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(Generate generate, Delete release) : release(release) { generate(1, &name); }
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    Delete release;
    int context = Gpu::Generation();
};

class MeshBuffers : public GpuObject {
public:
    // Uploads the mesh if it has changed, and binds it.
    static const MeshBuffers& Bind(const Mesh& mesh);

    // Where a submesh starts among the indices.
    size_t FirstIndex(int submesh) const { return firstIndices[submesh]; }

private:
    void upload(const MeshData& data);

    Name vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    Name vertexBuffer{glGenBuffers, glDeleteBuffers};
    Name indexBuffer{glGenBuffers, glDeleteBuffers};
    std::vector<size_t> firstIndices;
};

class TextureImage : public GpuObject {
public:
    // Uploads the texture if it has changed. Uses the active texture unit.
    static TextureImage& Of(const Texture& texture);
    static void BindForSampling(const Texture& texture, int unit);
    static void BindForDrawing(Texture& texture);
    static void BindForReading(const Texture& texture);
    // To an image unit, to be read and written anywhere by a compute kernel.
    static void BindAsImage(Texture& texture, int unit);

private:
    void bindFramebuffer(GLenum target);

    Name image{glGenTextures, glDeleteTextures};
    std::optional<Name> framebuffer;
    bool mipmapsAreStale = true;
};

// Colour and depth with several samples to a pixel.
class SmoothTarget {
public:
    SmoothTarget(int width, int height);

    Vec2 Size() const { return resolved.Size(); }
    void Bind() const;
    // Averages the samples; the colours are premultiplied by alpha.
    Texture& Resolve();
    // What the last Resolve left, with no sample read again.
    Texture& Resolved() { return resolved; }

private:
    Name framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Name color{glGenRenderbuffers, glDeleteRenderbuffers};
    Name depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Texture resolved;
};

class ShadowMap {
public:
    // The texture unit that it keeps for itself.
    static constexpr int UNIT = 15;

    // Only the one that shaders read takes the unit; another is for drawing and copying from.
    explicit ShadowMap(bool isRead = true);

    void Bind() const;
    // Binds this one for drawing, with the other's depth.
    void CopyFrom(const ShadowMap& other) const;

private:
    Name framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Name depth{glGenTextures, glDeleteTextures};
};

}  // namespace bauble::gl
