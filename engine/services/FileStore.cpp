#include "engine/services/FileStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace engine {
namespace {

constexpr std::uintmax_t kMaxStoreBytes = 16u << 20;

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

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

bool syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Parses the file's text; false when it is not an object of finite numbers.
bool parse(const std::string& text, std::map<std::string, double>& out, std::string& why) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) { why = "not valid JSON"; return false; }
    if (!j.is_object()) { why = "not a JSON object"; return false; }
    for (auto& [k, v] : j.items()) {
        if (!v.is_number()) { why = "value of '" + k + "' is not a number"; return false; }
        double d = v.get<double>();
        if (!std::isfinite(d)) { why = "value of '" + k + "' is not finite"; return false; }
        out[k] = d;
    }
    return true;
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) { load(); }

void FileStore::load() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A temp file left by a flush that never finished is not the store; the old file is.
    if (fs::is_regular_file(path_ + ".tmp", ec)) fs::remove(path_ + ".tmp", ec);

    auto status = fs::status(path_, ec);
    if (ec || status.type() == fs::file_type::not_found) return;  // a new store

    std::string why;
    std::map<std::string, double> values;
    if (status.type() != fs::file_type::regular) {
        why = "not a regular file";
    } else if (fs::file_size(path_, ec) > kMaxStoreBytes || ec) {
        why = "too large";
    } else {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        if (!in.is_open()) why = "cannot be opened";
        else if (ss << in.rdbuf(), in.bad()) why = "cannot be read";
        else parse(ss.str(), values, why);
    }
    if (why.empty()) {
        values_ = std::move(values);
        dirty_ = false;
        return;
    }

    // Keep the bad file for inspection under a name no later flush writes over.
    std::string aside = path_ + ".corrupt-" + timestamp();
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + ".corrupt-" + timestamp() + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        blocked_ = true;
        SDL_Log("store %s is unreadable (%s) and could not be put aside (%s); it is left as it is and "
                "nothing will be saved",
                path_.c_str(), why.c_str(), ec.message().c_str());
        return;
    }
    setAside_ = aside;
    SDL_Log("store %s is unreadable (%s); kept as %s, starting empty", path_.c_str(), why.c_str(), aside.c_str());
}

std::optional<double> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(const std::string& key, double value) {
    if (!std::isfinite(value)) {
        SDL_Log("store %s: refused non-finite value for '%s'", path_.c_str(), key.c_str());
        return;
    }
    auto it = values_.find(key);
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

    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string text = j.dump(1) + "\n";

    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SDL_Log("store %s: cannot create %s: %s", path_.c_str(), tmp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (!ok) {
        SDL_Log("store %s: cannot write %s: %s", path_.c_str(), tmp.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (failBeforeRename) return false;  // the temp stays, as after a crash at this point
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        SDL_Log("store %s: cannot replace the file: %s", path_.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file is in place; only whether the rename itself survives a power cut is open.
    if (!syncFolder(folderOf(path_))) {
        SDL_Log("store %s: cannot sync its folder: %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    dirty_ = false;
    return true;
}

FileStoreProvider::FileStoreProvider(std::string dir) : dir_(std::move(dir)) {
    if (dir_.empty()) {
        if (char* p = SDL_GetPrefPath("roomescape", "roomescape")) {
            dir_ = p;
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
    if (safe[0] == '.') safe[0] = '_';

    auto& slot = open_[safe];
    if (auto s = slot.lock()) return s;
    auto s = std::make_shared<FileStore>(dir_ + "/" + safe + ".store");
    slot = s;
    return s;
}

}  // namespace engine
