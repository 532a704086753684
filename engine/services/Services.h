#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Numbers by key, kept in one file. get() tells a missing key from 0.
class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<double> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, double value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Writes everything durably (temp file, fsync, rename, fsync folder). False on failure;
    // the previous file then stays as it was.
    virtual bool flush() = 0;
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // Opens (or creates) the store of that name. Never fails: an unreadable file is kept aside
    // and the store starts empty.
    virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

struct HttpResult {
    bool ok = false;          // transfer done and status 200..299
    int status = 0;           // HTTP status, 0 when no response
    std::string body;         // raw bytes
    std::string error;        // what went wrong when !ok
};

// GET of raw bytes; results come back from poll() on the main thread.
class Http {
public:
    virtual ~Http() = default;
    // A transfer ends ("timed out: ...") once nothing has arrived for stallMs, connecting
    // included; one that keeps moving is not cut however long it takes (up to the service's
    // own ceiling). A body longer than maxBody bytes fails ("response larger than N bytes")
    // as soon as it is seen to be; maxBody 0 means the service's own bound.
    virtual int get(const std::string& url, double stallMs, size_t maxBody,
                    std::function<void(const HttpResult&)> done) = 0;
    int get(const std::string& url, double stallMs, std::function<void(const HttpResult&)> done) {
        return get(url, stallMs, 0, std::move(done));
    }
    virtual void cancel(int id) = 0;  // its callback never runs
    virtual void poll() = 0;          // called once per tick
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

enum class AdKind { Banner, Interstitial, Video };

class Ads {
public:
    virtual ~Ads() = default;
    virtual void configure(const std::string& bannerId, const std::string& interstitialId,
                           const std::string& videoId) = 0;
    virtual void showBanner() = 0;
    virtual bool isReady(AdKind k) const = 0;
    virtual void show(AdKind k) = 0;     // shows it when ready; does nothing otherwise
    virtual void request(AdKind k) = 0;  // loads one for later
    virtual void poll(double nowMs) = 0; // called once per tick
};

class Audio {
public:
    virtual ~Audio() = default;
    // Starts the named music from its beginning, repeated `loops` times (-1: endless).
    virtual void playMusic(const std::string& name, int loops) = 0;
    virtual void stopAll() = 0;
    virtual bool playing() const = 0;
};

// The app's life cycle: back key, focus, screen, exit.
class App {
public:
    virtual ~App() = default;
    std::function<void()> onBack;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    virtual void keepAwake(bool on) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void exit() = 0;
    virtual bool exitRequested() const = 0;
};

struct Services {
    std::shared_ptr<StoreProvider> stores;
    std::shared_ptr<Http> http;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Ads> ads;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<App> app;
};

// SHA-256 of a byte buffer, as 64 lower-case hex digits.
std::string sha256Hex(const std::string& bytes);

}  // namespace engine
