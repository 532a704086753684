/*
 * Defines the game's configured values and maps a level number to its walkthrough link, package
 * location or digest. Each lookup returns an empty string for a level it has no entry for.
 * packageUrl and packageDigest have to cover the same levels, because buildPackage refuses an
 * empty digest.
 */
#include "shell/Settings.h"

namespace shell::settings {

// Namespace-scope constants are private to their file by default; the extern declarations in the
// included header make these visible elsewhere.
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
    // The array starts at 0: level 1 reads kOwn[0] and level 7 reads kOwn[6]. A bound of 8 without
    // an eighth entry would read past the end.
    if (level >= 1 && level <= 7) return kOwn[level - 1];
    if (level >= 8 && level <= 12) return "https://www.youtube.com/watch?v=re-walk-levels8to12";
    return "";
}

// The port here repeats kPackageServerPort in the header, so change both together.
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
    if (level == 11) return "1e15ee81c8894538517ba9d45ddd4d45c877350b44c32e1a11d2ef924ba40413";
    if (level == 12) return "c781e8240f76a31c0d2d43e38097979126cdf3ff78e11fac557dd2cd4aa05b3d";
    return "";
}

const char* const kStoreName = "Lumbrak";

}  // namespace shell::settings
