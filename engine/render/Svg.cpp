#include "engine/render/Svg.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/render/Workers.h"

namespace engine {

namespace {

constexpr int kMaskSide = 256;         // longest side of a hit mask, in mask pixels
constexpr uint8_t kHitAlpha = 64;      // painted: alpha above a quarter

std::string lowered(const std::string& s) {
    std::string out(s.size(), '\0');
    std::transform(s.begin(), s.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

size_t skipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

std::map<std::string, std::weak_ptr<SvgDocument>>& fileDocuments() {
    static std::map<std::string, std::weak_ptr<SvgDocument>> docs;
    return docs;
}

}  // namespace

std::string svgTextProblem(const std::string& text) {
    const std::string t = lowered(text);
    if (t.find("<svg") == std::string::npos) return "is not an SVG document (no <svg> element)";
    struct Refused {
        const char* what;
        const char* why;
    };
    for (Refused r : {Refused{"<!doctype", "a DOCTYPE is not allowed"}, Refused{"<!entity", "entities are not allowed"},
                      Refused{"<image", "<image> is not allowed (no external pictures)"},
                      Refused{"<script", "<script> is not allowed"},
                      Refused{"<foreignobject", "<foreignObject> is not allowed"},
                      Refused{"<?xml-stylesheet", "style sheets are not allowed"},
                      Refused{"@import", "@import is not allowed"}}) {
        if (t.find(r.what) != std::string::npos) return r.why;
    }
    // Every href points inside the document.
    for (size_t at = t.find("href"); at != std::string::npos; at = t.find("href", at + 4)) {
        if (at > 0 && isNameChar(t[at - 1]) && t[at - 1] != ':') continue;  // part of a longer name
        size_t i = skipSpace(t, at + 4);
        if (i >= t.size() || t[i] != '=') continue;
        i = skipSpace(t, i + 1);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        if (i >= t.size() || t[i] != '#') return "an href that does not start with '#' (an external reference)";
    }
    for (size_t at = t.find("url("); at != std::string::npos; at = t.find("url(", at + 4)) {
        size_t i = skipSpace(t, at + 4);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        if (i >= t.size() || t[i] != '#') return "a url() that does not start with '#' (an external reference)";
    }
    return "";
}

namespace {

// Parsed handles, most recently used first, and the estimated bytes they hold.
std::list<ParsedSvg*>& parsedList() {
    static std::list<ParsedSvg*> list;
    return list;
}
size_t& parsedTotal() {
    static size_t bytes = 0;
    return bytes;
}
// Guards the list, the total and the holds: handles are parsed on several threads at once.
std::mutex& parsedLock() {
    static std::mutex m;
    return m;
}
int holds = 0;
// What a parsed handle holds, measured on the game's sheets: some 2.0 to 2.4 KB for each
// element, whatever its text.
constexpr size_t kParsedBytesPerElement = 2560;

size_t elementsIn(const std::string& t) {
    size_t n = 0;
    for (size_t at = t.find('<'); at != std::string::npos; at = t.find('<', at + 1))
        if (at + 1 < t.size() && std::isalpha(static_cast<unsigned char>(t[at + 1]))) ++n;
    return n;
}

// ---- excerpts: a minimal scan of well-formed SVG text (no DOCTYPE or entities: refused)

struct Element {
    size_t start = 0, openEnd = 0, end = 0;  // '<', after the start tag's '>', after the element
    std::string name;
    int parent = -1;
    std::vector<int> children;
};

// The elements of the text in document order; false when it is not well formed.
bool scanElements(const std::string& t, std::vector<Element>& out) {
    std::vector<int> open;
    size_t i = 0;
    while ((i = t.find('<', i)) != std::string::npos) {
        auto skipTo = [&](const char* close) {
            size_t e = t.find(close, i);
            if (e == std::string::npos) return false;
            i = e + std::strlen(close);
            return true;
        };
        if (t.compare(i, 4, "<!--") == 0) {
            if (!skipTo("-->")) return false;
            continue;
        }
        if (t.compare(i, 9, "<![CDATA[") == 0) {
            if (!skipTo("]]>")) return false;
            continue;
        }
        if (t.compare(i, 2, "<?") == 0 || t.compare(i, 2, "<!") == 0) {
            if (!skipTo(">")) return false;
            continue;
        }
        const bool closing = t.compare(i, 2, "</") == 0;
        size_t n = i + (closing ? 2 : 1), ne = n;
        while (ne < t.size() && isNameChar(t[ne])) ++ne;
        if (ne == n) return false;
        std::string name = t.substr(n, ne - n);
        // The tag's end, past quoted attribute values.
        size_t e = ne;
        char quote = 0;
        for (; e < t.size(); ++e) {
            if (quote) {
                if (t[e] == quote) quote = 0;
            } else if (t[e] == '"' || t[e] == '\'') {
                quote = t[e];
            } else if (t[e] == '>') {
                break;
            }
        }
        if (e >= t.size()) return false;
        if (closing) {
            if (open.empty() || out[size_t(open.back())].name != name) return false;
            out[size_t(open.back())].end = e + 1;
            open.pop_back();
        } else {
            Element el;
            el.start = i;
            el.openEnd = e + 1;
            el.name = std::move(name);
            el.parent = open.empty() ? -1 : open.back();
            const int index = int(out.size());
            if (el.parent >= 0) out[size_t(el.parent)].children.push_back(index);
            else if (!out.empty()) return false;  // a second root
            const bool empty = t[e - 1] == '/';
            if (empty) el.end = e + 1;
            out.push_back(std::move(el));
            if (!empty) open.push_back(index);
        }
        i = e + 1;
    }
    return open.empty() && !out.empty();
}

// The value of the id attribute in a start tag ("" when none), read attribute by attribute
// (an "id=" inside another attribute's value is that value's text).
std::string idOf(const std::string& t, const Element& el) {
    const std::string tag = t.substr(el.start, el.openEnd - el.start);
    size_t i = 1 + el.name.size();
    for (;;) {
        i = skipSpace(tag, i);
        size_t ne = i;
        while (ne < tag.size() && isNameChar(tag[ne])) ++ne;
        if (ne == i) return "";  // the tag's end ('/' or '>')
        const std::string name = tag.substr(i, ne - i);
        i = skipSpace(tag, ne);
        if (i >= tag.size() || tag[i] != '=') return "";
        i = skipSpace(tag, i + 1);
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return "";
        const size_t e = tag.find(tag[i], i + 1);
        if (e == std::string::npos) return "";
        if (name == "id") return tag.substr(i + 1, e - i - 1);
        i = e + 1;
    }
}

bool isDefinition(const std::string& name) {
    static const char* const kinds[] = {"defs", "linearGradient", "radialGradient", "pattern", "clipPath",
                                        "mask", "filter", "marker", "symbol"};
    for (const char* k : kinds)
        if (name == k) return true;
    return false;
}

// Every id the text refers to (url(#id), href="#id").
std::vector<std::string> referencesIn(const std::string& t) {
    std::vector<std::string> out;
    auto take = [&](size_t i) {
        size_t e = i;
        while (e < t.size() && t[e] != ')' && t[e] != '"' && t[e] != '\'' && !std::isspace(static_cast<unsigned char>(t[e]))) ++e;
        out.push_back(t.substr(i, e - i));
    };
    for (size_t at = t.find("url(#"); at != std::string::npos; at = t.find("url(#", at + 5)) take(at + 5);
    for (size_t at = t.find("url("); at != std::string::npos; at = t.find("url(", at + 4)) {
        size_t i = skipSpace(t, at + 4);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        if (i < t.size() && t[i] == '#' && i != at + 4) take(i + 1);
    }
    for (size_t at = t.find("href"); at != std::string::npos; at = t.find("href", at + 4)) {
        size_t i = skipSpace(t, at + 4);
        if (i >= t.size() || t[i] != '=') continue;
        i = skipSpace(t, i + 1);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        if (i < t.size() && t[i] == '#') take(i + 1);
    }
    return out;
}

}  // namespace

std::string svgExcerpt(const std::string& text, const std::string& id) {
    if (id.empty() || text.find("<style") != std::string::npos) return "";
    std::vector<Element> els;
    if (!scanElements(text, els)) return "";
    // A prefixed element (a style sheet or a definition under another name) is not told apart.
    for (const Element& e : els)
        if (e.name.find(':') != std::string::npos) return "";
    int target = -1;
    for (size_t k = 0; k < els.size() && target < 0; ++k)
        if (idOf(text, els[k]) == id) target = int(k);
    if (target <= 0) return "";  // not found, or the root itself
    std::vector<int> path;       // root first
    for (int k = target; k >= 0; k = els[size_t(k)].parent) path.insert(path.begin(), k);
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const std::string& n = els[size_t(path[k])].name;
        if (n == "switch" || n == "text" || n == "tspan" || n == "textPath") return "";
    }
    // Definitions on the way (children of the ancestors, and the children of their defs),
    // taken only when referred to, following their own references.
    std::map<std::string, int> byId;
    for (size_t k = 0; k + 1 < path.size(); ++k)
        for (int c : els[size_t(path[k])].children) {
            if (c == path[k + 1]) continue;
            const Element& ch = els[size_t(c)];
            if (ch.name == "defs") {
                for (int d : ch.children) byId.emplace(idOf(text, els[size_t(d)]), d);
            } else if (isDefinition(ch.name)) {
                byId.emplace(idOf(text, ch), c);
            }
        }
    byId.erase("");
    std::vector<char> taken(els.size(), 0);
    std::vector<std::string> pending = referencesIn(text.substr(els[size_t(target)].start,
                                                                els[size_t(target)].end - els[size_t(target)].start));
    for (size_t k = 1; k + 1 < path.size(); ++k) {
        const Element& at = els[size_t(path[k])];
        for (std::string& r : referencesIn(text.substr(at.start, at.openEnd - at.start))) pending.push_back(std::move(r));
    }
    while (!pending.empty()) {
        const std::string ref = std::move(pending.back());
        pending.pop_back();
        auto it = byId.find(ref);
        if (it == byId.end() || taken[size_t(it->second)]) continue;
        taken[size_t(it->second)] = 1;
        const Element& d = els[size_t(it->second)];
        for (std::string& r : referencesIn(text.substr(d.start, d.end - d.start))) pending.push_back(std::move(r));
    }
    std::string out = text.substr(0, els[0].openEnd);
    std::vector<size_t> kept;  // elements written whole
    auto whole = [&](int c) {
        const Element& e = els[size_t(c)];
        out.append(text, e.start, e.end - e.start);
        kept.push_back(size_t(c));
    };
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const Element& at = els[size_t(path[k])];
        const int next = path[k + 1];
        for (int c : at.children) {
            const Element& ch = els[size_t(c)];
            if (c == next) {
                if (c == target) whole(c);
                else out.append(text, ch.start, ch.openEnd - ch.start);
            } else if (ch.name == "defs") {
                bool any = false;
                for (int d : ch.children) any = any || taken[size_t(d)];
                if (!any) continue;
                out.append(text, ch.start, ch.openEnd - ch.start);
                for (int d : ch.children)
                    if (taken[size_t(d)]) whole(d);
                out += "</defs>";
            } else if (taken[size_t(c)]) {
                whole(c);
            }
        }
    }
    for (size_t k = path.size() - 1; k-- > 0;) out += "</" + els[size_t(path[k])].name + ">";
    // Every reference must still find its element.
    std::vector<std::string> ids;
    for (int k : path) ids.push_back(idOf(text, els[size_t(k)]));
    for (size_t k : kept)
        for (size_t d = k; d < els.size() && els[d].start < els[k].end; ++d) ids.push_back(idOf(text, els[d]));
    std::sort(ids.begin(), ids.end());
    for (const std::string& ref : referencesIn(out))
        if (!std::binary_search(ids.begin(), ids.end(), ref)) return "";
    if (out.size() * 10 > text.size() * 7) return "";  // hardly smaller: the whole is shared
    return out;
}

// ---------------------------------------------------------------- ParsedSvg

ParsedSvg::~ParsedSvg() { release(); }

void ParsedSvg::release() {
    std::lock_guard<std::mutex> lock(parsedLock());
    drop();
}

void ParsedSvg::trim(const ParsedSvg* keep) {
    std::lock_guard<std::mutex> lock(parsedLock());
    trimLocked(keep);
}

void ParsedSvg::trimLocked(const ParsedSvg* keep) {
    auto& list = parsedList();
    while (holds == 0 && parsedTotal() > SvgDocument::kMaxParsedBytes && !list.empty() && list.back() != keep)
        list.back()->drop();
}

ParsedSvg::Hold::Hold() {
    std::lock_guard<std::mutex> lock(parsedLock());
    ++holds;
}

ParsedSvg::Hold::~Hold() {
    std::lock_guard<std::mutex> lock(parsedLock());
    --holds;
    trimLocked(nullptr);
}

void ParsedSvg::drop() {
    if (listed_) {
        parsedList().erase(lru_);
        parsedTotal() -= cost_;
    }
    listed_ = false;
    if (handle_) g_object_unref(handle_);
    handle_ = nullptr;
    tried_ = false;
}

namespace {

// Sets the handle up for drawing and returns the user space its art is drawn in (its viewBox,
// else its width and height).
Rect userSpaceOf(RsvgHandle* h) {
    rsvg_handle_set_dpi(h, 96);
    gboolean hasW = false, hasH = false, hasBox = false;
    RsvgLength w{}, hl{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hl, &hasBox, &box);
    if (hasBox && box.width > 0 && box.height > 0) return Rect::make(box.x, box.y, box.width, box.height);
    double pw = 0, ph = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &pw, &ph) && pw > 0 && ph > 0) return Rect::make(0, 0, pw, ph);
    return Rect::make(0, 0, 1280, 800);
}

