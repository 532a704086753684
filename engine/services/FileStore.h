#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

// What the text of a store file holds.
struct StoreText {
    bool object = false;                  // false: not a JSON object at all
    std::string why;                      // when not an object: what it is instead
    std::map<std::string, double> values; // every entry whose value is a finite number
    std::vector<std::string> dropped;     // one note per entry left out ("'k' is a string")
};
StoreText readStoreText(const std::string& text);
// The text flush() writes for these values; readStoreText gives them back exactly.
std::string writeStoreText(const std::map<std::string, double>& values);

// A store kept in one JSON file (`<dir>/<name>.store`, an object of key -> number).
class FileStore : public Store {
public:
    // How many set-aside copies of a store file are kept; older ones are deleted.
    static constexpr int kKeepSetAside = 3;

    // Reads the file. A missing file gives an empty store. A file that cannot be read or is
    // not a JSON object is renamed aside to `<file>.corrupt-<timestamp>`, reported, and the
    // store starts empty. Entries that are not finite numbers are dropped one by one and
    // reported; the store keeps the rest, and a copy of the file as it was is put aside the
    // same way before the store is written again without them. Of the set-aside copies only
    // the newest kKeepSetAside stay.
    explicit FileStore(std::string path);

    std::optional<double> get(const std::string& key) const override;
    void set(const std::string& key, double value) override;  // non-finite values are refused
    void remove(const std::string& key) override;
    bool flush() override;

    const std::string& path() const { return path_; }
    // Where a corrupt file (or a copy of it) was put aside on opening, or empty.
    const std::string& setAside() const { return setAside_; }

    // Test hook: flush() stops after the temp file is written and synced, as if the process
    // died before the rename (the temp stays behind, as a crash would leave it).
    static inline bool failBeforeRename = false;

private:
    void load();
    bool putAside(bool copy, const std::string& why);
    void pruneSetAside() const;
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
