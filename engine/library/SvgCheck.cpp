/*
 * Checks SVG text against lists of permitted elements and attributes and against the caller's
 * SvgBounds, and returns an empty string on acceptance or the first fault as text. checkBoundedSvg
 * tests the raw bytes first, has libxml2 parse them, then makes two passes over the tree through
 * one Checker. The first pass, element, checks each node with its attributes and fills the tables
 * of ids and <use> targets. The second, drawn, follows those tables to count what expanding every
 * <use> would draw. The order matters, because a <use> may point to an id that comes later in the
 * document.
 */
#include "engine/library/SvgCheck.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr const char* kSvgNs = "http://www.w3.org/2000/svg";
constexpr const char* kXlinkNs = "http://www.w3.org/1999/xlink";

// An element missing from this list is refused, so style, script, image and text elements all
// fail. The views refer to string literals, which live as long as the program.
const std::set<std::string_view> kElements = {
    "svg",  "g",        "defs",    "rect",           "circle",         "ellipse", "line",
    "polyline", "polygon", "path", "linearGradient", "radialGradient", "stop",    "pattern",
    "clipPath", "use",
};

// How an attribute's value is checked.
enum class Value {
    Id,       // a name other elements refer to
    Numbers,  // numbers with units, commands or function names between them
    Paint,    // a colour, none, or url(#id)
    Ref,      // url(#id) or none
    Word,     // a keyword
};

// Maps each permitted attribute to the check its value gets; a name that is absent is refused,
// style and class among them. A new entry needs the kind that fits its values, since Numbers lets
// letters and punctuation through while Word refuses digits.
const std::map<std::string_view, Value> kAttributes = {
    {"id", Value::Id},
    {"x", Value::Numbers}, {"y", Value::Numbers}, {"width", Value::Numbers}, {"height", Value::Numbers},
    {"rx", Value::Numbers}, {"ry", Value::Numbers}, {"cx", Value::Numbers}, {"cy", Value::Numbers},
    {"r", Value::Numbers}, {"fx", Value::Numbers}, {"fy", Value::Numbers},
    {"x1", Value::Numbers}, {"y1", Value::Numbers}, {"x2", Value::Numbers}, {"y2", Value::Numbers},
    {"d", Value::Numbers}, {"points", Value::Numbers}, {"transform", Value::Numbers},
    {"gradientTransform", Value::Numbers}, {"patternTransform", Value::Numbers},
    {"viewBox", Value::Numbers}, {"version", Value::Numbers}, {"offset", Value::Numbers},
    {"opacity", Value::Numbers}, {"fill-opacity", Value::Numbers}, {"stroke-opacity", Value::Numbers},
    {"stop-opacity", Value::Numbers}, {"stroke-width", Value::Numbers},
    {"stroke-miterlimit", Value::Numbers}, {"stroke-dasharray", Value::Numbers},
    {"stroke-dashoffset", Value::Numbers},
    {"fill", Value::Paint}, {"stroke", Value::Paint}, {"stop-color", Value::Paint},
    {"clip-path", Value::Ref},
    {"fill-rule", Value::Word}, {"clip-rule", Value::Word}, {"stroke-linejoin", Value::Word},
    {"stroke-linecap", Value::Word}, {"gradientUnits", Value::Word}, {"spreadMethod", Value::Word},
    {"patternUnits", Value::Word}, {"patternContentUnits", Value::Word},
    {"preserveAspectRatio", Value::Word}, {"display", Value::Word}, {"visibility", Value::Word},
};

// The cast matters because std::isalnum is undefined for negative char values, which bytes of
// non-ASCII text can be. Spaces, quotes, brackets and '#' are not id characters, and localUrl
// relies on that.
bool isIdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'; }

bool isId(std::string_view s) {
    if (s.empty() || s.size() > 200) return false;
    for (char c : s)
        if (!isIdChar(c)) return false;
    return true;
}

// "url(#id)" -> "id"; "" when the value is not a local reference of that form.
std::string localUrl(std::string_view v) {
    // Seven characters is the shortest form, url(#a), where substr(5, 7 - 6) yields "a". A value
    // with a fallback, such as url(#a) red, fails because it does not end in ')'. One like
    // url(#a)(b) ends correctly but fails isId on its inner brackets.
    if (v.size() < 7 || v.substr(0, 5) != "url(#" || v.back() != ')') return "";
    std::string_view id = v.substr(5, v.size() - 6);
    return isId(id) ? std::string(id) : "";
}

