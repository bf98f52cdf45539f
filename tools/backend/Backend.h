#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Keys.h"

namespace local {

class Content;
class Database;
class Form;
class Json;

struct Request {
    std::string method; // "GET" or "POST"
    std::string origin; // the address that the backend was reached at, such as "http://127.0.0.1:8765"
    std::string target; // the path and the query
    std::string body = {};
};

struct Response {
    int status;
    std::string contentType;
    std::string body;
};

// The stand-in for the game's backend, without its network: one request in, one response out (docs/protocol.md). It
// draws no random numbers, so the same requests at the same times get the same responses. Not for two threads at once.
class Backend {
public:
    struct Options {
        Keys keys;
        std::function<std::int64_t()> now; // Unix seconds
        std::filesystem::path database = ":memory:";
        std::filesystem::path content = "tools/backend/content";
        std::filesystem::path pictures = "build/assets/backend";
    };

    // Throws std::runtime_error when the content or the database can't be read.
    explicit Backend(Options options);
    ~Backend();

    Response answer(const Request& request);

private:
    Response answerCall(const Request& request, const Form& query);
    Json carryOut(const std::string& origin, const std::string& action, const Form& form);
    Response answerPicture(const std::string& name) const;

    Options options;
    std::unique_ptr<Content> content;
    std::unique_ptr<Database> database;
};

} // namespace local
