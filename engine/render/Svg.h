#pragma once
// SVG art: documents read from the art folder or given inline, checked when a drawing loads
// and parsed (librsvg) only when first drawn, measured or hit.
#include <cstdint>
#include <list>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

typedef struct _RsvgHandle RsvgHandle;
typedef struct _cairo cairo_t;

namespace engine {

// Bounds on what SVG art may be.
constexpr size_t kMaxSvgFileBytes = 4u << 20;     // a file under the art folder
constexpr size_t kMaxInlineSvgBytes = 256u << 10;  // SVG text inside a drawing document

class SvgPart;

// A parsed librsvg handle made from some SVG text, released when the bytes of everything
// parsed pass a bound (least recently used first) and parsed again when next needed.
class ParsedSvg {
public:
    ParsedSvg() = default;
    ~ParsedSvg();
    ParsedSvg(const ParsedSvg&) = delete;
    ParsedSvg& operator=(const ParsedSvg&) = delete;
    // The handle, parsing the text `text()` gives if need be; null when it does not parse
    // (`error` set, or logged once under `source` when error is null).
    using TextSource = std::function<std::shared_ptr<const std::string>()>;
    RsvgHandle* get(const TextSource& text, const std::string& source, std::string* error = nullptr);
    bool parsed() const { return handle_ != nullptr; }
    // The user space the art is drawn in (its viewBox, else its width and height).
    Rect viewBox() const { return viewBox_; }
    uint64_t parses() const { return parses_; }
    void release();  // frees the handle (the text stays with its owner)
    // Lets go of the least recently used beyond the bound, never `keep`.
    static void trim(const ParsedSvg* keep = nullptr);

    // While one is held (by the threads that parse and paint art at once), no handle is let
    // go of; the last to end lets go of what is beyond the bound.
    struct Hold {
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    void drop();                        // release(), with the list's lock held
    static void trimLocked(const ParsedSvg* keep);
    RsvgHandle* handle_ = nullptr;
    bool tried_ = false;
    Rect viewBox_;
    uint64_t parses_ = 0;
    size_t cost_ = 0;
    bool listed_ = false;
    std::list<ParsedSvg*>::iterator lru_;
};

// The text of a document with only what the element of that id needs: the root element, the
// element with its ancestors' start tags, and every definition (defs, gradients, patterns,
// clips, masks, filters, markers, symbols) on the way. Empty when the element cannot be cut
// out alone (not found, a reference to an element left out, style sheets, switch or text
// ancestors, text that is not well formed) or when the cut would not be much smaller.
std::string svgExcerpt(const std::string& text, const std::string& id);

// Why an SVG text cannot be used ("" when it can): any reference outside the document (an
// href or url() not starting with '#', <image>, <script>, <foreignObject>), entities or a
// DOCTYPE, and text that is not SVG at all.
std::string svgTextProblem(const std::string& text);

// One SVG document. Shared by every art item that draws from it.
class SvgDocument {
public:
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // The document of a file, read and checked once per path (kept while any item uses it).
    // Null with `error` set when it cannot be used.
    static std::shared_ptr<SvgDocument> fromFile(const std::string& path, std::string& error);
    // A document of inline text, parsed at once (a package is checked whole when it loads).
    static std::shared_ptr<SvgDocument> fromText(const std::string& text, std::string& error);

    const std::string& source() const { return source_; }
    // Whether an element of that id is in the text (checked without parsing).
    bool mentionsId(const std::string& id) const;
    // The text. A file's is not kept: it is read again (and checked again) when needed, the
    // few most recently read kept; "" when it can no longer be read or used. Safe on any thread.
    std::shared_ptr<const std::string> text() const;
    // The parsed handle of the whole document, parsing on first use; null (logged once) when
    // it does not parse.
    RsvgHandle* handle();
    // The user space the art is drawn in (its viewBox, else its width and height).
    Rect viewBox() {
        handle();
        return parsed_.viewBox();
    }
    uint64_t parses() const { return parsed_.parses(); }
    // Parsed handles (whole documents and the excerpts parts draw from) are kept while their
    // estimated bytes stay within this bound, the most recently used first (a parsed element
    // costs some 2.5 KB); one let go is parsed again when next needed. A handle is wanted
    // again only to paint its art at another scale or after its raster was evicted, and one
    // frame's new art is all kept while it is painted (ParsedSvg::Hold), so a few MB are
    // enough; every larger level's sheets would fill a bigger bound and keep it full.
    static constexpr size_t kMaxParsedBytes = 4u << 20;
    static size_t parsedBytes();
    static size_t parsedCount();

private:
    friend class SvgPart;
    SvgDocument() = default;
    std::string source_;
    std::shared_ptr<const std::string> inline_;    // an inline document's text
    mutable std::weak_ptr<const std::string> read_;  // a file's, while read
    std::vector<std::string> ids_;                  // a file's element ids, sorted
    ParsedSvg parsed_;
    std::map<std::string, std::weak_ptr<const SvgPart>> parts_;
};

// What one svg art item draws: a whole document or one element of it (with its children),
// where it stands in the document. An element is drawn from an excerpt of the document
// holding only it and the definitions (see svgExcerpt), parsed on its own, so drawing one
// element of a large sheet parses little; the whole document when it cannot be cut out.
// Measures and hit masks are made once, on first use.
class SvgPart {
public:
    // The part of the document for that id ("" for all of it), one object per (document, id).
    static std::shared_ptr<const SvgPart> of(std::shared_ptr<SvgDocument> doc, const std::string& id);
    SvgPart(std::shared_ptr<SvgDocument> doc, std::string id) : doc_(std::move(doc)), id_(std::move(id)) {}

    const SvgDocument& document() const { return *doc_; }
    const std::string& id() const { return id_; }
    // Whether the part is drawn from an excerpt of its own (else from the whole document).
    bool excerpted() const;
    // The parsed handle the part draws from: two parts of the same one are never measured or
    // painted on two threads at once (the excerpt is cut here, on the calling thread).
    const ParsedSvg* parsedFrom() const;
    bool measured() const { return measured_; }
    // Measures the parts, those of different handles on several threads.
    static void measureAll(const std::vector<const SvgPart*>& parts);
    // Times its excerpt was parsed (0 when it draws from the whole document).
    uint64_t parses() const { return own_.parses(); }
    // Ink bounds in the document's user space (invalid when nothing is drawn).
    Rect inkBounds() const;
    // Paints the part into cr, whose current matrix maps the document's user space.
    void paint(cairo_t* cr) const;
    // The same from a handle of its own, parsed for this painting and freed after it: safe on
    // a thread of its own while the part is used elsewhere (it touches none of the part's
    // parsed state).
    void paintDetached(cairo_t* cr) const;
    // Whether the user-space point falls where the part is painted (alpha above a threshold),
    // read from a low-resolution mask made once.
    bool painted(Point user) const;

private:
    void measure() const;
    // The handle to draw from and its user space; null when nothing parses.
    RsvgHandle* handle(Rect& viewBox) const;
    std::shared_ptr<SvgDocument> doc_;
    std::string id_;
    mutable bool cut_ = false;      // whether it can be cut out was found
    mutable bool excerpted_ = false;
    mutable std::string excerpt_;   // the excerpt's text while it is to be parsed
    mutable ParsedSvg own_;
    mutable bool measured_ = false;
    mutable Rect ink_;
    mutable bool masked_ = false;
    mutable std::vector<uint8_t> mask_;
    mutable int maskW_ = 0, maskH_ = 0;
    mutable double maskScale_ = 1;
};

}  // namespace engine
