/*
 * Tests the key-value store that keeps numbers in a JSON file, along with its in-memory fake. A
 * provider opens stores by name; set and remove change memory, and flush writes it out. Restarts
 * are played by dropping the store or by opening the same folder through a new provider, so a
 * value read back has come from what was saved. Shared promises run against both kinds; the
 * file-based tests also put damaged, stale or foreign files in a temporary folder and check what
 * is kept, moved aside or left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "engine/services/Fakes.h"
#include "engine/services/FileStore.h"
#include "tests/TestOutput.h"

namespace fs = std::filesystem;
using engine::FileStore;
using engine::FileStoreProvider;
using engine::MemoryStoreProvider;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << s;
}

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& containing) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(containing) != std::string::npos) out.push_back(e.path());
    return out;
}

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (testOutDir() / "storetest-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // The flag is static and so shared by all stores. A failed ASSERT returns from the test
        // early, and without this reset the flushes of later tests would fail too.
        FileStore::failBeforeRename = false;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path file(const std::string& name = "save") const { return dir / (name + ".store"); }
    fs::path dir;
};

// Both the real store and the fake keep these promises.
template <class P>
class StoreContract : public ::testing::Test {};
using Providers = ::testing::Types<FileStoreProvider, MemoryStoreProvider>;
// Each StoreContract test is compiled and run once for each provider in the list.
TYPED_TEST_SUITE(StoreContract, Providers);

template <class P>
std::shared_ptr<P> makeProvider(const fs::path& dir);
// The general template has no body, so a provider type added to the list without its own version
// here fails at link time.
template <>
std::shared_ptr<FileStoreProvider> makeProvider(const fs::path& dir) {
    return std::make_shared<FileStoreProvider>(dir.string());
}
template <>
std::shared_ptr<MemoryStoreProvider> makeProvider(const fs::path&) {
    return std::make_shared<MemoryStoreProvider>();
}

TYPED_TEST(StoreContract, MissingKeyIsNotZeroAndValuesRefuseNonFinite) {
    std::string tmpl = (testOutDir() / "storecontract-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    auto provider = makeProvider<TypeParam>(tmpl);
    auto s = provider->open("save");
    EXPECT_FALSE(s->get("a").has_value());
    s->set("a", 0);
    ASSERT_TRUE(s->get("a").has_value());
    EXPECT_EQ(*s->get("a"), 0);
    s->set("a", 5);
    // A refused value leaves the earlier one in place, so a stays 5, and b, which had none, does
    // not come into being.
    s->set("a", std::numeric_limits<double>::quiet_NaN());
    s->set("a", std::numeric_limits<double>::infinity());
    s->set("b", -std::numeric_limits<double>::infinity());
    EXPECT_EQ(s->get("a"), 5);
    EXPECT_FALSE(s->get("b").has_value());
    s->remove("a");
    EXPECT_FALSE(s->get("a").has_value());
    EXPECT_TRUE(s->flush());
    // While held, the same name is the same store.
    EXPECT_EQ(provider->open("save"), s);
    fs::remove_all(tmpl);
}

TEST_F(FileStoreTest, FlushThenReopenGivesBackEveryValueExactly) {
    // Compared with exact equality after the round trip: 0.1 and a third need up to 17 significant
    // digits in the text, and 5e-324 is the smallest double above zero. The last key needs
    // escaping in JSON.
    const std::pair<const char*, double> values[] = {
        {"zero", 0}, {"neg", -7}, {"tenth", 0.1}, {"third", 1.0 / 3}, {"big", 1e300},
        {"tiny", 5e-324}, {"int", 123456789012345.0}, {"key with spaces/and \"quotes\"", 2},
    };
    {
        FileStoreProvider p(dir.string());
        auto s = p.open("save");
        for (auto& [k, v] : values) s->set(k, v);
        s->set("gone", 1);
        s->remove("gone");
        ASSERT_TRUE(s->flush());
    }
    FileStoreProvider p(dir.string());
    auto s = p.open("save");
    for (auto& [k, v] : values) {
        ASSERT_TRUE(s->get(k).has_value()) << k;
        EXPECT_EQ(*s->get(k), v) << k;
    }
    EXPECT_FALSE(s->get("gone").has_value());
    EXPECT_TRUE(filesIn(dir, ".tmp").empty());
}

TEST_F(FileStoreTest, CrashBetweenTempWriteAndRenameLeavesOldValues) {
    {
        FileStoreProvider p(dir.string());
        auto s = p.open("save");
        s->set("level", 3);
        ASSERT_TRUE(s->flush());
        const std::string before = readFile(file());

        s->set("level", 4);
        s->set("extra", 1);
        // Makes flush stop once the temp file is written, ahead of the rename that would replace
        // the old file.
        FileStore::failBeforeRename = true;
        EXPECT_FALSE(s->flush());
        EXPECT_EQ(readFile(file()), before);
        EXPECT_TRUE(fs::exists(file().string() + ".tmp"));  // what a crash leaves behind
        FileStore::failBeforeRename = false;
    }
    FileStoreProvider p(dir.string());
    // The 4 was never saved: letting go of a store does not flush it.
    auto s = p.open("save");
    EXPECT_EQ(s->get("level"), 3);
    EXPECT_FALSE(s->get("extra").has_value());
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));  // the stale temp is cleared
    s->set("level", 5);
    ASSERT_TRUE(s->flush());
    // A third provider has no share in p's open store, so the 5 must come from the disk.
    EXPECT_EQ(FileStoreProvider(dir.string()).open("save")->get("level"), 5);
}

TEST_F(FileStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // The array, number and string rows are valid JSON but not objects. 1e999 is well formed yet
    // beyond the largest double, about 1.8e308. The binary junk needs its length given, since it
    // begins with a NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated JSON", "{\"level\": 3, \"sc"},
        {"empty file", ""},
        {"binary junk", std::string("\x00\xff\x13garbage", 10)},
        {"array", "[1, 2, 3]"},
        {"number", "42"},
        {"string", "\"level\""},
        {"overflowing number", "{\"level\": 1e999}"},
    };
    for (auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // An empty folder for each row keeps the count of set-aside files at one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(file(), text);
        FileStoreProvider p(dir.string());
        auto s = p.open("save");
        EXPECT_FALSE(s->get("level").has_value());
        EXPECT_FALSE(fs::exists(file()));
        auto aside = filesIn(dir, ".store.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), text);
        EXPECT_EQ(static_cast<FileStore&>(*s).setAside(), aside[0].string());

        s->set("level", 1);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(FileStoreProvider(dir.string()).open("save")->get("level"), 1);
        EXPECT_EQ(readFile(aside[0]), text);  // the bad file is never written over
    }
}

// Entries that are not finite numbers go one by one; the rest of the file is kept, and so is
// a copy of the file as it was.
TEST_F(FileStoreTest, EntriesThatAreNotNumbersAreDroppedAndTheRestKept) {
    using Values = std::map<std::string, double>;
    const struct {
        const char* what;
        std::string text;
        Values kept;
        std::vector<std::string> dropped;  // in the log
    } cases[] = {
        {"one string among numbers",
         R"({"selectCnt": 5, "gameScore1": 2500, "timeCount1": 200, "gameScore2": "x"})",
         {{"selectCnt", 5}, {"gameScore1", 2500}, {"timeCount1", 200}},
         {"'gameScore2' is a string"}},
        {"every other kind", R"({"a": null, "b": true, "c": [1], "d": {"e": 1}, "f": -0.5, "g": 1e300})",
         {{"f", -0.5}, {"g", 1e300}},
         {"'a' is null", "'b' is true or false", "'c' is a list", "'d' is an object"}},
        {"nothing good", R"({"level": "3"})", {}, {"'level' is a string"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(file(), c.text);
        testing::internal::CaptureStderr();
        {
            FileStoreProvider p(dir.string());
            auto s = p.open("save");
            for (auto& [k, v] : c.kept) EXPECT_EQ(s->get(k), v) << k;
            // A number written as a string is dropped, not converted: "3" does not become 3. The
            // other rows have no level at all.
            EXPECT_FALSE(s->get("level").has_value());
            auto aside = filesIn(dir, ".store.corrupt-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(readFile(aside[0]), c.text);
            EXPECT_EQ(static_cast<FileStore&>(*s).setAside(), aside[0].string());
        }
        std::string err = testing::internal::GetCapturedStderr();
        for (auto& d : c.dropped) EXPECT_NE(err.find("dropped " + d), std::string::npos) << d << "\n" << err;
        // The store was written again without them: the next start reads it whole, quietly.
        FileStoreProvider again(dir.string());
        auto s = again.open("save");
        EXPECT_EQ(static_cast<FileStore&>(*s).setAside(), "");
        // Still the one copy: had bad entries stayed in the file, this start would have set
        // another aside.
        EXPECT_EQ(filesIn(dir, ".store.corrupt-").size(), 1u);
        for (auto& [k, v] : c.kept) EXPECT_EQ(s->get(k), v) << k;
    }
}

// Each bad start leaves a set-aside file; only the newest few of this store's stay.
TEST_F(FileStoreTest, OnlyTheNewestSetAsideFilesAreKept) {
    // With the file moved aside by this start there are six, and three stay: the new one, -10 and
    // -2. The suffix counts as a number, so -10 is newer than -2, though as text it would sort
    // first; the name with no suffix is older than both.
    const std::vector<std::string> old = {
        "save.store.corrupt-20240101-000000", "save.store.corrupt-20250101-000000-2",
        "save.store.corrupt-20250101-000000-10", "save.store.corrupt-20250101-000000",
        "save.store.corrupt-20231231-235959-1"};
    // Not to be counted or removed: another store's file and a name whose ending is not a date.
    // save.store itself is gone afterwards, because it was moved aside.
    const std::vector<std::string> others = {"other.store.corrupt-20200101-000000", "save.store.corrupt-notes",
                                             "save.store"};
    for (auto& n : old) writeFile(dir / n, n);
    for (auto& n : others) writeFile(dir / n, "[\"" + n + "\"]");  // save.store itself is corrupt
    FileStoreProvider p(dir.string());
    auto s = p.open("save");
    const std::string made = fs::path(static_cast<FileStore&>(*s).setAside()).filename().string();
    ASSERT_FALSE(made.empty());
    std::set<std::string> left;
    for (auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{made, "save.store.corrupt-20250101-000000-10",
                                           "save.store.corrupt-20250101-000000-2", "other.store.corrupt-20200101-000000",
                                           "save.store.corrupt-notes"}));
    EXPECT_EQ(FileStore::kKeepSetAside, 3);
}

TEST_F(FileStoreTest, FlushFailsCleanlyWhenTheFolderCannotTakeFiles) {
    // A plain file where the folder should be: nothing can be created inside it.
    fs::path notADir = dir / "plainfile";
    writeFile(notADir, "x");
    FileStoreProvider p(notADir.string());
    // Opening does not report the trouble; it shows only in the result of flush.
    auto s = p.open("save");
    s->set("a", 1);
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(s->get("a"), 1);  // still in memory for a later try
    EXPECT_EQ(readFile(notADir), "x");
}

TEST_F(FileStoreTest, FlushFailureKeepsOldFileAndSomeoneElsesTempPath) {
    {
        FileStoreProvider p(dir.string());
        auto s = p.open("save");
        s->set("a", 1);
        ASSERT_TRUE(s->flush());
    }
    const std::string before = readFile(file());
    // The temp path is taken by a folder (not ours to delete).
    fs::create_directory(file().string() + ".tmp");
    // An empty folder would fall to a plain remove; with content it survives unless something
    // deletes recursively, which the last check would catch.
    fs::create_directory(fs::path(file().string() + ".tmp") / "inside");
    FileStoreProvider p(dir.string());
    auto s = p.open("save");
    s->set("a", 2);
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(readFile(file()), before);
    EXPECT_TRUE(fs::is_directory(fs::path(file().string() + ".tmp") / "inside"));
}

TEST_F(FileStoreTest, StoreNamesStayInsideTheFolder) {
    FileStoreProvider p(dir.string());
    // Names that try to leave the folder, point to a subfolder or hide the file are still
    // accepted; each must end up as a file of its own directly in dir.
    for (const char* name : {"../escape", "/etc/x", "a/b", ".hidden", ""}) {
        auto s = p.open(name);
        s->set("k", 1);
        ASSERT_TRUE(s->flush()) << name;
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.store"));
    size_t n = 0;
    // The iterator does not go into subfolders, and two names sharing a file would bring the count
    // below 5.
    for (auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".store";
    EXPECT_EQ(n, 5u);
}

TEST(MemoryStoreTest, RestartKeepsOnlyWhatWasFlushed) {
    MemoryStoreProvider p;
    {
        auto s = p.open("save");
        s->set("a", 1);
        ASSERT_TRUE(s->flush());
        // Set after the flush, so it goes when s, the only holder of the store, is dropped; a
        // reached the provider and comes back.
        s->set("b", 2);
    }
    auto s = p.open("save");
    EXPECT_EQ(s->get("a"), 1);
    EXPECT_FALSE(s->get("b").has_value());
    EXPECT_EQ(p.flushes(), 1);

    p.setFailFlush(true);
    s->set("a", 9);
    EXPECT_FALSE(s->flush());
    // The failed flush must leave the saved copy alone: it still holds 1, not 9.
    EXPECT_EQ(p.saved("save").at("a"), 1);
}

TEST(MemoryStoreTest, StoreOutlivingItsProviderStaysUsable) {
    std::shared_ptr<engine::Store> s;
    {
        MemoryStoreProvider p;
        s = p.open("save");
    }
    // From here on s is the only owner; its flush must not reach for the provider, which is gone.
    s->set("a", 1);
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(s->get("a"), 1);
}

}  // namespace
