/*
 * Gives meshes and textures their GL objects, made and filled only when something binds them.
 * ObjectOf finds or makes the object in the asset's GpuCopy, and the copy's isStale flag then
 * decides whether the asset's data is uploaded; a new context sets that flag, so assets fill
 * themselves again. Binding a texture to be written marks its smaller levels as stale, and the
 * next sampling with mipmaps makes them again. The render targets hold their GL names directly
 * instead.
 */
#include "platform/backend/gl_objects.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "platform/backend/gpu.h"

namespace bauble::gl {
namespace {

constexpr int SAMPLES = 4;

struct FormatNames {
    GLenum storage, channels, type;
};

FormatNames NamesOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RGBAHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The next smaller level of a picture of bytes, each texel the mean of the 2 x 2 above it. Where a side is
// odd, its last row or column is left out, as a level of half its size, rounded down, has no room for it.
std::vector<uint8_t> HalfLevel(std::span<const uint8_t> level, int width, int height, int channels) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    std::vector<uint8_t> half(size_t(halfWidth) * halfHeight * channels);
    const auto at = [&](int x, int y) { return &level[(size_t(y) * width + x) * channels]; };
    for (int y = 0; y < halfHeight; ++y) {
        // With a height of 1 both rows are row 0, which then counts twice and leaves the mean as
        // it was. Columns do the same.
        const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
            uint8_t* out = &half[(size_t(y) * halfWidth + x) * channels];
            for (int c = 0; c < channels; ++c) {
                const int sum =
                    at(left, top)[c] + at(right, top)[c] + at(left, bottom)[c] + at(right, bottom)[c];
                // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
                // 11. Four times 255 still gives 255.
                out[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

size_t PixelSize(TextureFormat format) {
    return format == TextureFormat::R8 ? 1 : format == TextureFormat::RGBA8 ? 4 : 8;
}

// Whether Upload gave the texture all its levels.
bool Upload(const Texture& texture) {
    const FormatNames names = NamesOf(texture.Format());
    // A texture that is only drawn into needs no lasting copy on this side: it starts from zeros of its own
    // format, let go at once.
    std::vector<uint8_t> zeros;
    if (!texture.HasBytes())
        zeros.resize(size_t(texture.Width()) * texture.Height() * PixelSize(texture.Format()));
    // Rows are packed without padding, which needs the unpack alignment of 1 that StartDevice
    // sets, as a row of R8 may have an odd length.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), names.channels, names.type,
                    zeros.empty() ? texture.Bytes().data() : zeros.data());
    // The driver makes the smaller levels by drawing, which on a software driver takes far longer than
    // halving the bytes here.
    const int channels = texture.Format() == TextureFormat::RGBA8 ? 4
                         : texture.Format() == TextureFormat::R8  ? 1
                                                                  : 0;
    // HalfLevel averages single bytes, so half floats are left to glGenerateMipmap, as is a
    // texture that starts from zeros.
    const bool halved = texture.filter == TextureFilter::Mipmaps && zeros.empty() && channels != 0;
    if (halved) {
        std::vector<uint8_t> level(texture.Bytes().begin(), texture.Bytes().end());
        int width = texture.Width(), height = texture.Height();
        // The levels have to match those that TextureImage::Of reserves: 8 x 2 goes on to 4 x 1, 2
        // x 1 and 1 x 1, which with the first makes four, the bit width of 8.
        for (int index = 1; width > 1 || height > 1; ++index) {
            level = HalfLevel(level, width, height, channels);
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, names.channels, names.type,
                            level.data());
        }
    }
    if (zeros.empty()) texture.MarkUploaded();
    return halved;
}

struct Stream {
    template <class T>
    Stream(const std::vector<T>& values, Vec4 absent = {})
        : data(values.data()), count(values.size()), floats(sizeof(T) / sizeof(float)), absent(absent) {}

    size_t ByteCount() const { return count * floats * sizeof(float); }

    const void* data;
    size_t count;
    int floats;
    // What the shader reads from a mesh without this stream.
    Vec4 absent;
};

// In the order of the locations in assets/shaders/vertex.glsl.
std::array<Stream, 6> StreamsOf(const MeshData& data) {
    return {Stream(data.vertices),
            Stream(data.normals, {0, 0, -1, 0}),
            Stream(data.tangents, {1, 0, 0, 1}),
            Stream(data.uv),
            Stream(data.uv2),
            Stream(data.colors, Vec4(1))};
}

}  // namespace

// GL may hand out the same number again in a new context, where releasing the old one would delete
// another object. StopDevice clears its pointer only after the delete, so the device's own names
// still pass this test.
Name::~Name() {
    if (Gpu::IsStarted() && context == Gpu::Generation()) release(1, &name);
}

namespace {

// The copy's object, made anew when it has none or when it was made in an earlier context.
template <class Object>
Object& ObjectOf(GpuCopy& copy, bool* isNew = nullptr) {
    // The old object's names belong to another generation, so destroying it makes no GL call. The
    // stale mark makes the caller fill the new one.
    if (copy.object && copy.context != Gpu::Generation()) {
        copy.object.reset();
        copy.isStale = true;
    }
    if (isNew) *isNew = !copy.object;
    if (!copy.object) {
        copy.object = std::make_unique<Object>();
        copy.context = Gpu::Generation();
    }
    // The cast is unchecked: a mesh's copy must always be asked for as MeshBuffers and a texture's
    // as TextureImage.
    return static_cast<Object&>(*copy.object);
}

}  // namespace

// Leaves the mesh's vertex array bound. That comes before the upload, since the attribute layout
// and the index buffer are recorded in whichever vertex array is bound.
const MeshBuffers& MeshBuffers::Bind(const Mesh& mesh) {
    GpuCopy& copy = mesh.OnGpu();
    auto& buffers = ObjectOf<MeshBuffers>(copy);
    glBindVertexArray(buffers.vertexArray);
    if (std::exchange(copy.isStale, false)) buffers.upload(mesh.Data());

    GLuint location = 0;
    for (const Stream& stream : StreamsOf(mesh.Data())) {
        // An attribute's constant value belongs to the context, not to the vertex array, so
        // another mesh may have changed it since the last bind.
        if (stream.count != mesh.Data().vertices.size()) glVertexAttrib4fv(location, &stream.absent.x);
        ++location;
    }
    return buffers;
}

// Puts the streams one after another in a single buffer. Four vertices with positions of three
// floats and a uv of two take bytes 0 to 47 and 48 to 79.
void MeshBuffers::upload(const MeshData& data) {
    const auto streams = StreamsOf(data);
    size_t size = 0;
    for (const Stream& stream : streams) size += stream.ByteCount();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);

