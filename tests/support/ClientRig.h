/*
 * Lets a test act as the server for the sync client. Requests queue up in `waiting`, the test
 * answers them with bodies of its own, and each answer is followed by one engine step. What the
 * client then asks of the screens lands in the notes and banners of `NotedScreens`, and status
 * callbacks land in `heard`. Most tests would call `connect` first, which plays the init exchange,
 * and then `serve` or `reply`.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/BuildSettings.h"
#include "app/Screens.h"
#include "backend/InAppNotificationStruct.h"
#include "backend/SyncManager.h"
#include "core/Helper.h"
#include "core/UserStoreManager.h"
#include "support/HeadlessEngine.h"

// Screens that note what the rules ask of them, with bare nodes for lockers and banners.
class NotedScreens : public Screens {
public:
    void runSceneMainMenu() override { notes.emplace_back("main menu"); }
    void runSceneDisconnect() override { notes.emplace_back("disconnect"); }
    void runSceneReward(const UserCurrency& rewards) override { notes.push_back("reward " + rewards.coins.toString()); }
    bool isMsgBoxShowing() const override { return hasMsgBox; }

    bool showMsgBox(Scene&, const std::string& id) override {
        notes.push_back("box " + id);
        return true;
    }
    Node* lockScene(Scene& scene, const std::string& loaderText, Callback onLocked) override {
        notes.push_back(loaderText);
        Node* locker = scene.add(make<Node>());
        // The callback runs from the locker's own timer while the engine steps, so the caller has
        // the locker in hand before it hears that the scene is locked.
        locker->after(0.15f, std::move(onLocked));
        return locker;
    }
    // Kept rather than called, so that the test decides when the player presses OK.
    void showLockerError(Node&, Callback onOk) override { pressOk = std::move(onOk); }
    Node* addNotificationBanner(GameEventsProtocol&, const InAppNotificationStruct& notification) override {
        banners.push_back(notification);
        return Engine::director().runningScene()->add(make<Node>());
    }
    void setWheelPromoParams(const std::string& platform, const std::string& link, const std::string& text) override {
        notes.push_back("promo " + platform + " " + link + " " + text);
    }

    std::vector<std::string> notes;
    std::vector<InAppNotificationStruct> banners;
    Callback pressOk;
    bool hasMsgBox = false;
};

// The backend client on scripted HTTP, where the test plays the server.
class ClientRig : public testing::Test {
protected:
    using Fields = std::map<std::string, std::string>;

    ClientRig() {
        BuildSettings settings;
        settings.backendSecureAddress = "https://secure.test";
        settings.backendPlainAddress = "http://plain.test";
        settings.requestKey = "request-key";
        settings.responseKey = "response-key";
        BuildSettings::install(settings);

        auto noted = std::make_unique<NotedScreens>();
        // The plain pointer has to be taken before the move, which hands the object over to
        // `Screens`. The rig doesn't own it.
        screens = noted.get();
        Screens::install(std::move(noted));
        scene = &engine.stage();
    }

    static HttpResponse ok(std::string body) { return {.succeeded = true, .status = 200, .body = std::move(body)}; }

    // Answers the oldest request.
    void respond(HttpResponse response) {
        // A failed assertion leaves this function only. The test that called it goes on.
        ASSERT_FALSE(waiting.empty());
        engine.http->answer(std::move(response));
        engine.step();
    }
    void reply(std::string body) { respond(ok(std::move(body))); }

    void connect(const std::string& config = R"({"dmnBase": "http://game.test", "dmnLogs": "http://logs.test"})") {
        // A request that is already waiting is taken for the init request, so a test may send that
        // itself beforehand. `config` is pasted into the reply as it stands and has to be a
        // complete JSON value.
        if (waiting.empty()) sync.syncInitRequest();
        reply(R"({"initComplete": "success", "basecfg": )" + config + "}");
    }

    // Has the server send these sections, in answer to a call.
    void serve(const std::string& members) {
        sync.syncSendRequest("a.any");
        // The call just sent is the last in the queue. Answering by its index leaves older
        // requests waiting, where `respond` would have taken the first of them.
        engine.http->answer(ok("{" + members + "}"), waiting.size() - 1);
        engine.step();
    }

    // Of the newest request.
    std::string url() const { return waiting.empty() ? "" : waiting.back().request.url; }
    std::string body() const { return waiting.empty() ? "" : waiting.back().request.form.value_or(""); }
    std::string action() const { return fieldsOf(url())["action"]; }

    static Fields fieldsOf(const std::string& form) {
        Fields fields;
        for (const std::string& field : tarvol::Helper::splitString(form, '&')) {
            // Only the first "=" divides, so "k=a=b" gives "a=b" under "k". A field without "=" is
            // stored under itself: `npos + 1` wraps to 0 and the value is the whole field.
            fields[field.substr(0, field.find('='))] = field.substr(field.find('=') + 1);
        }
        return fields;
    }

    // A callback that notes in `heard` what it is told.
    SyncManager::StatusCallback listener() {
        return [this](bool success) { heard.push_back(success); };
    }

    // The rules only pass a scene's protocol on, so any address can stand for one.
    GameEventsProtocol* protocol() { return reinterpret_cast<GameEventsProtocol*>(scene); }

    void runAs(const std::string& package) { engine.host->answer("getApplicationBundleId", package); }
    static UserStoreManager& wallet() { return UserStoreManager::manager(); }

    // Has to stay ahead of `waiting`, which is bound to the engine's own queue when the members
    // are initialised in this order.
    HeadlessEngine engine;
    std::deque<ScriptedHttp::Exchange>& waiting = engine.http->waiting;
    SyncManager& sync = SyncManager::manager();
    NotedScreens* screens = nullptr;
    Scene* scene = nullptr;
    std::vector<bool> heard;
};
