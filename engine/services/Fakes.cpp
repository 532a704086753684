#include "engine/services/Fakes.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

// --- stores

class MemoryStoreProvider::MemoryStore : public Store {
public:
    MemoryStore(std::shared_ptr<Shared> shared, std::string name, std::map<std::string, double> values)
        : shared_(std::move(shared)), name_(std::move(name)), values_(std::move(values)) {}
    std::optional<double> get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void set(const std::string& key, double value) override {
        // NaN and infinities are dropped, leaving any earlier value of the key in place.
        if (std::isfinite(value)) values_[key] = value;
    }
    void remove(const std::string& key) override { values_.erase(key); }
    bool flush() override {
        if (shared_->failFlush) return false;
        // Replaces the whole saved map, so keys removed since the last flush disappear from it
        // too.
        shared_->saved[name_] = values_;
        ++shared_->flushes;
        return true;
    }

private:
    std::shared_ptr<Shared> shared_;
    std::string name_;
    std::map<std::string, double> values_;
};

std::shared_ptr<Store> MemoryStoreProvider::open(const std::string& name) {
    auto& slot = open_[name];
    // The slot is weak, so the provider does not keep a store alive; once its holders are gone,
    // the lock fails and a new store is built from the saved values.
    if (auto s = slot.lock()) return s;
    auto s = std::make_shared<MemoryStore>(shared_, name, saved(name));
    slot = s;
    return s;
}

std::map<std::string, double> MemoryStoreProvider::saved(const std::string& name) const {
    auto it = shared_->saved.find(name);
    return it == shared_->saved.end() ? std::map<std::string, double>{} : it->second;
}

// --- http

int FakeHttp::get(const std::string& url, double, size_t maxBody, std::function<void(const HttpResult&)> done) {
    ++requests;
    urls.push_back(url);
    maxBodies.push_back(maxBody);
    int id = nextId_++;
    HttpResult r = serve(url);
    // Here a maxBody of 0 means no bound, and a body of exactly maxBody bytes passes.
    if (maxBody > 0 && r.body.size() > maxBody) {
        r = HttpResult{};
        r.status = 200;
        r.error = "response larger than " + std::to_string(maxBody) + " bytes";
    }
    queue_.push_back({id, std::move(r), std::move(done)});
    return id;
}

HttpResult FakeHttp::serve(const std::string& url) const {
    HttpResult r;
    if (down) {
        r.error = "connection refused";
        return r;
    }
    bool found = false;
    if (auto it = bodies.find(url); it != bodies.end()) {
        r.body = it->second;
        found = true;
    } else if (!dir.empty()) {
        // The path part of scheme://host[:port]/path[?query].
        std::string path = url;
        if (auto s = path.find("://"); s != std::string::npos) {
            auto p = path.find('/', s + 3);
            path = p == std::string::npos ? std::string() : path.substr(p);
        }
        path = path.substr(0, path.find_first_of("?#"));
        if (!path.empty() && path.find("..") == std::string::npos) {
            std::ifstream in(dir + path, std::ios::binary);
            if (in.is_open()) {
                std::stringstream ss;
                ss << in.rdbuf();
                r.body = ss.str();
                // An empty file counts as found: copying nothing marks ss as failed, not in.
                found = !in.bad();
            }
        }
    }
    if (!found) {
        r.status = 404;
        r.body.clear();
        r.error = "HTTP 404";
        return r;
    }
    if (tamper) {
        // Flips one bit of the middle byte, so the length stays the same: "abc" becomes "aBc". An
        // empty body has no byte to change and gets one instead.
        if (r.body.empty()) r.body.push_back('x');
        else r.body[r.body.size() / 2] = char(r.body[r.body.size() / 2] ^ 0x20);
    }
    r.ok = true;
    r.status = 200;
    return r;
}

void FakeHttp::cancel(int id) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->id == id) {
            queue_.erase(it);
            return;
        }
}

void FakeHttp::poll() {
    if (hold) return;
    // Only what was asked before this poll; a callback's own requests wait for the next one.
    int last = nextId_ - 1;
    while (!queue_.empty() && queue_.front().id <= last) {
        // Taken off the queue before the call, because the callback may itself call get() or
        // cancel() and change the queue.
        Pending p = std::move(queue_.front());
        queue_.pop_front();
        if (p.done) p.done(p.result);
    }
}

// --- ads

void FakeAds::configure(const std::string& b, const std::string& i, const std::string& v) {
    bannerId = b;
    interstitialId = i;
    videoId = v;
}

void FakeAds::showBanner() {
    bannerShown = true;
    ++shows[AdKind::Banner];
}

bool FakeAds::isReady(AdKind k) const {
    if (k == AdKind::Banner) return true;
    // A kind never given to setReady() is not ready; find() keeps this const lookup from adding an
    // entry.
    auto it = ready_.find(k);
    return it != ready_.end() && it->second;
}

void FakeAds::show(AdKind k) {
    if (k == AdKind::Banner) return showBanner();
    if (!isReady(k)) return;
    ready_[k] = false;
    ++shows[k];
}

// --- all of them

Services makeFakeServices(std::shared_ptr<StoreProvider> stores) {
    // Passing the same provider to two calls lets the second set of services see what the first
    // one flushed, as after a restart.
    Services s;
    s.stores = std::move(stores);
    s.http = std::make_shared<FakeHttp>();
    s.browser = std::make_shared<FakeBrowser>();
    s.ads = std::make_shared<FakeAds>();
    s.audio = std::make_shared<FakeAudio>();
    s.app = std::make_shared<FakeApp>();
    return s;
}

Services makeFakeServices() { return makeFakeServices(std::make_shared<MemoryStoreProvider>()); }

}  // namespace engine
