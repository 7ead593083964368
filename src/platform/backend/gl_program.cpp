/*
 * Turns shader files into linked GL programs and feeds them their uniforms. Source joins a stage's
 * file with its includes behind the preamble and the defines; AttachStage compiles the result, and
 * LinkOrThrow links the stages. Program then lists the active uniforms once, and Use sets them by
 * name from the material of each draw. ComputeProgram lists its uniforms too, but leaves setting
 * them to its caller. A failed build deletes its GL program and throws std::runtime_error.
 */
#include "platform/backend/gl_program.h"

#include <fmt/core.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "platform/backend/gl_objects.h"
#include "platform/backend/gpu.h"
#include "platform/base/normal_matrix.h"
#include "platform/storage/files.h"

namespace bauble::gl {
namespace {

// The version line has to come first, so the defines follow this text. GL ES gives floats in a
// fragment shader no default precision, and sampler2D only a low one.
constexpr std::string_view PREAMBLE = "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr std::string_view INCLUDE = "#include \"";
// The file that declares the pass's values, and the one of them that moves in every frame.
constexpr std::string_view PASS_FILE = "pass.glsl";
constexpr std::string_view TIME = "uTime";
constexpr std::array<std::string_view, 5> BUILT_IN = {"uModel", "uNormalMatrix", "uBounds", "uOpaque",
                                                      "uShadowMap"};

// The text of a file in the shaders folder, or null where there is none. Each is read once, for all the
// programs and keywords built from it.
const std::string* ShaderText(const std::string& file) {
    // A missing file is remembered as well. The map never moves its elements, so pointers given
    // out stay valid while an include adds more files.
    static std::unordered_map<std::string, std::optional<std::string>> texts;
    auto [found, isNew] = texts.try_emplace(file);
    if (isNew) found->second = Files::Read(Files::AssetsFolder() / "shaders" / file);
    return found->second ? &*found->second : nullptr;
}

// One stage's text. Each file is included once, and the compiler's messages name it by its place in `files`.
struct Source {
    void Append(const std::string& file) {
        if (std::ranges::count(files, file) > 0) return;
        const std::string* content = ShaderText(file);
        if (!content) throw std::runtime_error("There is no shader file " + file);
        const size_t fileNumber = files.size();
        // Listed before its lines are read, so files that include each other come to an end.
        files.push_back(file);
        // A plain search of the text: a mention in a comment or under an unset keyword counts too.
        // The pass file is left out, since it names the clock whether or not the shader uses it.
        if (file != PASS_FILE && content->find(TIME) != std::string::npos) readsTime = true;

        std::istringstream lines(*content);
        text += fmt::format("#line 1 {}\n", fileNumber);
        int lineNumber = 1;
        for (std::string line; std::getline(lines, line); ++lineNumber) {
            if (line.starts_with(INCLUDE)) {
                // For #include "pass.glsl" the last quote is at 19 and the prefix is 10 long,
                // which leaves the 9 characters of the name.
                Append(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()));
                line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
            }
            text += line + '\n';
        }
    }

