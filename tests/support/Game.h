#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

class Lifecycle;
class ManualClock;
class PlayedHost;
class ScriptedHttp;
class SilentAudio;
struct HttpRequest;
struct HttpResponse;

// Who is playing, and on what. What is left out is as for a new player of the free club.
struct GameSetup {
    std::optional<std::int64_t> coins = {};
    std::optional<int> gems = {};
    std::optional<int> bonusPoints = {};
    std::optional<int> level = 1; // none keeps the level that the settings hold
    std::string package = {};
    long seed = 1;
    bool online = true;
    bool skipsLoader = true;
    bool showsPopups = false; // those that open by themselves: the daily board, the lobby's deal, the rate prompt
    Size frame{1280, 720};
    std::shared_ptr<Display> display = {};          // in place of the headless one
    std::shared_ptr<Store> store = {};              // likewise
    std::string backendDatabase = {};               // a file, for a backend that outlives the game; else in memory
    std::vector<std::string> expectedWarnings = {}; // from the start on, as `Game::expectWarnings` lets them pass
};

// The whole game with its real package, on headless drivers, against the desktop host and a local backend in this
// process, played by touches. It starts in the lobby. Time passes only when asked to. There can be one in a process.
//
// What goes wrong throws a std::runtime_error: something to tap that is not there, a wait that never ends, and any
// warning in the log (a missing asset is one) that was not expected.
class Game {
public:
    using Condition = std::function<bool()>;
    using Fields = std::map<std::string, std::string>;

    explicit Game(const GameSetup& setup = {});
    ~Game();

    void step();
    void wait(double seconds);
    // Steps until the condition holds, and answers whether it did in time.
    bool eventually(const Condition& condition, double seconds = 60);
    void waitUntil(const std::string& what, const Condition& condition, double seconds = 60);
    // Until `find` has it and no scene is changing.
    Node& waitFor(const std::string& name, double seconds = 60);
    template <class T>
    T& waitForScene(double seconds = 60) {
        waitUntil(
            typeid(T).name(), [this] { return scene<T>() && Engine::director().isSettled(); }, seconds);
        return *scene<T>();
    }

    // What shows on the running scene, front to back: pictures by their name or its last parts ("btn-spin.png"),
    // labels by their whole text, or nodes by their class.
    Node* find(const std::string& name) const;
    std::vector<Node*> findAll(const std::string& name) const;
    bool shows(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> texts() const;
    std::vector<Node*> visibleNodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T = Scene>
    T* scene() const {
        return dynamic_cast<T*>(Engine::director().runningScene());
    }

    // Real touches, at the middle of what is named: whatever lies in front takes them. Points are frame pixels.
    void tap(const std::string& name) { hold(name, 0); }
    void tap(const Node& node) { hold(node.toWorld(node.center()), 0); }
    void tapAt(Vec2 point) { hold(point, 0); }
    void hold(const std::string& name, double seconds);
    void hold(Vec2 point, double seconds);
    void swipe(Vec2 from, Vec2 to, double seconds = 0.2);
    void backKey();
    void spendInBackground(double seconds);
    // As the system does before it ends a process that it has sent to the background.
    void enterBackground();
    void enterForeground();

    // Goes straight to a machine, locked or not, and waits until it can be spun.
    void openMachine(kGameplayId machine);

    std::int64_t coins() const;
    int gems() const;
    int bonusPoints() const;

    // The form fields, still encoded, of each call of an action that has reached the backend.
    std::vector<Fields> calls(const std::string& action) const;
    // Offline, every request fails.
    void setOnline(bool isOnline) { online = isOnline; }
    // For faults, give `http->responder` a function that withholds or tampers with what this answers.
    HttpResponse askBackend(const HttpRequest& request);

    // Lets warnings that hold this text pass.
    void expectWarnings(std::string text) { expectedWarnings.push_back(std::move(text)); }
    // If set, hears the other warnings, and they don't throw.
    std::function<void(const std::string&)> onWarning;
    // If set, is handed each step to run.
    std::function<void(const Callback& step)> aroundStep;

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<PlayedHost> host;
    std::shared_ptr<SilentAudio> audio;
    std::shared_ptr<ScriptedHttp> http;

private:
    void fillWallet(const GameSetup& setup);
    void closeUnaskedPopups(bool wasDealShowing);
    void throwOnWarnings();

    LogCapture log;
    TemporaryFolder data;
    // Calls made before the backend has answered the first are refused with a warning, in the ordinary course of
    // things.
    std::vector<std::string> expectedWarnings{"API-Init request still not"};
    std::vector<std::pair<std::string, std::string>> requests; // address and form
    bool online;
    bool showsPopups;
    std::optional<Engine> engine;
    Lifecycle* application = nullptr;
};
