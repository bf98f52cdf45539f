#pragma once

#include "backend/Backend.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/headless/ScriptedHttp.h"

// HTTP to a local backend inside this process, on the engine's clock, whatever address is asked for. Every request is
// answered at the next step; for faults, replace the responder with one that tampers with what `relay` answers.
// Link `local-backend`.
class InProcessHttp : public ScriptedHttp {
public:
    static constexpr const char* kKeysFile = "build/settings.json";

    // What the backend knows is kept in the database file, if one is named, and else ends with it.
    explicit InProcessHttp(local::Keys keys = local::Keys::read(kKeysFile), const std::string& database = {})
        : backend({.keys = std::move(keys),
                   .now = [] { return static_cast<std::int64_t>(Engine::clock().now()); },
                   .database = database.empty() ? ":memory:" : database}) {
        responder = [this](const HttpRequest& request) { return relay(request); };
    }

    HttpResponse relay(const HttpRequest& request) {
        const std::size_t path = request.url.find('/', std::string_view("https://").size());
        if (path == std::string::npos) return {};
        local::Response response = backend.answer({.method = request.form ? "POST" : "GET",
                                                   .origin = request.url.substr(0, path),
                                                   .target = request.url.substr(path),
                                                   .body = request.form.value_or("")});
        return {.succeeded = response.status == 200, .status = response.status, .body = std::move(response.body)};
    }

private:
    local::Backend backend;
};
