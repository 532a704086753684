/*
 * Loads SVG text from files or strings, refuses text that breaks its rules, and draws, measures
 * and hit-tests whole documents or single elements through librsvg and cairo. An SvgDocument holds
 * the source and one parsed handle, made on demand and dropped by release; an SvgPart holds one
 * element's ink box and hit mask, worked out once from that handle. Documents from files and the
 * parts of a document are shared through weak pointers, so asking again while one is in use gives
 * the same object. The detached calls parse a handle of their own and leave the shared one and the
 * part's stored results alone. The user space is known only after a parse, so the code gets the
 * handle before it reads the document's viewBox_.
 */
#include "engine/render/Svg.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/render/Workers.h"

namespace engine {

namespace {

constexpr int kMaskSide = 256;         // longest side of a hit mask, in mask pixels
constexpr uint8_t kHitAlpha = 64;      // painted: alpha above a quarter

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
std::string lowered(const std::string& s) {
    std::string out(s.size(), '\0');
    std::transform(s.begin(), s.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

size_t skipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The colon counts as part of a name, so an id= inside xml:id= is taken for the end of a longer
// name; the href check makes its own exception for it.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// Keyed by canonical path. The weak pointers let a document die with its last user, so an entry
// may be expired and has to be locked before use. Nothing here locks the map itself, so calls that
// reach it must not overlap.
std::map<std::string, std::weak_ptr<SvgDocument>>& fileDocuments() {
    static std::map<std::string, std::weak_ptr<SvgDocument>> docs;
    return docs;
}

}  // namespace

// Returns the reason a text is refused, or an empty string when it passes. This is a search of the
// lowered text and not a parse, so a listed word is refused wherever it stands, even in an XML
// comment, and in any letter case. When several are present, the order of the list decides which
// reason is given.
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
        // The colon exception keeps xlink:href under the check, while data-href is skipped.
        if (at > 0 && isNameChar(t[at - 1]) && t[at - 1] != ':') continue;  // part of a longer name
        size_t i = skipSpace(t, at + 4);
        // Without an equals sign it is no href attribute: plain text, or a name such as hreflang.
        if (i >= t.size() || t[i] != '=') continue;
        i = skipSpace(t, i + 1);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        // An empty value is refused too, since i then stands on the closing quote. In href=" #a"
        // the quote and the space are skipped and the # is accepted.
        if (i >= t.size() || t[i] != '#') return "an href that does not start with '#' (an external reference)";
    }
    // The quote is optional here: url(#g) and url( '#g' ) both end on the # and pass.
    for (size_t at = t.find("url("); at != std::string::npos; at = t.find("url(", at + 4)) {
        size_t i = skipSpace(t, at + 4);
        if (i < t.size() && (t[i] == '"' || t[i] == '\'')) i = skipSpace(t, i + 1);
        if (i >= t.size() || t[i] != '#') return "a url() that does not start with '#' (an external reference)";
    }
    return "";
}

namespace {

// Sets the handle up for drawing and returns the user space its art is drawn in (its viewBox,
// else its width and height).
Rect userSpaceOf(RsvgHandle* h) {
    // Set before the sizes are asked for, because lengths in physical units become pixels through
    // it: at 96, a width of 1in is 96 pixels.
    rsvg_handle_set_dpi(h, 96);
    gboolean hasW = false, hasH = false, hasBox = false;
    RsvgLength w{}, hl{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hl, &hasBox, &box);
    // A viewBox without area is passed over, as nothing could be scaled to it.
    if (hasBox && box.width > 0 && box.height > 0) return Rect::make(box.x, box.y, box.width, box.height);
    double pw = 0, ph = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &pw, &ph) && pw > 0 && ph > 0) return Rect::make(0, 0, pw, ph);
    // Reached when the document gives no usable size in pixels, as with widths in percent and no
    // viewBox.
    return Rect::make(0, 0, 1280, 800);
}

// Draws the element `id` ("" for all) of the handle into cr over the user space vb.
void renderLayer(RsvgHandle* h, cairo_t* cr, const std::string& id, const Rect& vb, const std::string& source) {
    // The viewport is the user space itself, so one cairo unit is one user unit and the art lands
    // at its own coordinates. Any scaling or shifting is up to the transform the caller has set on
    // cr.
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

// Returns the handle, parsing only if that has not been tried since the last release of a handle.
// A failure goes to error when the caller passes one and to the log otherwise; later calls then
// return null without a word.
RsvgHandle* SvgDocument::parse(std::string* error) {
    if (handle_ || tried_) return handle_;  // one that did not parse is said once
    tried_ = true;
    ++parses_;
    // Keeps the text alive through the parse: for a document from a file it is a fresh copy that
    // nobody else holds.
    const std::shared_ptr<const std::string> held = text();
    GError* err = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(held->data()), gsize(held->size()), &err);
    if (!handle_) {
        std::string why = err && err->message ? err->message : "cannot be parsed";
        if (err) g_error_free(err);
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        if (error) *error = "not a valid SVG document: " + why;
        else SDL_Log("svg %s: not a valid SVG document: %s", source_.c_str(), why.c_str());
        return nullptr;
    }
    // Set only on success, so whoever reads viewBox_ must first have got a handle that is not
    // null.
    viewBox_ = userSpaceOf(handle_);
    return handle_;
}

