/*
 * Keeps string keys with numeric values in memory and saves them as a JSON object, one file per
 * store. Opening a store reads its file at once; get, set and remove then touch only the map in
 * memory, and changes reach the disk through flush(). dirty_ tells flush() whether there is
 * anything to write, and blocked_ stops it for good when a damaged file could not be moved out of
 * the way. The provider turns a name into a file path and gives everyone who holds that name the
 * same object.
 */
#include "engine/services/FileStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// 16 MiB. load() checks the size before reading, so a huge file is put aside without being pulled
// into memory.
constexpr std::uintmax_t kMaxStoreBytes = 16u << 20;

// "a/b.store" gives "a/b", "b.store" gives "." and "/b.store" gives "/". In the root case the
// slash itself is kept, as an empty path could not be opened.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// write() may take only part of the data, so the loop goes on from the bytes already done. An
// interrupted call is tried again; a return of 0 counts as failure, which keeps the loop from
// spinning forever.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A rename is an entry in the folder, so the folder needs its own fsync after the file's before
// the new name is sure to last.
bool syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

// UTC, so that the names of set-aside files sort in the order they were made.
std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

constexpr const char* kAsideMark = ".corrupt-";

// The order of a set-aside name's suffix ("20260101-120000" or "20260101-120000-2"); false
// when the suffix is not one of ours.
bool asideOrder(const std::string& suffix, std::pair<std::string, long>& order) {
    // The date and time part is 15 characters with its dash at index 8; this length check also
    // makes the indexing below valid.
    if (suffix.size() < 15 || suffix[8] != '-') return false;
    for (size_t i = 0; i < 15; ++i)
        if (i != 8 && !std::isdigit(static_cast<unsigned char>(suffix[i]))) return false;
    long n = 0;
    if (suffix.size() > 15) {
        // At most 25 characters leaves up to 9 digits for the counter, and 999999999 fits even a
        // 32-bit long, so the sum below cannot overflow.
        if (suffix[15] != '-' || suffix.size() == 16 || suffix.size() > 25) return false;
        for (size_t i = 16; i < suffix.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(suffix[i]))) return false;
            n = n * 10 + (suffix[i] - '0');
        }
    }
    // The counter is compared as a number, so -10 comes after -9, which plain text order would get
    // wrong. A name without a counter gets 0 and so counts as the first of its second.
    order = {suffix.substr(0, 15), n};
    return true;
}

const char* kindOf(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "not a finite number";
    }
}

}  // namespace

StoreText readStoreText(const std::string& text) {
    StoreText out;
    // The false turns exceptions off: broken text comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        out.why = "not valid JSON";
        return out;
    }
    if (!j.is_object()) {
        out.why = "not a JSON object";
        return out;
    }
    out.object = true;
    for (auto& [k, v] : j.items()) {
        // Whole numbers pass as well and become doubles, so 3 is read as 3.0.
        if (v.is_number()) {
            double d = v.get<double>();
            if (std::isfinite(d)) {
                out.values[k] = d;
                continue;
            }
        }
        out.dropped.push_back("'" + k + "' is " + kindOf(v));
    }
    return out;
}

std::string writeStoreText(const std::map<std::string, double>& values) {
    // Starting from an explicit object makes an empty map come out as {}, which reads back as a
    // valid empty store; a default json value would be written as null.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    return j.dump(1) + "\n";
}

FileStore::FileStore(std::string path) : path_(std::move(path)) { load(); }

void FileStore::load() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A temp file left by a flush that never finished is not the store; the old file is.
    if (fs::is_regular_file(path_ + ".tmp", ec)) fs::remove(path_ + ".tmp", ec);

    auto status = fs::status(path_, ec);
    // dirty_ is still true from its initializer here, so the first flush creates the file even if
    // no value was set.
    if (ec || status.type() == fs::file_type::not_found) return;  // a new store

    std::string why;
    StoreText read;
    if (status.type() != fs::file_type::regular) {
        why = "not a regular file";
    } else if (fs::file_size(path_, ec) > kMaxStoreBytes || ec) {
        why = "too large";
    } else {
        // An empty file gives empty text, which is not valid JSON, so it is put aside like any
        // other damaged file.
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        if (!in.is_open()) why = "cannot be opened";
        else if (ss << in.rdbuf(), in.bad()) why = "cannot be read";
        else if (read = readStoreText(ss.str()); !read.object) why = read.why;
    }
    // The damaged file is renamed away rather than copied, which leaves path_ free for the next
    // flush. values_ stays empty on this path.
    if (!why.empty()) {
        if (putAside(false, why))
            SDL_Log("store %s is unreadable (%s); kept as %s, starting empty", path_.c_str(), why.c_str(),
                    setAside_.c_str());
        return;
    }
    values_ = std::move(read.values);
    // Memory and file now agree, so a flush without changes has nothing to do.
    dirty_ = false;
    if (read.dropped.empty()) return;

    for (const auto& note : read.dropped) SDL_Log("store %s: dropped %s", path_.c_str(), note.c_str());
    // The copy must exist before the rewrite below, or the dropped entries would be lost. If
    // copying fails, the entries that were read stay usable in memory, but blocked_ keeps them
    // from being saved.
    if (!putAside(true, "entries that are not numbers")) return;
    SDL_Log("store %s: kept %zu entries, dropped %zu; the file as it was is kept as %s", path_.c_str(),
            values_.size(), read.dropped.size(), setAside_.c_str());
    // Written again without the dropped entries, so that the next start finds a sound store.
    dirty_ = true;
    // Needs the dirty_ set just above, since flush() returns early without it. If this write
    // fails, dirty_ stays true and a later flush tries again.
    flush();
}

