/*
 * Builds the service set from the concrete implementations, one shared object per interface; only
 * the window and the store folder come from the caller.
 */
#include "engine/services/Real.h"

namespace engine {

Services makeRealServices(SDL_Window* window, const std::string& storeDir) {
    Services s;
    s.stores = std::make_shared<FileStoreProvider>(storeDir);
    s.http = std::make_shared<CurlHttp>();
    s.browser = std::make_shared<SdlBrowser>();
    s.ads = std::make_shared<LocalAds>();
    s.audio = std::make_shared<MixerAudio>();
    s.app = std::make_shared<SdlApp>(window);
    return s;
}

}  // namespace engine