// State shared by both passes. It keeps a reference to the bounds and unowned pointers into the
// parsed document, so both must outlive it.
struct Checker {
    const SvgBounds& bounds;
    // Empty means no fault so far; drawn also reads it as its signal to stop.
    std::string why;
    int elements = 0;
    // Filled by attribute() and read by drawn(), which can resolve a reference only once the whole
    // tree has been through element().
    std::map<std::string, xmlNodePtr> ids;
    std::map<xmlNodePtr, std::string> uses;                 // <use> and the id it draws

    // Keeps the first message, so a later failure cannot hide the original cause. Returning false
    // lets callers report and leave in one statement.
    bool fail(const std::string& w) {
        if (why.empty()) why = w;
        return false;
    }

    static std::string name(xmlNodePtr n) { return reinterpret_cast<const char*>(n->name); }

    // Scans for numbers and skips everything between them, without checking the grammar of the
    // value. In "M10-5.5" it skips M, reads 10, skips the minus sign and reads 5.5, so limits
    // apply to magnitudes. The length limit holds for every Numbers attribute, not just path data.
    bool numbers(const std::string& where, const std::string& v) {
        if (v.size() > bounds.maxPathData) return fail(where + " is longer than " + std::to_string(bounds.maxPathData) + " characters");
        const char* s = v.c_str();
        while (*s) {
            char c = *s;
            // A point counts as a start only when a digit follows, as in ".5". Reading s[1] stays
            // inside the string because the terminator follows the last character.
            bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                          (c == '.' && std::isdigit(static_cast<unsigned char>(s[1])));
            if (!starts) {
                ++s;
                continue;
            }
            char* end = nullptr;
            double d = std::strtod(s, &end);
            if (end == s) {
                ++s;
                continue;
            }
            // An overflowing value such as 1e999 comes back from strtod as infinity and is refused
            // here.
            if (!std::isfinite(d) || std::fabs(d) > bounds.maxNumber)
                return fail(where + " holds a number beyond " + std::to_string(long(bounds.maxNumber)));
            s = end;
        }
        return true;
    }

    // Serves both Paint and Ref; with colours false, just none and url(#id) pass. Functional
    // colours such as rgb(1,2,3) are refused, because the last branch takes letters alone.
    bool paint(const std::string& where, const std::string& v, bool colours) {
        if (v == "none") return true;
        if (v.rfind("url(", 0) == 0) {
            std::string id = localUrl(v);
            if (id.empty()) return fail(where + " is an external reference");
            return true;
        }
        if (!colours) return fail(where + " must be url(#id) or none");
        if (v == "currentColor") return true;
        // Accepts three to eight hex digits after the '#'.
        if (v.size() >= 4 && v.size() <= 9 && v[0] == '#') {
            for (size_t i = 1; i < v.size(); ++i)
                if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return fail(where + " is not a colour");
            return true;
        }
        // A colour name is judged by its shape, up to 24 letters, and not looked up in a list of
        // names.
        if (!v.empty() && v.size() <= 24) {
            for (char c : v)
                if (!std::isalpha(static_cast<unsigned char>(c))) return fail(where + " is not a colour");
            return true;
        }
        return fail(where + " is not a colour");
    }