// Draws the element `id` ("" for all) of the handle into cr over the user space vb.
void renderLayer(RsvgHandle* h, cairo_t* cr, const std::string& id, const Rect& vb, const std::string& source) {
    RsvgRectangle viewport{vb.x, vb.y, vb.w, vb.h};
    GError* err = nullptr;
    const std::string layer = "#" + id;
    if (!rsvg_handle_render_layer(h, cr, id.empty() ? nullptr : layer.c_str(), &viewport, &err)) {
        SDL_Log("svg %s: cannot draw '%s': %s", source.c_str(), id.c_str(),
                err && err->message ? err->message : "unknown element");
        if (err) g_error_free(err);
    }
}

}  // namespace

RsvgHandle* ParsedSvg::get(const TextSource& textOf, const std::string& source, std::string* error) {
    auto& list = parsedList();
    {
        std::lock_guard<std::mutex> lock(parsedLock());
        if (handle_) {
            list.splice(list.begin(), list, lru_);
            return handle_;
        }
    }
    if (tried_) return nullptr;  // did not parse: said once
    tried_ = true;
    ++parses_;
    const std::shared_ptr<const std::string> held = textOf();
    static const std::string none;
    const std::string& text = held ? *held : none;
    GError* err = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), gsize(text.size()), &err);
    if (!handle_) {
        std::string why = err && err->message ? err->message : "cannot be parsed";
        if (err) g_error_free(err);
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        if (error) *error = "not a valid SVG document: " + why;
        else SDL_Log("svg %s: not a valid SVG document: %s", source.c_str(), why.c_str());
        return nullptr;
    }
    viewBox_ = userSpaceOf(handle_);
    cost_ = elementsIn(text) * kParsedBytesPerElement;
    std::lock_guard<std::mutex> lock(parsedLock());
    list.push_front(this);
    lru_ = list.begin();
    listed_ = true;
    parsedTotal() += cost_;
    trimLocked(this);
    return handle_;
}