// Moves (or copies) the file to a name no later flush writes over. On failure nothing is ever
// written over the file.
bool FileStore::putAside(bool copy, const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string stamp = timestamp();
    std::string aside = path_ + kAsideMark + stamp;
    // Several files put aside within one second get the bare stamp first, then -1, -2 and so on.
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + kAsideMark + stamp + "-" + std::to_string(n);
    if (copy) fs::copy_file(path_, aside, ec);
    else fs::rename(path_, aside, ec);
    if (ec) {
        // Never reset, so each later flush() on this object returns false before it touches the
        // disk.
        blocked_ = true;
        SDL_Log("store %s has %s and could not be put aside (%s); it is left as it is and nothing will be "
                "saved",
                path_.c_str(), why.c_str(), ec.message().c_str());
        return false;
    }
    setAside_ = aside;
    pruneSetAside();
    return true;
}

void FileStore::pruneSetAside() const {
    namespace fs = std::filesystem;
    // Only the file name is compared, because folder entries are matched by their last path
    // component.
    const std::string prefix = fs::path(path_).filename().string() + kAsideMark;
    std::vector<std::pair<std::pair<std::string, long>, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(path_), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::pair<std::string, long> order;
        // A name shorter than the prefix fails the comparison first, so substr never starts past
        // the end. Files with a suffix of another form are left alone.
        if (name.compare(0, prefix.size(), prefix) != 0 || !asideOrder(name.substr(prefix.size()), order)) continue;
        if (!it->is_regular_file(ec)) continue;
        found.emplace_back(order, it->path());
    }
    if (found.size() <= size_t(kKeepSetAside)) return;
    // Newest first, so the copies to keep fill the front. With five found and three kept, indexes
    // 3 and 4 are deleted.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = size_t(kKeepSetAside); i < found.size(); ++i) {
        fs::remove(found[i].second, ec);
        if (ec) SDL_Log("store %s: cannot delete the old copy %s: %s", path_.c_str(), found[i].second.c_str(),
                        ec.message().c_str());
    }
}

std::optional<double> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    // An empty result tells a missing key apart from a stored 0.
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(const std::string& key, double value) {
    // JSON has no form for NaN or infinity; the library would write null, and the next load would
    // drop the entry.
    if (!std::isfinite(value)) {
        SDL_Log("store %s: refused non-finite value for '%s'", path_.c_str(), key.c_str());
        return;
    }
    auto it = values_.find(key);
    // Setting the value a key already has leaves dirty_ alone, which saves a needless disk write.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    dirty_ = true;
}

void FileStore::remove(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

bool FileStore::flush() {
    if (blocked_) return false;
    if (!dirty_) return true;

    std::string text = writeStoreText(values_);

    std::string tmp = path_ + ".tmp";
    // The temp file lies beside the store, so the rename stays within one file system and swaps
    // the file in one step: a reader finds the old content or the new, not a mixture.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SDL_Log("store %s: cannot create %s: %s", path_.c_str(), tmp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() can change errno, so the cause of a failed write is saved first.
    int err = errno;
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (!ok) {
        SDL_Log("store %s: cannot write %s: %s", path_.c_str(), tmp.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (failBeforeRename) return false;  // the temp stays, as after a crash at this point
    // The temp was synced before this point; renaming earlier could leave the store's name on
    // incomplete data after a power cut.
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        SDL_Log("store %s: cannot replace the file: %s", path_.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file is in place; only whether the rename itself survives a power cut is open.
    if (!syncFolder(folderOf(path_))) {
        SDL_Log("store %s: cannot sync its folder: %s", path_.c_str(), std::strerror(errno));
        // dirty_ stays true, so the next flush writes and syncs everything again.
        return false;
    }
    dirty_ = false;
    return true;
}

FileStoreProvider::FileStoreProvider(std::string dir) : dir_(std::move(dir)) {
    if (dir_.empty()) {
        if (char* p = SDL_GetPrefPath("roomescape", "roomescape")) {
            dir_ = p;
            // The string belongs to SDL and has to go back through SDL_free once it is copied.
            SDL_free(p);
        } else {
            SDL_Log("no preference folder (%s); saving next to the program", SDL_GetError());
            dir_ = ".";
        }
    }
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);  // a failure shows up when flushing
}

std::shared_ptr<Store> FileStoreProvider::open(const std::string& name) {
    // The name becomes a file name: keep it to one plain path component.
    std::string safe = name.empty() ? std::string("store") : name;
    for (char& c : safe)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) c = '_';
    // Turns ".." into "_." and avoids hidden files. The index is valid because an empty name was
    // replaced above.
    if (safe[0] == '.') safe[0] = '_';

    // Keyed by the cleaned name, so names that lead to the same file share one object and cannot
    // overwrite each other's values. The weak pointer does not keep a store alive: after the last
    // holder lets go, the next open() reads the file again, and values not flushed by then are
    // gone.
    auto& slot = open_[safe];
    if (auto s = slot.lock()) return s;
    auto s = std::make_shared<FileStore>(dir_ + "/" + safe + ".store");
    slot = s;
    return s;
}

}  // namespace engine
