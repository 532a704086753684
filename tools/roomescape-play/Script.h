#pragma once
// Parsing helpers of the play-script runner: lines, words, numbers and object paths.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace play {

inline std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Drops a comment: `#` at the start of the line or after white space.
inline std::string stripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The first word of `s` and the trimmed rest.
inline std::pair<std::string, std::string> splitWord(const std::string& s) {
    std::string t = trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, {}};
    return {t.substr(0, sp), trim(t.substr(sp + 1))};
}

inline std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::string rest = trim(s);
    while (!rest.empty()) {
        auto [w, r] = splitWord(rest);
        out.push_back(w);
        rest = r;
    }
    return out;
}

// A whole-string finite number, or nothing.
inline std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const char* b = s.c_str();
    char* end = nullptr;
    double v = std::strtod(b, &end);
    if (end != b + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A seed of the shuffle: a whole number from 0 to 4294967295, or nothing.
inline std::optional<uint32_t> parseSeed(const std::string& s) {
    auto n = parseNumber(s);
    if (!n || *n < 0 || *n > 4294967295.0 || *n != std::floor(*n)) return std::nullopt;
    return uint32_t(*n);
}

// An expected value as written: a "quoted" value loses its quotes.
inline std::string unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Whether an actual value matches the expected one: numbers within 1e-6, else the same text.
inline bool sameValue(const std::string& actual, const std::string& expected) {
    auto a = parseNumber(actual), e = parseNumber(expected);
    if (a && e) return std::fabs(*a - *e) <= 1e-6;
    return actual == expected;
}

// One step of a path: a direct child by name, or (deep) the one object of that name anywhere
// below.
struct PathStep {
    std::string name;
    bool deep = false;
};

struct ParsedPath {
    std::string root;  // "main" or "level"
    std::vector<PathStep> steps;
};

// "main.a..b.c" -> root main, steps a, ..b, c. Returns an error text on a malformed path.
inline std::optional<std::string> parsePath(const std::string& text, ParsedPath& out) {
    out = {};
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.empty() || parts[0].empty()) return "path '" + text + "' has no root";
    out.root = parts[0];
    if (out.root != "main" && out.root != "level")
        return "path '" + text + "' must start with main or level";
    bool deep = false;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            if (deep) return "path '" + text + "' has three dots in a row";
            deep = true;
            continue;
        }
        out.steps.push_back({parts[i], deep});
        deep = false;
    }
    if (deep) return "path '" + text + "' ends with a dot";
    return std::nullopt;
}

}  // namespace play