    size_t offset = 0;
    for (GLuint location = 0; location < streams.size(); ++location) {
        const Stream& stream = streams[location];
        // A stream whose length differs from the vertices counts as absent. An earlier upload may
        // have enabled it in this vertex array, so it is turned off.
        if (stream.count != data.vertices.size()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, stream.ByteCount(), stream.data);
        glEnableVertexAttribArray(location);
        // GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(location, stream.floats, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        offset += stream.ByteCount();
    }

    std::vector<uint32_t> indices;
    firstIndices.clear();
    // Submeshes share one index buffer: with 6 and 3 indices they start at 0 and 6.
    for (const auto& submesh : data.submeshes) {
        firstIndices.push_back(indices.size());
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

TextureImage& TextureImage::Of(const Texture& texture) {
    GpuCopy& copy = texture.OnGpu();
    bool isNew = false;
    auto& self = ObjectOf<TextureImage>(copy, &isNew);
    glBindTexture(GL_TEXTURE_2D, self.image);
    if (isNew) {
        // Storage from glTexStorage2D cannot be resized, so the levels are settled when the object
        // is made. A long side of 300 has a bit width of 9, for 300, 150, 75, 37, 18, 9, 4, 2 and
        // 1.
        const auto longSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
        const int levels = texture.filter == TextureFilter::Mipmaps ? int(std::bit_width(longSide)) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, NamesOf(texture.Format()).storage, texture.Width(),
                       texture.Height());
    }
    if (std::exchange(copy.isStale, false)) self.mipmapsAreStale = !Upload(texture);
    return self;
}

void TextureImage::BindForSampling(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    TextureImage& self = Of(texture);
    const bool hasMipmaps = texture.filter == TextureFilter::Mipmaps;
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Set at each bind, as filter and wrap can change between draws: ShowScreen turns the filter
    // to Point for one draw and back.
    SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (hasMipmaps && std::exchange(self.mipmapsAreStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureImage::BindForDrawing(Texture& texture) {
    // Of runs first, so that a waiting upload cannot overwrite what is drawn next.
    TextureImage& self = Of(texture);
    self.bindFramebuffer(GL_DRAW_FRAMEBUFFER);
    self.mipmapsAreStale = true;
    texture.MarkDrawnInto();
    glViewport(0, 0, texture.Width(), texture.Height());
}

void TextureImage::BindAsImage(Texture& texture, int unit) {
    TextureImage& self = Of(texture);
    glBindImageTexture(static_cast<GLuint>(unit), self.image, 0, GL_FALSE, 0, GL_READ_WRITE,
                       NamesOf(texture.Format()).storage);
    self.mipmapsAreStale = true;
    texture.MarkDrawnInto();
}

void TextureImage::BindForReading(const Texture& texture) {
    Of(texture).bindFramebuffer(GL_READ_FRAMEBUFFER);
}

// One framebuffer, made on first use, serves both targets. It remembers its attachment, so the
// texture is attached only once.
void TextureImage::bindFramebuffer(GLenum target) {
    const bool isNew = !framebuffer;
    if (isNew) framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(target, *framebuffer);
    if (isNew) glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
}

// Leaves its framebuffer bound for drawing; Sized in gpu.cpp relies on that to clear the new
// samples at once.
SmoothTarget::SmoothTarget(int width, int height) : resolved(width, height) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, width, height);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SmoothTarget::Bind() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, resolved.Width(), resolved.Height());
}

Texture& SmoothTarget::Resolve() {
    const int width = resolved.Width();
    const int height = resolved.Height();
    TextureImage::BindForDrawing(resolved);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The scissor would clip the blit too. Blitting several samples to one needs equal rectangles
    // and the same colour format on both sides.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolved;
}

ShadowMap::ShadowMap(bool isRead) {
    // The map that shaders read stays bound to its own unit; the other is set up on unit 0 so that
    // it does not push it out.
    glActiveTexture(GL_TEXTURE0 + (isRead ? UNIT : 0));
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, Gpu::SHADOW_MAP_SIZE, Gpu::SHADOW_MAP_SIZE);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of a depth comparison. Without this mode GL ES treats a
    // depth texture with linear filtering as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Gpu::SHADOW_MAP_SIZE, Gpu::SHADOW_MAP_SIZE);
}

// Overwrites the whole depth, so no clear is needed before more is drawn. A depth blit needs the
// same format on both sides, which the constructor gives.
void ShadowMap::CopyFrom(const ShadowMap& other) const {
    Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    constexpr int SIZE = Gpu::SHADOW_MAP_SIZE;
    glBlitFramebuffer(0, 0, SIZE, SIZE, 0, 0, SIZE, SIZE, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace bauble::gl
