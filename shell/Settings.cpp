#include "shell/Settings.h"

namespace shell::settings {

const char* const kBannerId = "re-banner-728x90-main";
const char* const kInterstitialId = "re-interstitial-main";
const char* const kVideoId = "re-video-levelcomplete";

const char* const kStorePage = "https://play.google.com/store/apps/details?id=com.velmaren.roomescape";
const char* const kMakerPage = "https://play.google.com/store/apps/developer?id=Velmaren+Games";

std::string walkthroughLink(int level) {
    static const char* const kOwn[] = {
        "https://www.youtube.com/watch?v=re-walk-level1", "https://www.youtube.com/watch?v=re-walk-level2",
        "https://www.youtube.com/watch?v=re-walk-level3", "https://www.youtube.com/watch?v=re-walk-level4",
        "https://www.youtube.com/watch?v=re-walk-level5", "https://www.youtube.com/watch?v=re-walk-level6",
        "https://www.youtube.com/watch?v=re-walk-level7"};
    if (level >= 1 && level <= 7) return kOwn[level - 1];
    if (level >= 8 && level <= 12) return "https://www.youtube.com/watch?v=re-walk-levels8to12";
    return "";
}

const char* const kPackageServer = "http://127.0.0.1:8765";
const char* const kPackagePathPrefix = "/games/velmaren/level";
const char* const kPackageExtension = ".json";

std::string packageUrl(int level) {
    if (level != 11 && level != 12) return "";
    return std::string(kPackageServer) + kPackagePathPrefix + std::to_string(level) + kPackageExtension;
}

// SHA-256 of packages/level11.json and packages/level12.json as the server hands them out.
// A package whose bytes differ is never hosted; change these with the files.
std::string packageDigest(int level) {
    if (level == 11) return "5035590d0047da63041b368fe3c016eed1ada7231b848edb7319fc4e66e8af59";
    if (level == 12) return "8386ed20cbba3ba5352ce9555d1096492bfb757971f257f4986e0534ad895038";
    return "";
}

const char* const kStoreName = "Lumbrak";

}  // namespace shell::settings
