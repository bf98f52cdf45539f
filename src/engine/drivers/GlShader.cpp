/*
 * Builds a GL program from two sources and gives it the inputs the renderer relies on. The
 * constructor compiles and attaches both stages, fixes the attribute locations, links, and then
 * looks up the uniforms, which have locations only after linking. use makes the program current
 * before setting its uniforms, because glUniform calls act on the current program.
 */
#include "engine/drivers/GlShader.h"

#include <GLES2/gl2.h>

#include "engine/formats/FormatError.h"

namespace {

// The log is cut to 255 characters and a terminator; without a line break the whole text is
// returned.
std::string firstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

} // namespace

GlShader::GlShader() : program(glCreateProgram()) {}

// Delegating has the destructor run if this one throws.
GlShader::GlShader(const std::string& vertex, const std::string& fragment) : GlShader() {
    attach(GL_VERTEX_SHADER, vertex);
    attach(GL_FRAGMENT_SHADER, fragment);
    // Locations take effect at the next link, so these come before it. Sharing them lets the
    // renderer set up its vertex arrays alike for each program.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw FormatError("it does not link: " + firstLineOfLog(program, glGetProgramInfoLog));
    // A uniform that the program doesn't use gets location -1, which glUniform calls silently
    // ignore.
    projectionUniform = glGetUniformLocation(program, "u_projection");
    thresholdUniform = glGetUniformLocation(program, "u_alphaThreshold");
}

GlShader::~GlShader() {
    glDeleteProgram(program);
}

void GlShader::attach(unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on with the program

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string name = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw FormatError("the " + name + " stage does not compile: " + firstLineOfLog(shader, glGetShaderInfoLog));
    }
}

void GlShader::use(Size frameSize, float alphaThreshold) const {
    // Written column by column, as GL expects. In a frame 800 wide, x = 0 maps to -1, 400 to 0 and
    // 800 to 1.
    const std::array<std::array<float, 4>, 4> projection{{
        {2 / frameSize.width, 0, 0, 0},
        {0, 2 / frameSize.height, 0, 0},
        {0, 0, 1, 0},
        {-1, -1, 0, 1},
    }};
    glUseProgram(program);
    glUniformMatrix4fv(projectionUniform, 1, GL_FALSE, projection[0].data());
    glUniform1f(thresholdUniform, alphaThreshold);
}
