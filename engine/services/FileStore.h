#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/services/Services.h"

namespace engine {

// A store kept in one JSON file (`<dir>/<name>.store`, an object of key -> number).
class FileStore : public Store {
public:
    // Reads the file. A missing file gives an empty store; an unreadable or corrupt one is
    // renamed aside to `<file>.corrupt-<timestamp>` (never deleted), reported once, and the
    // store starts empty.
    explicit FileStore(std::string path);

    std::optional<double> get(const std::string& key) const override;
    void set(const std::string& key, double value) override;  // non-finite values are refused
    void remove(const std::string& key) override;
    bool flush() override;

    const std::string& path() const { return path_; }
    // Where a corrupt file was put aside on opening, or empty.
    const std::string& setAside() const { return setAside_; }

    // Test hook: flush() stops after the temp file is written and synced, as if the process
    // died before the rename (the temp stays behind, as a crash would leave it).
    static inline bool failBeforeRename = false;

private:
    void load();
    std::string path_;
    std::string setAside_;
    std::map<std::string, double> values_;
    bool dirty_ = true;
    bool blocked_ = false;  // a corrupt file could not be put aside: never write over it
};

class FileStoreProvider : public StoreProvider {
public:
    // `dir` empty: the app's preference folder (SDL_GetPrefPath).
    explicit FileStoreProvider(std::string dir = "");
    // One store object per name while someone holds it.
    std::shared_ptr<Store> open(const std::string& name) override;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::map<std::string, std::weak_ptr<Store>> open_;
};

}  // namespace engine
