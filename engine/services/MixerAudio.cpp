/*
 * Plays named tunes through SDL_mixer, building and loading each on its first play and keeping it
 * for later ones. If no device opens, calls still succeed quietly and wanted_ stands in for the
 * real playing state.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/MusicSynth.h"
#include "engine/services/Real.h"

namespace engine {

MixerAudio::MixerAudio() {
    registerMusic("bgSound", [] { return synthLoopWav(); });
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_Log("audio: no sound (%s); the game runs silent", SDL_GetError());
            return;
        }
        // Set only when this object started the audio subsystem, so the destructor does not stop
        // one that was already running.
        initedAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        SDL_Log("audio: no sound device (%s); the game runs silent", Mix_GetError());
        return;
    }
    open_ = true;
}

// Sound stops first, then the music is freed, and the device closes last, as the music belongs to
// the open mixer.
MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (auto& [name, t] : tunes_)
        if (t.music) Mix_FreeMusic(static_cast<Mix_Music*>(t.music));
    if (open_) Mix_CloseAudio();
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::registerMusic(const std::string& name, std::function<std::string()> makeWav) {
    Tune& t = tunes_[name];
    if (t.music) {
        if (open_ && playing()) Mix_HaltMusic();
        Mix_FreeMusic(static_cast<Mix_Music*>(t.music));
    }
    t = Tune{std::move(makeWav), {}, nullptr};
}

void MixerAudio::playMusic(const std::string& name, int loops) {
    auto it = tunes_.find(name);
    if (it == tunes_.end()) {
        SDL_Log("audio: no music named '%s'", name.c_str());
        return;
    }
    // Set before the device check so that playing() answers true in a silent run.
    wanted_ = true;
    if (!open_) return;
    Tune& t = it->second;
    if (!t.music) {
        if (t.wav.empty() && t.make) t.wav = t.make();
        // SDL reads these bytes in place, without a copy, so t.wav must not change while the music
        // exists. The 1 below makes the loader free rw.
        SDL_RWops* rw = SDL_RWFromConstMem(t.wav.data(), int(t.wav.size()));
        t.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!t.music) {
            SDL_Log("audio: cannot load '%s': %s", name.c_str(), Mix_GetError());
            return;
        }
    }
    if (Mix_PlayMusic(static_cast<Mix_Music*>(t.music), loops) != 0)
        SDL_Log("audio: cannot play '%s': %s", name.c_str(), Mix_GetError());
}

void MixerAudio::stopAll() {
    wanted_ = false;
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

bool MixerAudio::playing() const {
    return open_ ? Mix_PlayingMusic() != 0 : wanted_;
}

}  // namespace engine
