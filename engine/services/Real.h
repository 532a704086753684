#pragma once
// The services a player meets: files, libcurl, the browser, the local advert stand-in,
// SDL_mixer and the window's life cycle.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/FileStore.h"
#include "engine/services/Services.h"

namespace engine {

class DisplayObject;

// GET through libcurl's multi interface, driven by poll() on the main thread (no threads).
class CurlHttp : public Http {
public:
    static constexpr size_t kMaxBody = 32u << 20;     // bigger bodies fail, whatever a request asks
    static constexpr double kDefaultStallMs = 30000;    // when the caller gives none (<= 0)
    static constexpr double kMaxTransferMs = 600000;    // even a moving transfer ends here

    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    using Http::get;
    int get(const std::string& url, double stallMs, size_t maxBody,
            std::function<void(const HttpResult&)> done) override;
    void cancel(int id) override;
    void poll() override;
    size_t active() const { return transfers_.size(); }

    struct Transfer;  // one request in flight (CurlHttp.cpp)

private:
    void* multi_ = nullptr;  // CURLM*
    std::map<int, std::unique_ptr<Transfer>> transfers_;
    int nextId_ = 1;
    bool polling_ = false;
};

class SdlBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

// The app's stand-in for an advert network: a request makes an advert ready 1500 ms of clock
// time later; showing it puts a drawn advert with a close button over the stage.
class LocalAds : public Ads {
public:
    static constexpr double kLoadMs = 1500;

    void configure(const std::string& bannerId, const std::string& interstitialId,
                   const std::string& videoId) override;
    void showBanner() override;
    bool isReady(AdKind k) const override;
    void show(AdKind k) override;
    void request(AdKind k) override;
    void poll(double nowMs) override;

    // The advert on screen now (nullptr when none): "advert" with its button "close".
    DisplayObject* overlay() const;
    DisplayObject* banner() const;

private:
    struct Slot {
        bool ready = false;
        bool loading = false;
        double readyAt = -1;  // set at the first poll after the request
    };
    Slot slots_[3];
    double now_ = 0;
    bool polled_ = false;
    std::string ids_[3];
    std::weak_ptr<DisplayObject> overlay_, banner_;
};

// Music through SDL_mixer. Without a sound device it logs once and stays silent; the rest of
// the app does not notice (playing() then tells whether music was asked for).
class MixerAudio : public Audio {
public:
    MixerAudio();  // registers the built-in tune "bgSound"
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // A tune made on first play by `makeWav` (a complete WAV file in memory).
    void registerMusic(const std::string& name, std::function<std::string()> makeWav);
    void playMusic(const std::string& name, int loops) override;
    void stopAll() override;
    bool playing() const override;
    bool silent() const { return !open_; }

private:
    struct Tune {
        std::function<std::string()> make;
        std::string wav;          // must outlive `music`
        void* music = nullptr;    // Mix_Music*
    };
    std::map<std::string, Tune> tunes_;
    bool open_ = false;
    bool initedAudio_ = false;
    bool wanted_ = false;  // music asked for and not stopped (what a silent run reports)
};

// Window life cycle. The front end passes its SDL events through handleAppEvent and ends its
// loop once exitRequested() is true.
class SdlApp : public App {
public:
    explicit SdlApp(SDL_Window* window = nullptr) : window_(window) {}
    void setWindow(SDL_Window* w) { window_ = w; }

    void keepAwake(bool on) override;
    void setFullScreen(bool on) override;
    void exit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }

    // Escape / Android back -> onBack; focus lost / entering background -> onDeactivate;
    // focus gained / back in the foreground -> onActivate (each only on a change of state).
    // True when the event was one of these.
    bool handleAppEvent(const SDL_Event& e);

private:
    SDL_Window* window_;
    bool exit_ = false;
    bool active_ = true;
};

// The player's services: stores in `storeDir` (empty: the preference folder).
Services makeRealServices(SDL_Window* window, const std::string& storeDir = "");

}  // namespace engine