// ---------------------------------------------------------------- SvgDocument

SvgDocument::~SvgDocument() = default;

size_t SvgDocument::parsedCount() {
    std::lock_guard<std::mutex> lock(parsedLock());
    return parsedList().size();
}
size_t SvgDocument::parsedBytes() {
    std::lock_guard<std::mutex> lock(parsedLock());
    return parsedTotal();
}

namespace {

// The text of an art file, checked: empty with `error` set when it cannot be used.
std::string readSvgFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(path), ec)) {
        error = "no such file";
        return "";
    }
    uintmax_t size = fs::file_size(fs::path(path), ec);
    if (ec) {
        error = "cannot read the file";
        return "";
    }
    if (size > kMaxSvgFileBytes) {
        error = std::to_string(size) + " bytes, more than the limit of " + std::to_string(kMaxSvgFileBytes);
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(size_t(size), '\0');
    if (!in || (size > 0 && !in.read(text.data(), std::streamsize(size)))) {
        error = "cannot read the file";
        return "";
    }
    if (std::string why = svgTextProblem(text); !why.empty()) {
        error = why;
        return "";
    }
    return text;
}

// The element ids a text names (id="..." or id='...' after a space).
std::vector<std::string> idsIn(const std::string& t) {
    std::vector<std::string> out;
    for (size_t at = t.find("id="); at != std::string::npos; at = t.find("id=", at + 3)) {
        if (at > 0 && isNameChar(t[at - 1])) continue;
        const size_t q = at + 3;
        if (q >= t.size() || (t[q] != '"' && t[q] != '\'')) continue;
        const size_t e = t.find(t[q], q + 1);
        if (e == std::string::npos) break;
        out.push_back(t.substr(q + 1, e - q - 1));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Files' texts read most recently, within a bound of bytes (a level's sheets), kept so
// that the parts of a scene read their sheets once (guarded by textLock).
std::mutex& textLock() {
    static std::mutex m;
    return m;
}
constexpr size_t kKeptTextBytes = 1536u << 10;
std::list<std::shared_ptr<const std::string>>& keptTexts() {
    static std::list<std::shared_ptr<const std::string>> texts;
    return texts;
}
// Keeps `t` as the most recently used (textLock held).
void keepText(const std::shared_ptr<const std::string>& t) {
    auto& kept = keptTexts();
    size_t bytes = 0;
    for (auto it = kept.begin(); it != kept.end();) {
        if (*it == t) {
            it = kept.erase(it);
            continue;
        }
        bytes += (*it)->size();
        ++it;
    }
    kept.push_front(t);
    bytes += t->size();
    while (kept.size() > 1 && bytes > kKeptTextBytes) {
        bytes -= kept.back()->size();
        kept.pop_back();
    }
}

}  // namespace

