#pragma once

#include "engine/Geometry.h"
#include "engine/Shader.h"

// A linked program of the current OpenGL ES context.
class GlShader final : public Shader {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    // Throws a FormatError with the compiler's first complaint.
    GlShader(const std::string& vertex, const std::string& fragment);
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader() override;

    void use(Size frameSize, float alphaThreshold) const;

private:
    GlShader();

    void attach(unsigned stage, const std::string& source) const;

    unsigned program;
    int projectionUniform = -1;
    int thresholdUniform = -1;
};