    std::string text;
    std::vector<std::string> files;
    bool readsTime = false;
};

std::string VertexFile(const std::string& shader) {
    const std::string own = shader + ".vert";
    return ShaderText(own) ? own : "mesh.vert";
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    Source source{std::string(PREAMBLE) + defines};
    source.Append(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.text.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before the result is known, so that deleting the program after a failure also frees
    // the shader.
    glAttachShader(program, shader);
    // It lives on while it is attached: LinkOrThrow detaches it.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::string message = log;
    for (size_t i = 0; i < source.files.size(); ++i) message += fmt::format(" {}={}", i, source.files[i]);
    throw std::runtime_error(message);
}

// Detaches the stages once linked: the driver then frees their texts and what it compiled them into, which
// the linked program no longer needs.
void LinkOrThrow(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    std::array<GLuint, 2> stages{};
    GLsizei attached = 0;
    glGetAttachedShaders(program, static_cast<GLsizei>(stages.size()), &attached, stages.data());
    for (GLsizei i = 0; i < attached; ++i) glDetachShader(program, stages[i]);
    if (linked) return;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(log);
}

GLuint Link(const std::string& shader, const std::string& defines) {
    const GLuint program = glCreateProgram();
    try {
        AttachStage(program, GL_VERTEX_SHADER, VertexFile(shader), defines);
        AttachStage(program, GL_FRAGMENT_SHADER, shader + ".frag", defines);
        LinkOrThrow(program);
        return program;
    } catch (...) {
        glDeleteProgram(program);
        throw;
    }
}

}  // namespace

// Needs no GL context, as it only gathers text. Both stages go into one Source, so a file they
// share is searched once.
bool ReadsTime(const std::string& shader) {
    Source source;
    source.Append(VertexFile(shader));
    source.Append(shader + ".frag");
    return source.readsTime;
}

// The locations are asked of `program`, so that member has to stay declared first. A uniform that
// the shader does not use gets -1, which GL ignores when it is set.
Program::Program(const std::string& shader, const std::string& defines)
    : program(Link(shader, defines)),
      modelLocation(glGetUniformLocation(program, "uModel")),
      normalMatrixLocation(glGetUniformLocation(program, "uNormalMatrix")),
      boundsLocation(glGetUniformLocation(program, "uBounds")),
      opaqueLocation(glGetUniformLocation(program, "uOpaque")) {
    glProgramUniform1i(program, glGetUniformLocation(program, "uShadowMap"), ShadowMap::UNIT);
    findProperties();
}

Program::~Program() {
    if (Gpu::IsStarted()) glDeleteProgram(program);
}

void Program::Use(const DrawItem& item, const Texture& white) const {
    glUseProgram(program);
    glUniformMatrix4fv(modelLocation, 1, GL_FALSE, &item.matrix[0].x);
    const glm::mat3 normalMatrix = NormalMatrix(item.matrix);
    glUniformMatrix3fv(normalMatrixLocation, 1, GL_FALSE, &normalMatrix[0].x);
    glUniform1f(opaqueLocation, item.material->blend == Blend::Opaque ? 1 : 0);
    // Bounds are fetched only for a shader that uses them. A box of 2 x 6 x 4 gives its centre and
    // 3, half its longest side.
    if (boundsLocation >= 0) {
        const Bounds& bounds = item.mesh->GetBounds();
        const Vec3 size = bounds.Size();
        const Vec4 sphere(bounds.Center(), std::max({size.x, size.y, size.z}) / 2);
        glUniform4fv(boundsLocation, 1, &sphere.x);
    }
    // GL keeps uniform values in the program, which several materials may share, so they are set
    // again at each draw.
    for (const Property& property : properties) set(property, item, white);
}

void Program::findProperties() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        Property property{};
        glGetActiveUniform(program, i, sizeof name, nullptr, &property.length, &property.type, name);
        property.location = glGetUniformLocation(program, name);
        // An array is listed by its first element.
        property.name = std::string_view(name).substr(0, std::string_view(name).find('['));
        // Values in a uniform block have no location of their own; they come from the pass's
        // buffer.
        if (property.location < 0 || std::ranges::count(BUILT_IN, property.name) > 0) continue;
        if (property.type == GL_SAMPLER_2D) {
            // Units count up from 0 and must stay below ShadowMap::UNIT, whose texture stays
            // bound.
            property.textureUnit = nextUnit++;
            glProgramUniform1i(program, property.location, property.textureUnit);
        }
        properties.push_back(std::move(property));
    }
}

void Program::set(const Property& property, const DrawItem& item, const Texture& white) {
    const Material& material = *item.material;
    const std::string& name = property.name;
    const GLint location = property.location;
    const Vec4 vector = material.GetVector(name);
    switch (property.type) {
        case GL_FLOAT: glUniform1f(location, material.GetFloat(name)); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(location, static_cast<int>(material.GetFloat(name))); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: {
            std::vector<Color> colors = material.GetColorArray(name);
            if (colors.empty()) colors.push_back(material.GetColor(name));
            // GL reads as many colours as the shader's array holds. Three for an array of four get
            // a clear fourth, and extra ones are dropped.
            colors.resize(property.length, CLEAR);
            glUniform4fv(location, property.length, &colors[0].r);
            break;
        }
        case GL_FLOAT_MAT4: {
            const Mat4 matrix = material.GetMatrix(name);
            glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
            break;
        }
        case GL_SAMPLER_2D: {
            // The item's own texture takes the place of the material's main one, in step with the
            // HAS_MAIN_TEX define in ProgramFor.
            const Texture* texture =
                item.texture && name == "_MainTex" ? item.texture : material.GetTexture(name).Get();
            TextureImage::BindForSampling(texture ? *texture : white, property.textureUnit);
            break;
        }
        default: break;
    }
}

ComputeProgram::ComputeProgram(const std::string& shader, const std::string& defines)
    : program(glCreateProgram()) {
    try {
        AttachStage(program, GL_COMPUTE_SHADER, shader + ".comp", defines);
        LinkOrThrow(program);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(program);
        throw;
    }
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        Uniform uniform{name, glGetUniformLocation(program, name), type, 0};
        if (uniform.location < 0) continue;
        // GL ES lets only the shader's layout choose an image's unit, so it is read here for the
        // caller to bind to.
        if (type == GL_IMAGE_2D) glGetUniformiv(program, uniform.location, &uniform.binding);
        uniforms.push_back(std::move(uniform));
    }
}

ComputeProgram::~ComputeProgram() {
    if (Gpu::IsStarted()) glDeleteProgram(program);
}

// Has to come before the caller's glUniform calls, which write to the current program.
void ComputeProgram::Use() const { glUseProgram(program); }

}  // namespace bauble::gl
