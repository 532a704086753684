/*
 * Checks and hands out the fields of one JSON object, throwing std::invalid_argument with the
 * field's dotted path at the first fault. Accessors record the key they ask for in read_, and
 * done() then refuses keys absent from that record, so it has to come after the last read. Nested
 * objects become Fields of their own with a longer path and a separate record, so each needs its
 * own done(). The JSON is held by pointer and must outlive the Fields.
 */
#include "levels/PackageFields.h"

#include <cmath>
#include <stdexcept>

namespace levels {

using json = nlohmann::json;

namespace {

constexpr size_t kMaxName = 64;
constexpr size_t kMaxCondition = 256;

bool nameChar(char c, Name kind) {
    // isalnum is undefined for negative values, which a char may hold for non-ASCII bytes, hence
    // the cast.
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    switch (kind) {
        case Name::Word: return false;
        case Name::Label: return c == '_';
        case Name::Path: return c == '_' || c == '.';
        case Name::Condition: return c == '_' || c == '+' || c == '|';
    }
    return false;
}

const char* kindName(Name kind) {
    switch (kind) {
        case Name::Word: return "a word of letters and digits";
        case Name::Label: return "a name of letters, digits and '_'";
        case Name::Path: return "a dotted path of names";
        case Name::Condition: return "flags joined by '+' and '|'";
    }
    return "";
}

}  // namespace

Fields::Fields(const json& j, std::string path) : j_(&j), path_(std::move(path)) {
    if (!j.is_object()) throw std::invalid_argument(path_ + ": must be an object");
}

// An empty key blames the object itself: path "room" with key "items" gives "room.items: is
// missing", without a key it gives "room: ...".
void Fields::bad(const std::string& key, const std::string& what) const {
    throw std::invalid_argument(path_ + (key.empty() ? "" : "." + key) + ": " + what);
}

// Records the key even when it is absent, so optional fields count as asked for. A null pointer
// means absent; a JSON null value comes back as a pointer and fails the callers' type checks.
const json* Fields::find(const std::string& key) const {
    read_.insert(key);
    auto it = j_->find(key);
    return it == j_->end() ? nullptr : &*it;
}

const json& Fields::need(const std::string& key) const {
    const json* v = find(key);
    if (!v) bad(key, "is missing");
    return *v;
}

std::string Fields::checkName(const std::string& key, const json& v, Name kind) const {
    if (!v.is_string()) bad(key, std::string("must be ") + kindName(kind));
    const std::string s = v.get<std::string>();
    const size_t max = kind == Name::Condition ? kMaxCondition : kMaxName;
    // The empty test comes first because front() and back() are undefined on an empty string.
    // "a.b" passes as a Path, while ".a", "a." and "a..b" do not; the length limit counts bytes.
    bool ok = !s.empty() && s.size() <= max && s.front() != '.' && s.back() != '.' &&
              s.find("..") == std::string::npos;
    for (char c : s) ok = ok && nameChar(c, kind);
    if (!ok) bad(key, "'" + s.substr(0, 80) + "' is not " + kindName(kind));
    return s;
}

std::string Fields::name(const std::string& key, Name kind) const { return checkName(key, need(key), kind); }

std::string Fields::name(const std::string& key, Name kind, const std::string& def) const {
    const json* v = find(key);
    return v ? checkName(key, *v, kind) : def;
}

int Fields::integer(const std::string& key, int lo, int hi) const {
    const json& v = need(key);
    // A value written as 3.0 is a floating-point number to the parser and is refused.
    if (!v.is_number_integer()) bad(key, "must be a whole number");
    const long long n = v.get<long long>();
    // Compared as long long before the narrowing: 3000000000 against 1..30 is refused instead of
    // being cut down to an int.
    if (n < lo || n > hi) bad(key, std::to_string(n) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return int(n);
}

int Fields::integerOr(const std::string& key, int def, int lo, int hi) const {
    // An absent key is still recorded before the default is returned; def itself is not held
    // against lo..hi.
    return j_->contains(key) ? integer(key, lo, hi) : (read_.insert(key), def);
}

double Fields::number(const std::string& key, double lo, double hi) const {
    const json& v = need(key);
    if (!v.is_number()) bad(key, "must be a number");
    const double d = v.get<double>();
    // NaN makes both comparisons false, so isfinite has to catch it.
    if (!std::isfinite(d) || d < lo || d > hi)
        bad(key, "is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return d;
}

double Fields::numberOr(const std::string& key, double def, double lo, double hi) const {
    return j_->contains(key) ? number(key, lo, hi) : (read_.insert(key), def);
}

bool Fields::boolean(const std::string& key, bool def) const {
    const json* v = find(key);
    if (!v) return def;
    if (!v->is_boolean()) bad(key, "must be true or false");
    return v->get<bool>();
}

const json& Fields::array(const std::string& key, const json& v, size_t min, size_t max) const {
    if (!v.is_array()) bad(key, "must be a list");
    if (v.size() < min || v.size() > max)
        bad(key, "holds " + std::to_string(v.size()) + " entries, not " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

std::vector<std::string> Fields::names(const std::string& key, Name kind, size_t min, size_t max) const {
    std::vector<std::string> out;
    const json* v = find(key);
    if (!v) {
        if (min > 0) bad(key, "is missing");
        return out;
    }
    const json& a = array(key, *v, min, max);
    // The index goes into the key, so a bad third entry of "links" is reported as "links[2]".
    for (size_t i = 0; i < a.size(); ++i) out.push_back(checkName(key + "[" + std::to_string(i) + "]", a[i], kind));
    return out;
}

std::vector<int> Fields::ints(const std::string& key, int lo, int hi, size_t min, size_t max) const {
    std::vector<int> out;
    const json& a = array(key, need(key), min, max);
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string k = key + "[" + std::to_string(i) + "]";
        if (!a[i].is_number_integer()) bad(k, "must be a whole number");
        const long long n = a[i].get<long long>();
        if (n < lo || n > hi) bad(k, std::to_string(n) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
        out.push_back(int(n));
    }
    return out;
}

// An absent key gives an empty list; [["a15", 2]] gives the one pair "a15" and 2.
std::vector<std::pair<std::string, int>> Fields::framePairs(const std::string& key, Name first) const {
    std::vector<std::pair<std::string, int>> out;
    const json* v = find(key);
    if (!v) return out;
    const json& a = array(key, *v, 0, 32);
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string k = key + "[" + std::to_string(i) + "]";
        if (!a[i].is_array() || a[i].size() != 2) bad(k, "must be [name, frame]");
        const std::string n = checkName(k, a[i][0], first);
        if (!a[i][1].is_number_integer() || a[i][1].get<long long>() < 1 || a[i][1].get<long long>() > 1000)
            bad(k, "the frame must be a whole number 1..1000");
        out.emplace_back(n, a[i][1].get<int>());
    }
    return out;
}

// Each call builds new Fields with empty read_ records, so a caller must keep the returned objects
// and call done() on the same ones it read from.
std::vector<Fields> Fields::objects(const std::string& key, size_t min, size_t max) const {
    std::vector<Fields> out;
    const json* v = find(key);
    if (!v) {
        if (min > 0) bad(key, "is missing");
        return out;
    }
    const json& a = array(key, *v, min, max);
    for (size_t i = 0; i < a.size(); ++i) out.emplace_back(a[i], path_ + "." + key + "[" + std::to_string(i) + "]");
    return out;
}

std::optional<Fields> Fields::object(const std::string& key) const {
    const json* v = find(key);
    if (!v) return std::nullopt;
    return Fields(*v, path_ + "." + key);
}

Fields Fields::objectOrBad(const std::string& key) const { return Fields(need(key), path_ + "." + key); }

void Fields::done() const {
    for (const auto& [key, value] : j_->items())
        if (!read_.count(key)) bad(key, "unknown field");
}

}  // namespace levels
