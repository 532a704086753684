// Every SVG sheet the checked-in drawings name parses, and every part they draw from it has
// ink. The loader only checks a sheet's text when a drawing loads and parses it when first
// drawn, so a sheet that does not parse would otherwise show as an empty screen, with every
// play still green (the hotspots are not art).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/Svg.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kAssets = fs::path(ROOMESCAPE_ASSET_DIR);

// (sheet, part id) pairs drawn by a document, "" for a whole sheet.
void collect(const json& doc, std::set<std::pair<std::string, std::string>>& out) {
    for (const json& sym : doc.value("symbols", json::array()))
        for (const json& art : sym.value("art", json::array()))
            if (art.value("type", "") == "svg" && art.contains("src"))
                out.insert({art["src"].get<std::string>(), art.value("id", "")});
}

class DrawnArt : public ::testing::TestWithParam<std::string> {};

TEST_P(DrawnArt, EverySheetParsesAndEveryPartHasInk) {
    fs::path file = kAssets / "drawings" / GetParam();
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    json doc = json::parse(in, nullptr, true, /*ignore_comments=*/true);
    std::set<std::pair<std::string, std::string>> parts;
    collect(doc, parts);

    std::map<std::string, std::shared_ptr<engine::SvgDocument>> sheets;
    for (const auto& [src, id] : parts) {
        auto& sheet = sheets[src];
        if (!sheet) {
            std::string error;
            sheet = engine::SvgDocument::fromFile((kAssets / "art" / src).string(), error);
            ASSERT_TRUE(sheet) << src << ": " << error;
            ASSERT_NE(sheet->handle(), nullptr) << src << " does not parse";
        }
        auto part = engine::SvgPart::of(sheet, id);
        engine::Rect ink = part->inkBounds();
        EXPECT_TRUE(ink.w > 0 && ink.h > 0) << src << " #" << id << " draws nothing";
    }
}

std::vector<std::string> drawingFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kAssets / "drawings"))
        if (e.path().extension() == ".json") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawnArt, ::testing::ValuesIn(drawingFiles()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

}  // namespace
