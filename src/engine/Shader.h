#pragma once

#include <memory>
#include <string>

// A program in GLSL ES 1.00 that a sprite is drawn with. It is given, and need not use:
//
//     attribute vec2 a_position;     in frame pixels (location 0)
//     attribute vec4 a_color;        tint and opacity, premultiplied (location 1)
//     attribute vec2 a_texCoord;     (location 2)
//     uniform mat4 u_projection;     from frame pixels to clip space
//     uniform sampler2D u_texture;   premultiplied, as the colour that the program answers must be
class Shader {
public:
    // Built once for each pair of files. None, and a warning, if they can't be read or don't compile.
    static std::shared_ptr<Shader> load(const std::string& vertexFile, const std::string& fragmentFile);

    virtual ~Shader() = default;
};
