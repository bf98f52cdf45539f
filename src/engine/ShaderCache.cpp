/*
 * Compiles a shader from its two files at the first request for the pair, and hands out the same
 * object afterwards.
 */
#include "engine/ShaderCache.h"

#include "engine/Asset.h"
#include "engine/Display.h"

std::shared_ptr<Shader> ShaderCache::load(const std::string& vertexFile, const std::string& fragmentFile) {
    // A pair that gave null stays in the map as null, so the next request tries it again.
    std::shared_ptr<Shader>& shader = shaders[{vertexFile, fragmentFile}];
    if (shader) return shader;
    return shader = loadAsset("shader", vertexFile, [&](const std::string& vertex) {
               return loadAsset("shader", fragmentFile, [&](const std::string& fragment) {
                   return Engine::display().compileShader(vertex, fragment);
               });
           });
}
