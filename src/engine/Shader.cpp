/*
 * Passes the request to the engine's shared cache, which builds the program.
 */
#include "engine/Shader.h"

#include "engine/Engine.h"
#include "engine/ShaderCache.h"

std::shared_ptr<Shader> Shader::load(const std::string& vertexFile, const std::string& fragmentFile) {
    return Engine::shaders().load(vertexFile, fragmentFile);
}