std::shared_ptr<SvgDocument> SvgDocument::fromFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path canon = fs::weakly_canonical(fs::path(path), ec);
    const std::string key = ec ? path : canon.string();
    auto& docs = fileDocuments();
    if (auto it = docs.find(key); it != docs.end())
        if (auto d = it->second.lock()) return d;

    std::string text = readSvgFile(path, error);
    if (text.empty()) {
        if (error.empty()) error = "is not an SVG document (no <svg> element)";
        return nullptr;
    }
    std::shared_ptr<SvgDocument> d(new SvgDocument());
    d->source_ = path;
    d->ids_ = idsIn(text);
    auto held = std::make_shared<const std::string>(std::move(text));
    d->read_ = held;
    {
        std::lock_guard<std::mutex> lock(textLock());
        keepText(held);
    }
    // Pruned here rather than on every destruction: the map only ever holds few files.
    for (auto it = docs.begin(); it != docs.end();) it = it->second.expired() ? docs.erase(it) : std::next(it);
    docs[key] = d;
    return d;
}

std::shared_ptr<SvgDocument> SvgDocument::fromText(const std::string& text, std::string& error) {
    if (text.size() > kMaxInlineSvgBytes) {
        error = std::to_string(text.size()) + " bytes of SVG, more than the limit of " +
                std::to_string(kMaxInlineSvgBytes);
        return nullptr;
    }
    if (std::string why = svgTextProblem(text); !why.empty()) {
        error = why;
        return nullptr;
    }
    std::shared_ptr<SvgDocument> d(new SvgDocument());
    d->source_ = "inline svg";
    d->inline_ = std::make_shared<const std::string>(text);
    if (!d->parsed_.get([&] { return d->inline_; }, d->source_, &error)) return nullptr;
    return d;
}

