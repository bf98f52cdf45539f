/*
 * Draws recorded batches in order, setting the whole GL state for each one from its own record.
 * The surface is cleared first, then each batch picks a program, binds its texture if it has one,
 * sets blending, stencil and scissor, and submits its triangles. Masks live in the stencil buffer
 * as a nesting depth: mask batches change the depth without painting, and other batches paint only
 * where it matches theirs.
 */
#include "engine/drivers/GlRenderer.h"

#include <GLES2/gl2.h>

#include "engine/drivers/GlTexture.h"

namespace {

using Batch = BatchCanvas::Batch;
using Pass = BatchCanvas::Pass;
using Vertex = BatchCanvas::Vertex;

constexpr const char* kVertexStage = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;

    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    }
)";

// Medium precision is too coarse for a large sheet, and a software renderer only loses time by converting to it.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

// The body becomes the inside of main, so it can use the uniforms and varyings that the preamble
// declares.
std::string fragmentStage(const std::string& body) {
    return kFragmentPreamble + ("void main() {" + body + "}");
}

void setEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

void applyPass(const BatchCanvas::State& state) {
    const GLboolean paints = !state.isMask();
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_BLEND, state.pass == Pass::blended);
    setEnabled(GL_STENCIL_TEST, state.isMask() || state.maskDepth > 0);
    // Only pixels whose stencil equals maskDepth pass. At depth 1, enterMask raises 1 to 2 and
    // leaves pixels outside the outer mask alone; the other mask pass lowers its matches by one. A
    // changed pixel no longer matches, so overlapping triangles in a batch count once.
    glStencilFunc(GL_EQUAL, state.maskDepth, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.pass == Pass::enterMask ? GL_INCR : GL_DECR);
}

void applyScissor(const BatchCanvas::Box& box, Size frameSize, const Rect& viewport) {
    const auto column = [&](float x) {
        return static_cast<GLint>(std::lround(viewport.left() + x * viewport.size.width / frameSize.width));
    };
    const auto row = [&](float y) {
        return static_cast<GLint>(std::lround(viewport.bottom() + y * viewport.size.height / frameSize.height));
    };
    // Edges are rounded first and sizes taken from their difference, so neighbouring boxes meet
    // without gap or overlap. With 100 pixels for 30 units, x from 10 to 20 covers columns 33 to
    // 67, and a box starting at 20 begins at 67.
    glScissor(column(box.left), row(box.bottom), column(box.right) - column(box.left), row(box.top) - row(box.bottom));
}

void drawTriangles(const std::vector<Vertex>& vertices) {
    // GL reads straight from this vector during glDrawArrays, so it must not be empty and no array
    // buffer may be bound.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(GlShader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(GlShader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(GlShader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void clearSurface(bool withStencil) {
    // glClear obeys the scissor and the colour mask, and the previous draw may have left both
    // restricted.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(withStencil ? GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

} // namespace

GlRenderer::GlRenderer()
    : plain(kVertexStage, fragmentStage("gl_FragColor = v_color;")),
      textured(kVertexStage, fragmentStage("gl_FragColor = v_color * texture2D(u_texture, v_texCoord);")),
      mask(kVertexStage, fragmentStage("if (texture2D(u_texture, v_texCoord).a <= u_alphaThreshold) discard;"
                                       "gl_FragColor = v_color;")) {
    glDisable(GL_DITHER);
    // Colours are expected with alpha already multiplied in, as decodePicture delivers them, hence
    // a source factor of one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {GlShader::kPosition, GlShader::kColor, GlShader::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

void GlRenderer::draw(std::span<const Batch> batches, Size frameSize, const Rect& viewport) const {
    clearSurface(std::ranges::any_of(batches, [](const Batch& batch) { return batch.state.isMask(); }));
    glViewport(static_cast<GLint>(viewport.left()), static_cast<GLint>(viewport.bottom()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glEnable(GL_SCISSOR_TEST);

    for (const Batch& batch : batches) {
        const BatchCanvas::State& state = batch.state;
        shaderFor(state).use(frameSize, state.alphaThreshold);
        if (state.texture) static_cast<const GlTexture&>(*state.texture).bind();
        applyPass(state);
        applyScissor(batch.scissor, frameSize, viewport);
        drawTriangles(batch.triangles);
    }
}

const GlShader& GlRenderer::shaderFor(const BatchCanvas::State& state) const {
    // Masks come before a batch's own shader, since only this program discards by the alpha
    // threshold, and a discarded fragment leaves the stencil unchanged.
    if (state.isMask()) return mask;
    if (state.shader) return static_cast<const GlShader&>(*state.shader);
    return state.texture ? textured : plain;
}
