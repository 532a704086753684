#pragma once
#include <cstddef>
#include <string>

// Every configured value of the game in one place: advert unit ids, links, the level package
// server and the digests its packages must have.
namespace shell::settings {

// Advert unit ids (banner 728 x 90 at the bottom centre, interstitial, video).
extern const char* const kBannerId;
extern const char* const kInterstitialId;
extern const char* const kVideoId;

// The app's store page ("rate") and the maker's developer page ("more games").
extern const char* const kStorePage;
extern const char* const kMakerPage;

// Walkthrough video of a level: its own for levels 1 to 7, one shared by 8 to 12; "" otherwise.
std::string walkthroughLink(int level);

// Level packages: server, path and extension, digest, size bound and the fetch's stall time.
constexpr int kPackageServerPort = 8765;
extern const char* const kPackageServer;     // "http://127.0.0.1:8765"
extern const char* const kPackagePathPrefix; // "/games/velmaren/level"
extern const char* const kPackageExtension;  // ".json": a drawing document
constexpr size_t kMaxPackageBytes = 1024 * 1024;
// A fetch ends when nothing has arrived for this long; a slow one that keeps moving goes on.
constexpr double kPackageStallMs = 15000;
// Location of level N's package, "" when the level has none (only 11 and 12 have).
std::string packageUrl(int level);
// SHA-256 (lower-case hex) the fetched bytes of level N's package must have; "" when none.
std::string packageDigest(int level);

// The save store's name.
extern const char* const kStoreName;

}  // namespace shell::settings