    bool attribute(xmlNodePtr el, xmlAttrPtr a) {
        const std::string an = reinterpret_cast<const char*>(a->name);
        const std::string where = "<" + name(el) + "> attribute " + an;
        // The parser has already resolved character references, so the checks see the final text:
        // &#92; is a backslash by now. A null result is treated as an empty value, which passes as
        // Numbers or Word but fails as an id, paint or reference.
        xmlChar* raw = xmlNodeListGetString(el->doc, a->children, 1);
        std::string v = raw ? reinterpret_cast<const char*>(raw) : "";
        if (raw) xmlFree(raw);
        if (v.find('\\') != std::string::npos) return fail(where + " holds a backslash");
        // Handled before the table lookup because the link may carry the xlink namespace, which
        // the test further down would refuse. The target must be a '#' followed by a valid id, and
        // is stored without the '#'.
        if (an == "href" || an == "xlink:href") {
            bool xlink = a->ns && std::strcmp(reinterpret_cast<const char*>(a->ns->href), kXlinkNs) == 0;
            if (a->ns && !xlink) return fail("<" + name(el) + "> has a foreign attribute " + an);
            if (name(el) != "use") return fail(where + " is allowed only on <use>");
            if (v.size() < 2 || v[0] != '#' || !isId(std::string_view(v).substr(1)))
                return fail(where + " is an external reference");
            uses[el] = v.substr(1);
            return true;
        }
        if (a->ns) return fail("<" + name(el) + "> has a foreign attribute " + an);
        auto it = kAttributes.find(an);
        if (it == kAttributes.end()) return fail("<" + name(el) + "> has an attribute " + an + " that art may not carry");
        switch (it->second) {
            case Value::Id:
                if (!isId(v)) return fail(where + " is not an element id");
                // emplace leaves an existing entry alone and reports it, so a duplicate id is a
                // fault and each reference has one possible target.
                if (!ids.emplace(v, el).second) return fail("the id '" + v + "' is given twice");
                return true;
            case Value::Numbers: return numbers(where, v);
            case Value::Paint: return paint(where, v, true);
            case Value::Ref: return paint(where, v, false);
            case Value::Word:
                for (char c : v)
                    if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ' && c != '-')
                        return fail(where + " is not a keyword");
                return true;
        }
        return true;
    }

    // Returns NAN for a missing attribute, which callers must allow for. Text after the number is
    // ignored, so "8px" reads as 8.
    double numberAttr(xmlNodePtr el, const char* an) {
        xmlChar* raw = xmlGetNoNsProp(el, reinterpret_cast<const xmlChar*>(an));
        if (!raw) return NAN;
        double d = std::strtod(reinterpret_cast<const char*>(raw), nullptr);
        xmlFree(raw);
        return d;
    }

    // Checks one element, then its attributes, then its children, stopping at the first fault. The
    // count and depth are tested before descending, which also bounds this function's own
    // recursion. Counting starts with the root, and exactly maxElements elements still pass.
    bool element(xmlNodePtr el, int depth) {
        if (++elements > bounds.maxElements)
            return fail("more than " + std::to_string(bounds.maxElements) + " elements");
        if (depth > bounds.maxDepth) return fail("elements nested deeper than " + std::to_string(bounds.maxDepth));
        if (!el->ns || std::strcmp(reinterpret_cast<const char*>(el->ns->href), kSvgNs) != 0)
            return fail("<" + name(el) + "> is not an SVG element");
        const std::string n = name(el);
        if (!kElements.count(n)) return fail("<" + n + "> is not allowed in art");
        // Refuses both mismatches: a <g> at depth 0 gives false != true, and an <svg> at depth 1
        // gives true != false.
        if ((n == "svg") != (depth == 0)) return fail("<svg> must be the root and only the root");
        // libxml2 keeps xmlns declarations apart from properties, so they do not need an entry in
        // kAttributes.
        for (xmlAttrPtr a = el->properties; a; a = a->next)
            if (!attribute(el, a)) return false;
        if (n == "pattern") {
            xmlChar* units = xmlGetNoNsProp(el, reinterpret_cast<const xmlChar*>("patternUnits"));
            bool user = units && std::strcmp(reinterpret_cast<const char*>(units), "userSpaceOnUse") == 0;
            if (units) xmlFree(units);
            if (!user) return fail("<pattern> must be on user space (patternUnits=\"userSpaceOnUse\")");
            double w = numberAttr(el, "width"), h = numberAttr(el, "height");
            // Written as a negated >= so that NAN, from a missing width or height, is refused too;
            // w < 2 would let it through.
            if (!(w >= 2) || !(h >= 2)) return fail("<pattern> tiles must be at least 2 x 2");
        }
        for (xmlNodePtr c = el->children; c; c = c->next) {
            switch (c->type) {
                case XML_ELEMENT_NODE:
                    if (!element(c, depth + 1)) return false;
                    break;
                // Whitespace used for indentation passes. CDATA arrives here as well, since the
                // parser is told to turn it into text nodes.
                case XML_TEXT_NODE: {
                    const char* t = reinterpret_cast<const char*>(c->content);
                    for (; t && *t; ++t)
                        if (!std::isspace(static_cast<unsigned char>(*t)))
                            return fail("<" + n + "> holds text");
                    break;
                }
                case XML_COMMENT_NODE: break;
                case XML_ENTITY_REF_NODE: return fail("entities are not allowed");
                default: return fail("<" + n + "> holds something other than elements");
            }
        }
        return true;
    }

