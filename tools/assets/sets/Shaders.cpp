/*
 * Adds the source text of a vertex and a fragment shader that draw a tinted texture in shades of
 * grey.
 */
#include "assets/pack/Package.h"

namespace art {
namespace {

constexpr const char* kVertexShader = R"(attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// The tint is applied before the weighting, so it changes only brightness and opacity. The weights
// add up to 1, so white stays white, while pure red becomes 0.299.
constexpr const char* kGrayscaleShader = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

void addShaders(Package& package) {
    package.file("shaders/grayscale.vsh", [] { return kVertexShader; });
    package.file("shaders/grayscale.fsh", [] { return kGrayscaleShader; });
}

const Set kSet{"shaders", addShaders};

} // namespace
} // namespace art