std::shared_ptr<const std::string> SvgDocument::text() const {
    if (inline_) return inline_;
    std::lock_guard<std::mutex> lock(textLock());
    if (auto t = read_.lock()) {
        keepText(t);
        return t;
    }
    std::string error;
    std::string text = readSvgFile(source_, error);
    if (!error.empty()) SDL_Log("svg %s: %s", source_.c_str(), error.c_str());
    auto t = std::make_shared<const std::string>(std::move(text));
    read_ = t;
    keepText(t);
    return t;
}

RsvgHandle* SvgDocument::handle() {
    return parsed_.get([this] { return text(); }, source_);
}

bool SvgDocument::mentionsId(const std::string& id) const {
    if (!inline_) return std::binary_search(ids_.begin(), ids_.end(), id);
    const std::string& text = *inline_;
    for (char q : {'"', '\''}) {
        const std::string needle = std::string("id=") + q + id + q;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            if (at == 0 || !isNameChar(text[at - 1])) return true;
    }
    return false;
}

std::shared_ptr<const SvgPart> SvgPart::of(std::shared_ptr<SvgDocument> doc, const std::string& id) {
    auto& slot = doc->parts_[id];
    if (auto p = slot.lock()) return p;
    auto p = std::make_shared<const SvgPart>(doc, id);
    slot = p;
    return p;
}

bool SvgPart::excerpted() const {
    if (!cut_) {
        cut_ = true;
        excerpt_ = svgExcerpt(*doc_->text(), id_);
        excerpted_ = !excerpt_.empty();
    }
    return excerpted_;
}

