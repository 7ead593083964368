#pragma once

#include <GLES3/gl31.h>

#include "platform/render/draw_item.h"

namespace bauble::gl {

// Whether the files of a shader of assets/shaders/ read the pass's clock. Throws std::runtime_error when one
// is missing.
bool ReadsTime(const std::string& shader);

// One shader of assets/shaders/ built with one set of keywords.
class Program {
public:
    // `defines` goes in front of both stages. Throws std::runtime_error with the compiler's words.
    Program(const std::string& shader, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Makes it current and sets every uniform. `white` stands in for unset textures.
    void Use(const DrawItem& item, const Texture& white) const;

private:
    // A uniform that a material's property feeds.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
        GLint length;
        int textureUnit;
    };

    void findProperties();
    static void set(const Property& property, const DrawItem& item, const Texture& white);

    GLuint program;
    GLint modelLocation;
    GLint normalMatrixLocation;
    GLint boundsLocation;
    GLint opaqueLocation;
    std::vector<Property> properties;
};

// A compute shader of assets/shaders/<name>.comp, whose uniforms are set by name.
class ComputeProgram {
public:
    // An active uniform; `binding` is the image unit that the shader gives an image.
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint binding;
    };

    // `defines` goes in front. Throws std::runtime_error with the compiler's words.
    explicit ComputeProgram(const std::string& shader, const std::string& defines = "");
    ~ComputeProgram();
    ComputeProgram(const ComputeProgram&) = delete;
    ComputeProgram& operator=(const ComputeProgram&) = delete;

    // Makes it current.
    void Use() const;
    // -1 for a uniform that the shader does not use.
    GLint Location(const char* uniform) const { return glGetUniformLocation(program, uniform); }
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    GLuint program;
    std::vector<Uniform> uniforms;
};

}  // namespace bauble::gl
