#pragma once
// SVG art: documents read from the art folder or given inline, checked when a drawing loads
// and parsed (librsvg) only when first drawn, measured or hit.
#include <cstdint>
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

// Why an SVG text cannot be used ("" when it can): any reference outside the document (an
// href or url() not starting with '#', <image>, <script>, <foreignObject>), entities or a
// DOCTYPE, and text that is not SVG at all.
std::string svgTextProblem(const std::string& text);

// One SVG document: a file of the art folder (one part of a drawing, written by the drawing
// kit) or inline text. Shared by every art item that draws from it; parsed whole by librsvg
// when first measured or painted, and kept parsed until let go (the renderer lets go of what
// it parsed when the frame is made: a part is parsed again only to paint it at another scale
// or after its raster was evicted).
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
    // The text: an inline document's, a file's read again; "" when it can no longer be read
    // or used. Safe on any thread.
    std::shared_ptr<const std::string> text() const;
    // The parsed handle, parsing on first use; null (logged once) when it does not parse.
    RsvgHandle* handle() { return parse(nullptr); }
    // The user space the art is drawn in (its viewBox, else its width and height).
    Rect viewBox() {
        handle();
        return viewBox_;
    }
    uint64_t parses() const { return parses_; }
    bool parsed() const { return handle_ != nullptr; }
    // Frees the parsed handle; the next use parses the file again.
    void release();

private:
    friend class SvgPart;
    SvgDocument() = default;
    RsvgHandle* parse(std::string* error);
    std::string source_;
    std::shared_ptr<const std::string> inline_;  // an inline document's text
    std::vector<std::string> ids_;               // a file's element ids, sorted
    RsvgHandle* handle_ = nullptr;
    bool tried_ = false;
    Rect viewBox_;
    uint64_t parses_ = 0;
    std::map<std::string, std::weak_ptr<const SvgPart>> parts_;
};

// What one svg art item draws: a whole document or one element of it (with its children),
// where it stands in the document. Measures and hit masks are made once, on first use.
class SvgPart {
public:
    // The part of the document for that id ("" for all of it), one object per (document, id).
    static std::shared_ptr<const SvgPart> of(std::shared_ptr<SvgDocument> doc, const std::string& id);
    SvgPart(std::shared_ptr<SvgDocument> doc, std::string id) : doc_(std::move(doc)), id_(std::move(id)) {}

    const SvgDocument& document() const { return *doc_; }
    const std::string& id() const { return id_; }
    bool measured() const { return measured_; }
    // Measures the parts, those of different documents on several threads (the parts of one
    // document, which share its parsed handle, on one).
    static void measureAll(const std::vector<const SvgPart*>& parts);
    // Ink bounds in the document's user space (invalid when nothing is drawn).
    Rect inkBounds() const;
    // Paints the part into cr, whose current matrix maps the document's user space.
    void paint(cairo_t* cr) const;
    // The same from a handle of its own, parsed for this painting and freed after it: safe on
    // a thread of its own while the document is used elsewhere (it touches none of its
    // parsed state).
    void paintDetached(cairo_t* cr) const;
    // Its ink bounds measured from a handle of its own (as paintDetached), on any thread;
    // the part keeps them when given back by takeMeasure on the thread that uses it.
    Rect measureDetached() const;
    void takeMeasure(const Rect& ink) const;
    // Whether the user-space point falls where the part is painted (alpha above a threshold),
    // read from a low-resolution mask made once.
    bool painted(Point user) const;
    // Lets go of its document's parsed handle (SvgDocument::release).
    void letGo() const { doc_->release(); }

private:
    void measure() const;
    // Ink bounds of the part in the handle (invalid when nothing is drawn or it cannot be measured).
    Rect measureIn(RsvgHandle* h, const Rect& userSpace) const;
    void makeMask() const;
    std::shared_ptr<SvgDocument> doc_;
    std::string id_;
    mutable bool measured_ = false;
    mutable Rect ink_;
    mutable bool masked_ = false;
    mutable std::vector<uint8_t> mask_;
    mutable int maskW_ = 0, maskH_ = 0;
    mutable double maskScale_ = 1;
};

}  // namespace engine
