#include "platform/backend/gpu.h"

#include <chrono>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <utility>

#include "platform/backend/gl_device.h"
#include "platform/backend/gl_objects.h"
#include "platform/backend/gl_program.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"

namespace bauble {
namespace {

struct Device {
    gl::Name passValues{glGenBuffers, glDeleteBuffers};
    gl::ShadowMap shadowMap;
    gl::ShadowMap settledShadows{false};
    std::optional<gl::SmoothTarget> screen;
    // Whether the screen's picture is in its resolved texture, since flat passes drew there.
    bool screenIsFlat = false;
    // While nothing is drawn into the screen's samples after they were cleared, the colour that they all hold
    // (premultiplied): resolving them is then a clear of the resolved texture.
    std::optional<Color> screenClearedTo;
    bool screenSamplesBound = false;
    // Shared by the cameras that draw into textures, and let go when none has drawn since the frame before.
    std::optional<gl::SmoothTarget> offscreen;
    bool offscreenIsUsed = false;
    // By shader, whether its files read the clock.
    std::unordered_map<std::string, bool> readsTime;
    // A picture of the screen that KeepScreen copied.
    std::unique_ptr<Texture> kept;
    // By shader and keywords; null for one that failed to build.
    std::unordered_map<std::string, std::unique_ptr<gl::Program>> programs;
    Texture white{1, 1};
    Mesh quad{MeshData{.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                       .uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                       .submeshes = {{0, 1, 2, 0, 2, 3}}}};
    bool passHasShadows = false;
    // Null until first needed, and for good when it fails to build.
    std::unique_ptr<gl::ComputeProgram> texelCounter;
    bool triedTexelCounter = false;
    gl::Name texelCounts{glGenBuffers, glDeleteBuffers};
    // By shader and kernel; null for one that failed to build.
    std::unordered_map<std::string, std::unique_ptr<gl::ComputeProgram>> kernels;
    bool supportsCompute = false;
    bool isSoftware = false;
};

// The work group's side in assets/shaders/count_texels.comp.
constexpr int COUNT_GROUP_SIZE = 16;

// A plain pointer, since assets ask for it while the process ends.
Device* device = nullptr;
int generation = 0;
int64_t drawCount = 0;
double workSeconds = 0;

// Runs calls that carry out or wait for the GPU's work, and adds the time they take to its account.
template <class Calls>
void AsGpuWork(Calls calls) {
    const auto start = std::chrono::steady_clock::now();
    calls();
    workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

// Of the same size.
void CopyPicture(const Texture& source, Texture& target) {
    gl::TextureImage::BindForReading(source);
    gl::TextureImage::BindForDrawing(target);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, target.Width(), target.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SetPassValues(const Gpu::PassValues& values) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, device->passValues);
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
    device->passHasShadows = values.shadowStrength > 0;
}

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

void Clear(std::optional<Color> color, bool depth) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) {
        const Color premultiplied = Premultiplied(*color);
        glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

gl::SmoothTarget& Sized(std::optional<gl::SmoothTarget>& target, Vec2 size) {
    if (!target || target->Size() != size) {
        target.emplace(static_cast<int>(size.x), static_cast<int>(size.y));
        Clear(BLACK, true);
        if (&target == &device->screen) {
            device->screenIsFlat = false;
            device->screenClearedTo = Premultiplied(BLACK);
        }
    }
    return *target;
}

// The screen's samples averaged into its resolved texture. Samples that hold only the colour they were
// cleared to need no reading: the first frames, whose 3D is covered, then build no program to resolve them.
Texture& ResolveSamples(gl::SmoothTarget& screen) {
    if (!device->screenClearedTo) return screen.Resolve();
    const Color color = *device->screenClearedTo;
    gl::TextureImage::BindForDrawing(screen.Resolved());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    return screen.Resolved();
}

// Copies its texture as it stands, pixel for pixel where the target is of the texture's size.
const Material& CopyMaterial() {
    static const Material copy = [] {
        Material material("copy");
        material.depthTest = material.depthWrite = false;
        return material;
    }();
    return copy;
}

const gl::Program* ProgramFor(const DrawItem& item) {
    const Material& material = *item.material;
    // Kept from draw to draw, so that finding a program that is built costs no allocation.
    static std::string key;
    key.assign(material.shader);
    const size_t definesStart = key.size();
    for (const std::string& keyword : material.Keywords())
        key.append("#define ").append(keyword).append("\n");
    if (item.texture || material.MainTexture()) key.append("#define HAS_MAIN_TEX\n");
    if (device->passHasShadows) key.append("#define HAS_SHADOWS\n");

    if (const auto found = device->programs.find(key); found != device->programs.end())
        return found->second.get();
    std::unique_ptr<gl::Program>& program = device->programs[key];
    const std::string defines = key.substr(definesStart);
    Faults::Guard("shader " + material.shader,
                  [&] { program = std::make_unique<gl::Program>(material.shader, defines); });
    return program.get();
}

// Whatever the mode, the target's alpha ends up as coverage and its colours premultiplied.
void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void SetState(const DrawItem& item) {
    const Material& material = *item.material;
    SetBlend(material.blend);
    SetEnabled(GL_DEPTH_TEST, material.depthTest || material.depthWrite);
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(material.depthWrite);
    SetEnabled(GL_CULL_FACE, material.cull != Cull::None);
    const bool isMirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_SCISSOR_TEST, item.scissor.has_value());
    if (item.scissor) {
        const glm::ivec2 corner(glm::round(item.scissor->min));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(item.scissor->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

}  // namespace

void gl::StartDevice() {
    ++generation;
    device = new Device;
    device->white.Fill(WHITE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    device->supportsCompute = major > 3 || (major == 3 && minor >= 1);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    device->isSoftware = name.find("llvmpipe") != std::string_view::npos ||
                         name.find("softpipe") != std::string_view::npos ||
                         name.find("swrast") != std::string_view::npos;
}

void gl::StopDevice() {
    delete device;
    device = nullptr;
}

namespace Gpu {

bool IsStarted() { return device != nullptr; }

int Generation() { return generation; }

void BeginScenePass(const Texture* target, const PassValues& values, std::optional<Color> clearColor,
                    bool clearDepth) {
    if (target) device->offscreenIsUsed = true;
    (target ? Sized(device->offscreen, target->Size()) : Sized(device->screen, Screen::Size())).Bind();
    Clear(clearColor, clearDepth);
    device->screenSamplesBound = !target;
    if (!target && clearColor) device->screenClearedTo = Premultiplied(*clearColor);
    if (!target && std::exchange(device->screenIsFlat, false) && !clearColor) {
        // The samples are behind what the flat passes drew: the picture goes back into them.
        SetPassValues({});
        DrawQuad(CopyMaterial(), &device->screen->Resolved());
    }
    SetPassValues(values);
}

void BeginFlatScreenPass(const PassValues& values, std::optional<Color> clearColor) {
    gl::SmoothTarget& screen = Sized(device->screen, Screen::Size());
    device->screenSamplesBound = false;
    if (!std::exchange(device->screenIsFlat, true)) ResolveSamples(screen);
    gl::TextureImage::BindForDrawing(screen.Resolved());
    if (clearColor) Clear(clearColor, false);
    SetPassValues(values);
}

void ResolveInto(Texture& target) {
    const Texture& premultiplied = device->offscreen->Resolve();
    BeginTexturePass(target, {});
    DrawQuad(Material("unpremultiply"), &premultiplied);
}

void LetGoOfIdleTargets() {
    if (!std::exchange(device->offscreenIsUsed, false)) device->offscreen.reset();
}

void KeepScreen() {
    gl::SmoothTarget& screen = Sized(device->screen, Screen::Size());
    // Resolving leaves the samples as they are, for the passes that carry on from them.
    const Texture& picture = device->screenIsFlat ? screen.Resolved() : ResolveSamples(screen);
    if (!device->kept || device->kept->Size() != picture.Size())
        device->kept = std::make_unique<Texture>(picture.Width(), picture.Height());
    CopyPicture(picture, *device->kept);
}

bool RestoreKeptScreen() {
    if (!device->kept || device->kept->Size() != Screen::Size()) return false;
    gl::SmoothTarget& screen = Sized(device->screen, Screen::Size());
    CopyPicture(*device->kept, screen.Resolved());
    device->screenIsFlat = true;
    return true;
}

void BeginSettledShadowPass(const PassValues& values) {
    device->screenSamplesBound = false;
    device->settledShadows.Bind();
    Clear(std::nullopt, true);
    SetPassValues(values);
}

void BeginShadowPass(const PassValues& values, bool startsFromSettled) {
    device->screenSamplesBound = false;
    if (startsFromSettled) {
        device->shadowMap.CopyFrom(device->settledShadows);
    } else {
        device->shadowMap.Bind();
        Clear(std::nullopt, true);
    }
    SetPassValues(values);
}

void BeginTexturePass(Texture& target, const PassValues& values) {
    device->screenSamplesBound = false;
    gl::TextureImage::BindForDrawing(target);
    SetPassValues(values);
}

namespace {

// A draw that the frame's account of draws leaves out, when `counted` is false.
void Submit(const DrawItem& item, bool counted) {
    if (item.submesh < 0 || item.submesh >= item.mesh->SubmeshCount() || item.firstIndex < 0) return;
    const int available =
        static_cast<int>(item.mesh->Data().submeshes[item.submesh].size()) - item.firstIndex;
    const int count =
        item.indexCount == DrawItem::ALL_INDICES ? available : std::min(item.indexCount, available);
    if (count <= 0) return;
    const gl::Program* program = ProgramFor(item);
    if (!program) return;
    if (device->screenSamplesBound) device->screenClearedTo.reset();

    program->Use(item, device->white);
    SetState(item);
    const size_t first = gl::MeshBuffers::Bind(*item.mesh).FirstIndex(item.submesh) + item.firstIndex;
    const auto drawWithout = [&](GLenum face) {
        glCullFace(face);
        // GL takes the offset into the bound index buffer as a pointer.
        glDrawElements(
            GL_TRIANGLES, count, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(first * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
        if (counted) ++drawCount;
    };
    if (item.material->cull == Cull::BackThenFront) drawWithout(GL_FRONT);
    drawWithout(item.material->cull == Cull::Front ? GL_FRONT : GL_BACK);
}

}  // namespace

void Draw(const DrawItem& item) { Submit(item, true); }

bool ReadsTime(const DrawItem& item) {
    const std::string& shader = item.material->shader;
    auto [found, isNew] = device->readsTime.try_emplace(shader, false);
    // A shader that is missing draws nothing, and its fault is told when it is drawn.
    if (isNew) {
        try {
            found->second = gl::ReadsTime(shader);
        } catch (const std::runtime_error&) {
            found->second = false;
        }
    }
    return found->second;
}

void DrawQuad(const Material& material, const Texture* source, std::optional<Rect> scissor) {
    Draw({.mesh = &device->quad, .material = &material, .texture = source, .scissor = scissor});
}

int64_t DrawCount() { return drawCount; }

double WorkSeconds() { return workSeconds; }

void Finish() { glFinish(); }

void AwaitPasses() {
    if (device && device->isSoftware) AsGpuWork([] { glFinish(); });
}

void Fill(Texture& target, Color color) {
    gl::TextureImage::BindForDrawing(target);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

TexelCount CountDifferingTexels(const Texture& texture, const Texture& mask, Color reference,
                                float threshold) {
    if (!std::exchange(device->triedTexelCounter, true)) {
        Faults::Guard("shader count_texels",
                      [] { device->texelCounter = std::make_unique<gl::ComputeProgram>("count_texels"); });
    }
    if (!device->texelCounter) return {};
    const gl::ComputeProgram& program = *device->texelCounter;
    program.Use();
    gl::TextureImage::BindForSampling(texture, 0);
    gl::TextureImage::BindForSampling(mask, 1);
    glUniform1i(program.Location("uTexture"), 0);
    glUniform1i(program.Location("uMask"), 1);
    glUniform4f(program.Location("uReference"), reference.r, reference.g, reference.b, reference.a);
    glUniform1f(program.Location("uThreshold"), threshold);

    const GLuint zeros[2] = {0, 0};
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, device->texelCounts);
    glBufferData(GL_SHADER_STORAGE_BUFFER, sizeof zeros, zeros, GL_DYNAMIC_READ);
    const auto groups = [](int side) {
        return static_cast<GLuint>((side + COUNT_GROUP_SIZE - 1) / COUNT_GROUP_SIZE);
    };
    TexelCount count;
    AsGpuWork([&] {
        glDispatchCompute(groups(texture.Width()), groups(texture.Height()), 1);
        glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
        glFinish();
    });
    if (const auto* sums = static_cast<const GLuint*>(
            glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, sizeof zeros, GL_MAP_READ_BIT))) {
        count = {sums[0], sums[1]};
        glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    }
    glActiveTexture(GL_TEXTURE0);
    return count;
}

bool SupportsCompute() { return device && device->supportsCompute; }

bool IsSoftwareRenderer() { return device && device->isSoftware; }

void DispatchCompute(const ComputeDispatch& dispatch) {
    const std::string& key = dispatch.key;
    auto [entry, isNew] = device->kernels.try_emplace(key);
    std::unique_ptr<gl::ComputeProgram>& program = entry->second;
    if (isNew) {
        program = std::make_unique<gl::ComputeProgram>(
            std::string(dispatch.shader), "#define KERNEL_" + std::string(dispatch.kernel) + "\n");
    }
    if (!program) throw std::runtime_error("The kernel " + key + " did not build");
    program->Use();

    // Images first: binding one for upload uses the active texture unit, which a sampler may hold.
    for (const gl::ComputeProgram::Uniform& uniform : program->Uniforms()) {
        if (uniform.type != GL_IMAGE_2D) continue;
        Asset<Texture> image = dispatch.textures->HasProperty(uniform.name)
                                   ? dispatch.textures->GetTexture(uniform.name)
                                   : dispatch.values->GetTexture(uniform.name);
        if (!image) throw std::runtime_error("The kernel " + key + " has no texture " + uniform.name);
        gl::TextureImage::BindAsImage(*image, uniform.binding);
    }
    int samplerUnit = 0;
    for (const gl::ComputeProgram::Uniform& uniform : program->Uniforms()) {
        const auto texture = [&] {
            Asset<Texture> found = dispatch.textures->GetTexture(uniform.name);
            if (!dispatch.textures->HasProperty(uniform.name))
                found = dispatch.values->GetTexture(uniform.name);
            if (!found) throw std::runtime_error("The kernel " + key + " has no texture " + uniform.name);
            return found;
        };
        const Vec4 vector = dispatch.values->GetVector(uniform.name);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1f(uniform.location, dispatch.values->GetFloat(uniform.name)); break;
            case GL_INT:
                glUniform1i(uniform.location, static_cast<int>(dispatch.values->GetFloat(uniform.name)));
                break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
            case GL_SAMPLER_2D:
                gl::TextureImage::BindForSampling(*texture(), samplerUnit);
                glUniform1i(uniform.location, samplerUnit++);
                break;
            default: break;
        }
    }
    AsGpuWork([&] {
        glDispatchCompute(static_cast<GLuint>(std::max(dispatch.groups.x, 0)),
                          static_cast<GLuint>(std::max(dispatch.groups.y, 0)),
                          static_cast<GLuint>(std::max(dispatch.groups.z, 0)));
        // What a kernel wrote is seen by whatever reads it next: a kernel, a draw, a copy or a read-back.
        glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_TEXTURE_FETCH_BARRIER_BIT |
                        GL_FRAMEBUFFER_BARRIER_BIT | GL_TEXTURE_UPDATE_BARRIER_BIT |
                        GL_PIXEL_BUFFER_BARRIER_BIT);
    });
    glActiveTexture(GL_TEXTURE0);
}

Texture& ResolveScreen() {
    gl::SmoothTarget& screen = Sized(device->screen, Screen::Size());
    return device->screenIsFlat ? screen.Resolved() : ResolveSamples(screen);
}

void ShowScreen(int left, int bottom, Color bars) {
    Texture& picture = ResolveScreen();
    device->screenSamplesBound = false;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Drawn, not blitted: a software driver builds a program of its own for a blit into the window's
    // format, which would cost the first frame more than all the rest of its drawing. Each pixel's centre
    // falls on its texel's, which the nearest texel then gives as it is.
    glViewport(left, bottom, picture.Width(), picture.Height());
    SetPassValues({});
    const TextureFilter filter = std::exchange(picture.filter, TextureFilter::Point);
    Submit({.mesh = &device->quad, .material = &CopyMaterial(), .texture = &picture}, false);
    picture.filter = filter;
}

void ReadBack(const Texture& texture, std::span<uint8_t> bytes) {
    if (!IsStarted()) return;
    gl::TextureImage::BindForReading(texture);
    // The wait for what was asked before is the GPU's; the copy that follows is ours.
    AsGpuWork([] { glFinish(); });
    const auto read = [&](GLenum type, void* pixels) {
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, type, pixels);
    };
    // Only four bytes or four floats to a pixel can be read everywhere.
    if (texture.Format() == TextureFormat::RGBA8) {
        read(GL_UNSIGNED_BYTE, bytes.data());
    } else if (texture.Format() == TextureFormat::R8) {
        std::vector<uint8_t> rgba(bytes.size() * 4);
        read(GL_UNSIGNED_BYTE, rgba.data());
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = rgba[i * 4];
    } else {
        std::vector<float> floats(bytes.size() / sizeof(uint16_t));
        read(GL_FLOAT, floats.data());
        for (size_t i = 0; i < floats.size(); ++i) {
            const uint16_t half = glm::packHalf1x16(floats[i]);
            std::memcpy(&bytes[i * sizeof half], &half, sizeof half);
        }
    }
}

}  // namespace Gpu
}  // namespace bauble
