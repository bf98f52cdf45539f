#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

class Shader;

// The programs that have been built, by their pair of files.
class ShaderCache {
public:
    std::shared_ptr<Shader> load(const std::string& vertexFile, const std::string& fragmentFile);

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Shader>> shaders;
};
