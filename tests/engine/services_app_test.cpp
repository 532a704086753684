/*
 * Tests the SDL app's event handling, the synthesised music loop, the mixer audio and the bundle
 * of fake services. Event cases feed hand-made SDL events to a new SdlApp and count the callbacks
 * it makes. The synth test reads the returned string as a WAV file at fixed byte offsets. The
 * audio test picks SDL's driver through an environment variable, which the whole process shares,
 * so each setting comes before the MixerAudio it is meant for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/services/Fakes.h"
#include "engine/services/MusicSynth.h"
#include "engine/services/Real.h"

namespace {

SDL_Event key(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(SdlAppTest, EventsMapToBackActivateAndDeactivate) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int back, activate, deactivate;
        // The result of the last event only. A held key's repeats and a focus gain while already
        // active still count as handled, though they make no callback.
        bool handledLast;
    } cases[] = {
        {"escape", {key(SDLK_ESCAPE)}, 1, 0, 0, true},
        {"android back", {key(SDLK_AC_BACK)}, 1, 0, 0, true},
        {"held key repeats once", {key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, true)}, 1, 0, 0, true},
        {"other key", {key(SDLK_a)}, 0, 0, 0, false},
        {"focus lost", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, 0, 0, 1, true},
        {"background", {plain(SDL_APP_WILLENTERBACKGROUND)}, 0, 0, 1, true},
        {"focus lost and background are one change",
         {window(SDL_WINDOWEVENT_FOCUS_LOST), plain(SDL_APP_WILLENTERBACKGROUND)}, 0, 0, 1, true},
        {"lost then gained", {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}, 0, 1, 1, true},
        {"background then foreground",
         {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)}, 0, 1, 1, true},
        {"gained while active", {window(SDL_WINDOWEVENT_FOCUS_GAINED)}, 0, 0, 0, true},
        {"window moved", {window(SDL_WINDOWEVENT_MOVED)}, 0, 0, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new app for each row, since the active state carries over from event to event: focus
        // lost followed by background must give one deactivation, not two.
        engine::SdlApp app;
        int back = 0, act = 0, deact = 0;
        app.onBack = [&] { ++back; };
        app.onActivate = [&] { ++act; };
        app.onDeactivate = [&] { ++deact; };
        bool handled = false;
        for (auto& e : c.events) handled = app.handleAppEvent(e);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(act, c.activate);
        EXPECT_EQ(deact, c.deactivate);
        EXPECT_EQ(handled, c.handledLast);
    }
    engine::SdlApp bare;  // no handlers set, no window: nothing to call, nothing breaks
    EXPECT_TRUE(bare.handleAppEvent(key(SDLK_ESCAPE)));
    bare.setFullScreen(true);
    EXPECT_FALSE(bare.exitRequested());
    bare.exit();
    EXPECT_TRUE(bare.exitRequested());
}

TEST(MusicSynthTest, LoopIsAValidWavThatStartsAndEndsInSilence) {
    const int rate = 22050;
    std::string wav = engine::synthLoopWav(rate);
    // Guards the fixed offsets below: a plain PCM header takes 12 + 24 + 8 = 44 bytes.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(36, 4), "data");
    uint32_t data = 0;
    // Copied rather than cast, as the bytes at offset 40 need not be aligned for a uint32_t. WAV
    // sizes are little-endian, so this reads right on a little-endian host.
    std::memcpy(&data, wav.data() + 40, 4);
    ASSERT_EQ(data + 44, wav.size());
    // Two bytes a sample in one channel: 8 seconds at 22050 Hz make 176400 samples, or 352800 data
    // bytes.
    const size_t n = data / 2;
    EXPECT_NEAR(double(n) / rate, 8.0, 0.01);
    auto sample = [&](size_t i) {
        int16_t s;
        std::memcpy(&s, wav.data() + 44 + 2 * i, 2);
        // Widened to int before std::abs, so -32768 has a positive counterpart.
        return int(s);
    };
    int peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 32767);
    EXPECT_LT(std::abs(sample(0)), 200);
    EXPECT_LT(std::abs(sample(n - 1)), 200);  // no click at the loop point
}

TEST(MixerAudioTest, PlaysOnADeviceAndStaysSilentWithoutOne) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied now, because setenv may invalidate the pointer that getenv gave; old then serves only
    // as a null check.
    std::string saved = old ? old : "";
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        engine::MixerAudio audio;
        EXPECT_TRUE(audio.silent());
        audio.playMusic("bgSound", -1);
        EXPECT_TRUE(audio.playing());
        audio.stopAll();
        EXPECT_FALSE(audio.playing());
    }
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::MixerAudio audio;
        if (audio.silent()) GTEST_SKIP() << "no dummy audio driver in this SDL";
        audio.playMusic("unknown", -1);
        EXPECT_FALSE(audio.playing());
        audio.playMusic("bgSound", -1);
        EXPECT_TRUE(audio.playing());
        audio.stopAll();
        EXPECT_FALSE(audio.playing());
    }
    // A variable that was not set is removed, since getenv tells unset from empty.
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

TEST(FakeServicesTest, AllFakesAndASharedStore) {
    auto stores = std::make_shared<engine::MemoryStoreProvider>();
    engine::Services s = engine::makeFakeServices(stores);
    EXPECT_EQ(s.stores, stores);
    ASSERT_TRUE(s.http && s.browser && s.ads && s.audio && s.app);
    s.browser->open("https://example.test/more");
    // The cast has no run-time check; it relies on makeFakeServices putting a FakeBrowser here.
    EXPECT_EQ(std::static_pointer_cast<engine::FakeBrowser>(s.browser)->links,
              std::vector<std::string>{"https://example.test/more"});
    auto& app = static_cast<engine::FakeApp&>(*s.app);
    int back = 0;
    app.onBack = [&] { ++back; };
    app.back();
    app.keepAwake(true);
    app.exit();
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(app.awake);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_TRUE(engine::makeFakeServices().stores);
}

}  // namespace
