#pragma once
// Services for tests and the scripted-play runner: no files, no network, no devices.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

// Stores in memory. A store keeps what was flushed across a "restart": while someone holds the
// store, open() returns that same object; once all holders are gone, the next open() starts
// from the last flushed values, so anything set but never flushed is lost, as on a real run.
class MemoryStoreProvider : public StoreProvider {
public:
    std::shared_ptr<Store> open(const std::string& name) override;

    // The flushed values of a store (empty when never flushed).
    std::map<std::string, double> saved(const std::string& name) const;
    // While set, every flush() reports failure and saves nothing.
    void setFailFlush(bool fail) { shared_->failFlush = fail; }
    int flushes() const { return shared_->flushes; }  // successful flushes, all stores

private:
    class MemoryStore;
    struct Shared {  // outlives the provider while a store still points at it
        std::map<std::string, std::map<std::string, double>> saved;
        bool failFlush = false;
        int flushes = 0;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::map<std::string, std::weak_ptr<Store>> open_;
};

// Serves bodies from `bodies` (by full url) or from the folder `dir` (by the url's path).
// Results arrive on the next poll(), never inside get().
// A body over the request's maxBody fails as the real client's does.
class FakeHttp : public Http {
public:
    using Http::get;
    int get(const std::string& url, double stallMs, size_t maxBody,
            std::function<void(const HttpResult&)> done) override;
    void cancel(int id) override;
    void poll() override;

    std::map<std::string, std::string> bodies;
    std::string dir;
    bool down = false;    // refuses connections: !ok, status 0, "connection refused"
    bool tamper = false;  // one byte of every body served is changed
    bool hold = false;    // poll() delivers nothing while set (a request in flight)
    int requests = 0;
    std::vector<std::string> urls;  // every url asked for, in order
    std::vector<size_t> maxBodies;  // the bound each of them was asked with
    size_t pending() const { return queue_.size(); }

private:
    struct Pending {
        int id;
        HttpResult result;
        std::function<void(const HttpResult&)> done;
    };
    HttpResult serve(const std::string& url) const;
    std::deque<Pending> queue_;
    int nextId_ = 1;
};

class FakeBrowser : public Browser {
public:
    void open(const std::string& url) override { links.push_back(url); }
    std::vector<std::string> links;
};

class FakeAds : public Ads {
public:
    void configure(const std::string& bannerId, const std::string& interstitialId,
                   const std::string& videoId) override;
    void showBanner() override;
    bool isReady(AdKind k) const override;
    void show(AdKind k) override;
    void request(AdKind k) override { ++requests[k]; }
    void poll(double nowMs) override { lastPoll = nowMs; }

    void setReady(AdKind k, bool ready) { ready_[k] = ready; }
    std::map<AdKind, int> shows;     // shows that happened (a show when not ready is not one)
    std::map<AdKind, int> requests;
    bool bannerShown = false;
    std::string bannerId, interstitialId, videoId;
    double lastPoll = 0;

private:
    std::map<AdKind, bool> ready_;
};

class FakeAudio : public Audio {
public:
    void playMusic(const std::string& name, int loops) override {
        ++plays;
        lastMusic = name;
        lastLoops = loops;
        isPlaying = true;
    }
    void stopAll() override {
        ++stops;
        isPlaying = false;
    }
    bool playing() const override { return isPlaying; }

    int plays = 0, stops = 0;
    std::string lastMusic;
    int lastLoops = 0;
    bool isPlaying = false;
};

class FakeApp : public App {
public:
    void keepAwake(bool on) override { ++keepAwakeCalls; awake = on; }
    void setFullScreen(bool on) override { ++fullScreenCalls; fullScreen = on; }
    void exit() override { ++exitCalls; }
    bool exitRequested() const override { return exitCalls > 0; }

    // What the front end does on the matching SDL events.
    void back() { if (onBack) onBack(); }
    void activate() { if (onActivate) onActivate(); }
    void deactivate() { if (onDeactivate) onDeactivate(); }

    int keepAwakeCalls = 0, fullScreenCalls = 0, exitCalls = 0;
    bool awake = false, fullScreen = false;
};

// All fakes; the concrete types are reached with std::static_pointer_cast<FakeHttp>(s.http) etc.
Services makeFakeServices();
Services makeFakeServices(std::shared_ptr<StoreProvider> stores);

}  // namespace engine
