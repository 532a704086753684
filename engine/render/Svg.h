#pragma once
// SVG art: documents read from the art folder or given inline, checked when a drawing loads
// and parsed (librsvg) only when first drawn, measured or hit.
#include <cstdint>
#include <list>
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
    // The parsed handle, parsing on first use; null (logged once) when it does not parse.
    RsvgHandle* handle();
    // The user space the art is drawn in (its viewBox, else its width and height).
    Rect viewBox();
    uint64_t parses() const { return parses_; }
    // Parsed documents are kept for the most recently used few only (a parsed sheet costs far
    // more memory than its text); one let go is parsed again when next drawn or measured.
    static constexpr size_t kMaxParsed = 48;
    static size_t parsedCount();

private:
    friend class SvgPart;
    SvgDocument() = default;
    bool parse(std::string* error);
    void touch();    // most recently used; lets go of the least recently used beyond the bound
    void release();  // frees the parsed handle (the text stays)
    std::string source_;
    std::string text_;
    RsvgHandle* handle_ = nullptr;
    bool tried_ = false;
    Rect viewBox_;
    uint64_t parses_ = 0;
    bool listed_ = false;  // in the list of parsed documents
    std::list<SvgDocument*>::iterator lru_;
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
    // Ink bounds in the document's user space (invalid when nothing is drawn).
    Rect inkBounds() const;
    // Paints the part into cr, whose current matrix maps the document's user space.
    void paint(cairo_t* cr) const;
    // Whether the user-space point falls where the part is painted (alpha above a threshold),
    // read from a low-resolution mask made once.
    bool painted(Point user) const;

private:
    void measure() const;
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