// ---------------------------------------------------------------- SvgDocument

SvgDocument::~SvgDocument() { release(); }

void SvgDocument::release() {
    if (!handle_) return;  // one that did not parse stays tried
    g_object_unref(handle_);
    handle_ = nullptr;
    // Lets the next parse make the handle again from text(), so releasing costs time later but
    // loses no art.
    tried_ = false;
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
    // The size is checked before the buffer is allocated, so a huge file is refused without being
    // read.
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
    // The read must deliver all the bytes measured above; a file that has shrunk since then counts
    // as unreadable.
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
        // Skips names that merely end in id, such as grid= or xml:id=.
        if (at > 0 && isNameChar(t[at - 1])) continue;
        const size_t q = at + 3;
        if (q >= t.size() || (t[q] != '"' && t[q] != '\'')) continue;
        const size_t e = t.find(t[q], q + 1);
        // The quote is never closed, so no complete id can follow from here.
        if (e == std::string::npos) break;
        out.push_back(t.substr(q + 1, e - q - 1));
    }
    // mentionsId looks ids up with a binary search, which needs them sorted.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

// Checks the file but does not parse it: an SVG that passes the text rules yet is malformed still
// gives a document, and the failure shows at the first parse. Null with error set when the file
// cannot be used.
std::shared_ptr<SvgDocument> SvgDocument::fromFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path canon = fs::weakly_canonical(fs::path(path), ec);
    // The canonical path makes two spellings of one file, such as a/../b.svg and b.svg, share a
    // document. If it cannot be worked out, the path as given is the key.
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
    // Taken now because the text is not kept: text() reads the file again whenever it is needed.
    d->ids_ = idsIn(text);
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
    // Parsed at once, unlike a file, so that the caller gets the parser's message in error.
    if (!d->parse(&error)) return nullptr;
    return d;
}

// Never null: a file that can no longer be used is logged and gives an empty string, which callers
// have to test for.
std::shared_ptr<const std::string> SvgDocument::text() const {
    if (inline_) return inline_;
    std::string error;
    auto t = std::make_shared<const std::string>(readSvgFile(source_, error));
    if (!error.empty()) SDL_Log("svg %s: %s", source_.c_str(), error.c_str());
    return t;
}

bool SvgDocument::mentionsId(const std::string& id) const {
    // For a file the answer comes from the ids gathered at load, with no disk read; inline text is
    // searched each time, under the same rule about the character before id=.
    if (!inline_) return std::binary_search(ids_.begin(), ids_.end(), id);
    const std::string& text = *inline_;
    for (char q : {'"', '\''}) {
        const std::string needle = std::string("id=") + q + id + q;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            if (at == 0 || !isNameChar(text[at - 1])) return true;
    }
    return false;
}

// One live part per id and document, so its measure and mask are made once for all users. The slot
// is weak, so the document does not keep its parts alive.
std::shared_ptr<const SvgPart> SvgPart::of(std::shared_ptr<SvgDocument> doc, const std::string& id) {
    auto& slot = doc->parts_[id];
    if (auto p = slot.lock()) return p;
    auto p = std::make_shared<const SvgPart>(doc, id);
    slot = p;
    return p;
}

void SvgPart::measureAll(const std::vector<const SvgPart*>& parts) {
    // Parts are grouped by document because those of one document share its handle, which must not
    // be used by two threads at once. Each document becomes one lane, worked through in order.
    std::map<const SvgDocument*, std::vector<const SvgPart*>> byDocument;
    for (const SvgPart* p : parts)
        if (!p->measured_) byDocument[&p->document()].push_back(p);
    std::vector<std::vector<const SvgPart*>> lanes;
    for (auto& [doc, ps] : byDocument) lanes.push_back(std::move(ps));
    workers::parallelFor(lanes.size(), [&](size_t i) {
        // Tested again because a part listed twice is in its lane twice, and the first pass has
        // already measured it.
        for (const SvgPart* p : lanes[i])
            if (!p->measured_) p->measure();
    });
}

void SvgPart::measure() const {
    // Set before the work, so a part that cannot be measured keeps its empty ink and is not tried
    // again on every call.
    measured_ = true;
    SvgDocument& doc = *doc_;
    if (RsvgHandle* h = doc.handle()) ink_ = measureIn(h, doc.viewBox_);
}