    // Elements drawn by `el` with every <use> expanded, saturating past the bound; the
    // longest chain of <use> is tracked through `useDepth`.
    long drawn(xmlNodePtr el, int useDepth, std::set<xmlNodePtr>& open, std::map<xmlNodePtr, long>& memo) {
        if (!why.empty()) return 0;
        if (useDepth > bounds.maxUseDepth) {
            fail("<use> nested deeper than " + std::to_string(bounds.maxUseDepth));
            return 0;
        }
        if (auto m = memo.find(el); m != memo.end() && useDepth == 0) return m->second;
        // Holds the elements on the current path, not all those visited. Meeting one again means a
        // cycle, for example a <use> inside the group it refers to, while two sibling <use>
        // elements may draw the same target because each is erased on the way out.
        if (!open.insert(el).second) {
            fail("a <use> draws itself");
            return 0;
        }
        // Each element counts as one, the <use> itself included. A group of ten <use>, each
        // drawing a group of ten <use> of one rect, gives 1 + 10 * (1 + 21) = 221 from 23
        // elements. An id that is not found adds nothing.
        long count = 1;
        if (name(el) == "use") {
            if (auto u = uses.find(el); u != uses.end())
                if (auto t = ids.find(u->second); t != ids.end()) count += drawn(t->second, useDepth + 1, open, memo);
        }
        for (xmlNodePtr c = el->children; c && why.empty(); c = c->next)
            if (c->type == XML_ELEMENT_NODE) {
                // Plain nesting passes useDepth on unchanged; following a <use> is what raises it.
                // Testing the total after each child ends the walk early instead of finishing a
                // huge expansion.
                count += drawn(c, useDepth, open, memo);
                if (count > bounds.maxDrawnElements) break;
            }
        open.erase(el);
        if (count > bounds.maxDrawnElements) {
            fail("more than " + std::to_string(bounds.maxDrawnElements) + " elements drawn once <use> is expanded");
            return count;
        }
        if (useDepth == 0) memo[el] = count;
        return count;
    }
};

// Frees the whole tree, and with it every node that Checker points to.
struct DocFree {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};

}  // namespace

std::string checkBoundedSvg(const std::string& svg, const SvgBounds& bounds) {
    if (svg.size() > bounds.maxBytes)
        return "svg of " + std::to_string(svg.size()) + " bytes is more than the limit of " +
               std::to_string(bounds.maxBytes);
    // A plain search of the bytes before parsing, so the text is refused even inside a comment.
    if (svg.find("<!DOCTYPE") != std::string::npos || svg.find("<!ENTITY") != std::string::npos)
        return "a DOCTYPE or entity declaration is not allowed";
    // No network, no entity substitution, no DTD loading; errors come back here, not on stderr.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(svg.data(), int(svg.size()), "art.svg", nullptr, options));
    if (!doc) return "not a valid SVG (not well-formed XML)";
    // Asks the parsed document as well, since the byte search misses a declaration in an encoding
    // such as UTF-16.
    if (doc->intSubset || doc->extSubset) return "a DOCTYPE or entity declaration is not allowed";
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    if (!root) return "no root element";
    // Comments may surround the root, but a processing instruction there is refused. The XML
    // declaration is not a node and passes.
    for (xmlNodePtr n = doc->children; n; n = n->next)
        if (n->type != XML_ELEMENT_NODE && n->type != XML_COMMENT_NODE)
            return "something other than the svg element at the top of the document";
    // Declared after doc, so it is destroyed first and its node pointers do not outlive the tree.
    Checker c{bounds};
    if (!c.element(root, 0)) return c.why;
    std::set<xmlNodePtr> open;
    std::map<xmlNodePtr, long> memo;
    c.drawn(root, 0, open, memo);
    return c.why;
}

}  // namespace engine
