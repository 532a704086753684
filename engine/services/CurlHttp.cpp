/*
 * Runs HTTP GET requests without threads: a request is queued by get() and moved forward only by
 * poll(), whose calling thread also runs the callbacks. Each request is a Transfer kept in
 * transfers_ under its id, and curl's write and header callbacks fill it in while poll() drives
 * the multi handle. poll() first gathers failed starts, completions and stalls, then delivers the
 * results, so a callback runs inside poll(), not inside get().
 */
#include <SDL.h>
#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/services/Real.h"

namespace engine {

// curl holds raw pointers to this object and its error buffer, so it must stay at one address
// until its easy handle is cleaned up; moving the unique_ptr that owns it is harmless.
struct CurlHttp::Transfer {
    using Clock = std::chrono::steady_clock;
    // Null when the request never started or has already ended; poll(), cancel() and the
    // destructor test it so that a handle is cleaned up once.
    CURL* easy = nullptr;
    double stallMs = CurlHttp::kDefaultStallMs;
    Clock::time_point lastMove = Clock::now();  // the start, the last header or body bytes
    std::function<void(const HttpResult&)> done;
    std::string body;
    size_t maxBody = CurlHttp::kMaxBody;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {0};
    std::string setupError;  // the request could not even start
};

namespace {

size_t onData(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    size_t len = size * n;
    // The bound is inclusive: with maxBody 1000 and 900 bytes held, 100 more are accepted and 101
    // abort.
    if (t->body.size() + len > t->maxBody) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, len);
    t->lastMove = CurlHttp::Transfer::Clock::now();
    return len;
}

// Headers only reset the stall clock; the full size is returned because curl takes any other count
// as an error.
size_t onHeader(char*, size_t size, size_t n, void* user) {
    static_cast<CurlHttp::Transfer*>(user)->lastMove = CurlHttp::Transfer::Clock::now();
    return size * n;
}

}  // namespace

CurlHttp::CurlHttp() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) SDL_Log("http: curl_multi_init failed; every request will fail");
}

// Requests still in flight are dropped without calling their callbacks. Easy handles leave the
// multi handle before either is freed.
CurlHttp::~CurlHttp() {
    for (auto& [id, t] : transfers_) {
        if (t->easy) {
            if (multi_) curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
        }
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

int CurlHttp::get(const std::string& url, double stallMs, size_t maxBody,
                  std::function<void(const HttpResult&)> done) {
    int id = nextId_++;
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    // 0 or anything from kMaxBody up keeps the kMaxBody default.
    if (maxBody > 0 && maxBody < kMaxBody) t->maxBody = maxBody;
    // Zero, negative, infinite or NaN keeps the 30000 ms default; 900000 is cut to 600000.
    if (stallMs > 0 && std::isfinite(stallMs)) t->stallMs = std::min(stallMs, kMaxTransferMs);

    t->easy = multi_ ? curl_easy_init() : nullptr;
    if (!t->easy) {
        t->setupError = "cannot start a transfer";
    } else {
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A stall is watched in poll(); curl's own limits are the connect and the ceiling.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::ceil(t->stallMs)));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(kMaxTransferMs));
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        // Refuses early when the server declares a larger length; onData catches bodies whose
        // length is not declared.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBody));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        // The id travels with the handle so that poll() can find the map entry from curl's
        // message.
        curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(intptr_t(id)));
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            t->easy = nullptr;
            t->setupError = "cannot start a transfer";
        }
    }
    transfers_[id] = std::move(t);
    return id;
}

void CurlHttp::cancel(int id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy) {
        curl_multi_remove_handle(multi_, it->second->easy);
        curl_easy_cleanup(it->second->easy);
    }
    transfers_.erase(it);
}

void CurlHttp::poll() {
    if (polling_) return;  // a callback polling again: the outer poll carries on
    polling_ = true;

    // Collect everything finished, then call back: callbacks may get() or cancel() freely.
    std::vector<std::pair<int, HttpResult>> finished;
    // A request that failed to start is reported here, so its caller has the id before the
    // callback runs.
    for (auto& [id, t] : transfers_)
        if (!t->easy) {
            HttpResult r;
            r.error = t->setupError;
            finished.emplace_back(id, std::move(r));
        }

    if (multi_) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            int id = int(reinterpret_cast<intptr_t>(priv));
            auto it = transfers_.find(id);
            if (it == transfers_.end()) continue;
            Transfer& t = *it->second;
            HttpResult r;
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = int(status);
            // Read before the handle is removed below, since removal invalidates msg.
            CURLcode code = msg->data.result;
            // Tested first because the abort from onData reaches curl as a plain write error.
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                r.error = "response larger than " + std::to_string(t.maxBody) + " bytes";
            } else if (code != CURLE_OK) {
                r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
                if (code == CURLE_OPERATION_TIMEDOUT) r.error = "timed out: " + r.error;
            } else if (status < 200 || status > 299) {
                // A status outside 200 to 299 is a failure, but the body is still handed over.
                r.error = "HTTP " + std::to_string(status);
                r.body = std::move(t.body);
            } else {
                r.ok = true;
                r.body = std::move(t.body);
            }
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            // The entry stays in the map without a handle: the stall loop skips it, and the
            // delivery loop can tell whether it was cancelled meanwhile.
            t.easy = nullptr;
            finished.emplace_back(id, std::move(r));
        }
        // A transfer that has moved nothing for its stall time ends here.
        const auto now = Transfer::Clock::now();
        for (auto& [id, t] : transfers_) {
            if (!t->easy) continue;
            // Measured after curl_multi_perform, so bytes that were waiting for this poll count as
            // movement.
            const double idle = std::chrono::duration<double, std::milli>(now - t->lastMove).count();
            if (idle < t->stallMs) continue;
            HttpResult r;
            r.error = "timed out: nothing arrived for " + std::to_string(long(t->stallMs)) + " ms";
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
            t->easy = nullptr;
            finished.emplace_back(id, std::move(r));
        }
    }

    for (auto& [id, result] : finished) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;  // cancelled by an earlier callback
        // The callback is moved out and the entry erased before the call, so it can cancel its own
        // id or start new requests without touching a live iterator.
        auto done = std::move(it->second->done);
        transfers_.erase(it);
        if (done) done(result);
    }
    polling_ = false;
}

}  // namespace engine