// Touches only the handle it is given and stores nothing, which lets measure and measureDetached
// share it. The box is in user units, since the viewport is the user space. An unknown element is
// logged and gives an empty Rect, as does ink without width or height.
Rect SvgPart::measureIn(RsvgHandle* h, const Rect& vb) const {
    RsvgRectangle viewport{vb.x, vb.y, vb.w, vb.h};
    RsvgRectangle ink{}, logical{};
    GError* err = nullptr;
    const std::string layer = "#" + id_;
    if (!rsvg_handle_get_geometry_for_layer(h, id_.empty() ? nullptr : layer.c_str(), &viewport, &ink, &logical,
                                            &err)) {
        SDL_Log("svg %s: cannot measure '%s': %s", doc_->source().c_str(), id_.c_str(),
                err && err->message ? err->message : "unknown element");
        if (err) g_error_free(err);
        return Rect{};
    }
    return ink.width > 0 && ink.height > 0 ? Rect::make(ink.x, ink.y, ink.width, ink.height) : Rect{};
}

// Parses the whole text again for this one call, and returns the result without storing it;
// takeMeasure is what records a measure in the part.
Rect SvgPart::measureDetached() const {
    const std::shared_ptr<const std::string> text = doc_->text();
    if (!text || text->empty()) return Rect{};
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), gsize(text->size()), nullptr);
    if (!h) return Rect{};
    const Rect ink = measureIn(h, userSpaceOf(h));
    g_object_unref(h);
    return ink;
}

// The first measure stays: one that arrives after the part was measured is dropped.
void SvgPart::takeMeasure(const Rect& ink) const {
    if (measured_) return;
    measured_ = true;
    ink_ = ink;
}

Rect SvgPart::inkBounds() const {
    if (!measured_) measure();
    return ink_;
}

void SvgPart::paint(cairo_t* cr) const {
    if (RsvgHandle* h = doc_->handle()) renderLayer(h, cr, id_, doc_->viewBox_, doc_->source());
}

// The same picture as paint, at the price of a parse per call. The document's handle is neither
// used nor created.
void SvgPart::paintDetached(cairo_t* cr) const {
    const std::shared_ptr<const std::string> text = doc_->text();
    if (!text || text->empty()) return;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), gsize(text->size()), nullptr);
    if (!h) return;
    renderLayer(h, cr, id_, userSpaceOf(h), doc_->source());
    g_object_unref(h);
}

// Whether the part has visible paint at a point in user units, read from the mask rather than
// drawn each time.
bool SvgPart::painted(Point user) const {
    if (!masked_ || !measured_) {
        // Measured or masked here, outside a frame: what is parsed for it goes after it.
        const bool wasParsed = doc_->handle_ != nullptr;
        makeMask();
        // A handle that was there before the call stays, as others may still be drawing with it.
        if (!wasParsed) doc_->release();
    }
    const Rect ink = ink_;
    if (!ink.contains(user)) return false;
    // With ink starting at x 10 and a scale of 0.5, user x 110 falls in mask column 50. The clamp
    // keeps a point on the far edge, which would give maskW_, inside the last column.
    int mx = std::clamp(int((user.x - ink.x) * maskScale_), 0, maskW_ - 1);
    int my = std::clamp(int((user.y - ink.y) * maskScale_), 0, maskH_ - 1);
    return mask_[size_t(my) * size_t(maskW_) + size_t(mx)] > kHitAlpha;
}

void SvgPart::makeMask() const {
    const Rect ink = inkBounds();
    if (!ink.valid) return;
    if (!masked_) {
        // Marked first, so a surface that could not be made leaves a mask of zeros, where nothing
        // is hit, and is not tried again.
        masked_ = true;
        // Shrinks but never enlarges: ink of 512 by 100 gets scale 0.5 and a 256 by 50 mask, ink
        // of 100 by 40 keeps its size.
        maskScale_ = std::min(1.0, double(kMaskSide) / std::max(ink.w, ink.h));
        // Rounded up so a partly covered last column is kept; at least 1 so very thin ink still
        // has a pixel, and at most kMaskSide should rounding go over it.
        maskW_ = std::clamp(int(std::ceil(ink.w * maskScale_)), 1, kMaskSide);
        maskH_ = std::clamp(int(std::ceil(ink.h * maskScale_)), 1, kMaskSide);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, maskW_, maskH_);
        cairo_t* cr = cairo_create(s);
        cairo_scale(cr, maskScale_, maskScale_);
        // Cairo applies the latest transform first: a point is moved so the ink starts at 0,0 and
        // then scaled. Swapping the two calls would shift the art by the wrong amount.
        cairo_translate(cr, -ink.x, -ink.y);
        paint(cr);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixels are read directly.
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        mask_.assign(size_t(maskW_) * size_t(maskH_), 0);
        // Copied row by row because cairo may pad its rows, while mask_ is packed at maskW_ bytes
        // a row, as painted indexes it.
        if (data)
            for (int y = 0; y < maskH_; ++y) std::copy(data + y * stride, data + y * stride + maskW_, &mask_[size_t(y) * maskW_]);
        cairo_surface_destroy(s);
    }
}

}  // namespace engine