const ParsedSvg* SvgPart::parsedFrom() const { return excerpted() ? &own_ : &doc_->parsed_; }

void SvgPart::measureAll(const std::vector<const SvgPart*>& parts) {
    std::map<const ParsedSvg*, std::vector<const SvgPart*>> bySource;
    for (const SvgPart* p : parts)
        if (!p->measured_) bySource[p->parsedFrom()].push_back(p);
    std::vector<std::vector<const SvgPart*>> lanes;
    for (auto& [src, ps] : bySource) lanes.push_back(std::move(ps));
    ParsedSvg::Hold hold;
    workers::parallelFor(lanes.size(), [&](size_t i) {
        for (const SvgPart* p : lanes[i])
            if (!p->measured_) p->measure();
    });
}

RsvgHandle* SvgPart::handle(Rect& viewBox) const {
    auto& doc = const_cast<SvgDocument&>(*doc_);
    if (!excerpted()) {
        RsvgHandle* h = doc.handle();
        viewBox = doc.parsed_.viewBox();
        return h;
    }
    // The excerpt's text is kept only until it is parsed, and cut again if parsed again.
    RsvgHandle* h = own_.get(
        [&] {
            auto t = std::make_shared<const std::string>(excerpt_.empty() ? svgExcerpt(*doc.text(), id_) : std::move(excerpt_));
            excerpt_ = std::string();
            return t;
        },
        doc.source() + " #" + id_);
    viewBox = own_.viewBox();
    return h;
}

void SvgPart::measure() const {
    measured_ = true;
    const SvgDocument& doc = *doc_;
    Rect vb;
    RsvgHandle* h = handle(vb);
    if (!h) return;
    RsvgRectangle viewport{vb.x, vb.y, vb.w, vb.h};
    RsvgRectangle ink{}, logical{};
    GError* err = nullptr;
    const std::string layer = "#" + id_;
    if (!rsvg_handle_get_geometry_for_layer(h, id_.empty() ? nullptr : layer.c_str(), &viewport, &ink, &logical,
                                            &err)) {
        SDL_Log("svg %s: cannot measure '%s': %s", doc.source().c_str(), id_.c_str(),
                err && err->message ? err->message : "unknown element");
        if (err) g_error_free(err);
        return;
    }
    if (ink.width > 0 && ink.height > 0) ink_ = Rect::make(ink.x, ink.y, ink.width, ink.height);
}

Rect SvgPart::inkBounds() const {
    if (!measured_) measure();
    return ink_;
}

void SvgPart::paint(cairo_t* cr) const {
    Rect vb;
    RsvgHandle* h = handle(vb);
    if (h) renderLayer(h, cr, id_, vb, doc_->source());
}

void SvgPart::paintDetached(cairo_t* cr) const {
    const std::shared_ptr<const std::string> text = doc_->text();
    if (!text || text->empty()) return;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), gsize(text->size()), nullptr);
    if (!h) return;
    renderLayer(h, cr, id_, userSpaceOf(h), doc_->source());
    g_object_unref(h);
}

bool SvgPart::painted(Point user) const {
    Rect ink = inkBounds();
    if (!ink.contains(user)) return false;
    if (!masked_) {
        masked_ = true;
        maskScale_ = std::min(1.0, double(kMaskSide) / std::max(ink.w, ink.h));
        maskW_ = std::clamp(int(std::ceil(ink.w * maskScale_)), 1, kMaskSide);
        maskH_ = std::clamp(int(std::ceil(ink.h * maskScale_)), 1, kMaskSide);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, maskW_, maskH_);
        cairo_t* cr = cairo_create(s);
        cairo_scale(cr, maskScale_, maskScale_);
        cairo_translate(cr, -ink.x, -ink.y);
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        mask_.assign(size_t(maskW_) * size_t(maskH_), 0);
        if (data)
            for (int y = 0; y < maskH_; ++y) std::copy(data + y * stride, data + y * stride + maskW_, &mask_[size_t(y) * maskW_]);
        cairo_surface_destroy(s);
    }
    int mx = std::clamp(int((user.x - ink.x) * maskScale_), 0, maskW_ - 1);
    int my = std::clamp(int((user.y - ink.y) * maskScale_), 0, maskH_ - 1);
    return mask_[size_t(my) * size_t(maskW_) + size_t(mx)] > kHitAlpha;
}

}  // namespace engine
