/*
 * Reads symbol documents written in JSON, checks them in full, and builds display objects from the
 * symbols they define. loadFile() and loadString() run a document through Reader, whose methods
 * throw a Fault naming the offending field; loadString() turns it into the error text and adds the
 * document's symbols only after every check has passed. Documents given to addLazyFile() are
 * merely scanned for names, and are loaded when a lookup misses one of those names. create(),
 * createClass() and instantiate() look up a symbol and share build(), with buildDepth_ counting
 * how deeply such calls nest.
 */
#include "engine/library/Library.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Shape.h"
#include "engine/library/SvgCheck.h"
#include "engine/render/Svg.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Bounds on single numbers, so that no later cast to pixels or texture sizes can overflow.
constexpr double kMaxCoord = 1e6;
// Used as a magnitude for scaleX and scaleY, which may be negative, and as the upper end for an
// svg's scale, which may not.
constexpr double kMaxScale = 1e4;
// Shared by text art and text placements; both also refuse sizes below 1.
constexpr double kMaxTextSize = 1000;
constexpr double kMaxStrokeWidth = 1000;
// Nesting of create() calls through frame scripts (a script that builds its own symbol).
constexpr int kMaxBuildDepth = 64;

// Deliberately unrelated to std::exception: thrown from inside the JSON parser's callback, it
// passes the handler for json::exception and reaches loadString()'s own handler with its message
// intact.
struct Fault {
    std::string message;
};

// Twelve digits keep limits readable in messages: 1e6 prints as 1000000, where the stream's
// default of six digits would give 1e+06.
std::string num(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// Builds the field path shown in faults. Fields directly on a symbol have an empty path, so "x"
// stays "x", while under "children[2]" it becomes "children[2].x".
std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// The index is zero-based, as in the JSON array: "stops[0]" is the first entry.
std::string indexed(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Returns 0 to 15, or -1 for any other character, so callers test the sign before combining
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one document into symbols, throwing Fault with "source: symbol 'x': field: what".
class Reader {
public:
    // Keeps a copy of the source name but only a reference to the limits, which must therefore
    // outlive the Reader.
    Reader(const std::string& source, const LoadLimits& lim) : source_(source), lim_(lim) {}

    // Never returns, which lets value-returning methods such as align() end in a call to it. The
    // symbol's name is preferred over the position set by setWhere(), giving for instance
    // "ui.json: symbol 'door': frames: must be a whole number". An empty field is left out of the
    // message.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        std::string m = source_ + ": ";
        if (!symbol_.empty())
            m += "symbol " + inQuotes(symbol_) + ": ";
        else if (!where_.empty())
            m += where_ + ": ";
        if (!field.empty()) m += field + ": ";
        m += what;
        throw Fault{m};
    }

    void setSymbol(const std::string& name) { symbol_ = name; }
    // Clears the symbol name as well, since fail() prefers it: without that, a fault in an entry
    // whose name is not read yet would be blamed on the symbol before it.
    void setWhere(const std::string& where) {
        where_ = where;
        symbol_.clear();
    }

    // Refuses misspelt fields instead of ignoring them, so "scalex" is an error and not a silent
    // scale of 1. Callers make sure first that obj is an object.
    void checkKeys(const json& obj, const std::string& path, std::initializer_list<const char*> allowed) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
            if (!known) fail(join(path, it.key()), "unknown field");
        }
    }

    void needObject(const json& v, const std::string& field) const {
        if (!v.is_object()) fail(field, "must be an object");
    }
    void needArray(const json& v, const std::string& field) const {
        if (!v.is_array()) fail(field, "must be an array");
    }

    // Accepts whole and fractional JSON numbers; both bounds are inclusive. The finite test comes
    // before the range test because NaN compares false with both bounds and would slip through.
    double number(const json& v, const std::string& field, double lo, double hi) const {
        if (!v.is_number()) fail(field, "must be a number");
        double d = v.get<double>();
        if (!std::isfinite(d)) fail(field, "must be a finite number");
        if (d < lo || d > hi) fail(field, num(d) + " is outside " + num(lo) + ".." + num(hi));
        return d;
    }

    // Judges the value and not its spelling: 3.0 is accepted as 3, while 3.5 is refused. The range
    // is checked on the double, before the cast, because converting a double that does not fit an
    // int is undefined.
    int integer(const json& v, const std::string& field, int lo, int hi) const {
        if (!v.is_number()) fail(field, "must be a whole number");
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) fail(field, "must be a whole number");
        if (d < lo || d > hi) fail(field, num(d) + " is outside " + num(lo) + ".." + num(hi));
        return int(d);
    }

    // Strict on type: 0, 1 and "true" are refused.
    bool boolean(const json& v, const std::string& field) const {
        if (!v.is_boolean()) fail(field, "must be true or false");
        return v.get<bool>();
    }

    std::string string(const json& v, const std::string& field) const {
        if (!v.is_string()) fail(field, "must be a string");
        return v.get<std::string>();
    }

    // Takes exactly 7 or 9 characters, digits in either case. The length test comes first so that
    // the loop can read digits in pairs without running past the end.
    Color color(const json& v, const std::string& field) const {
        if (!v.is_string()) fail(field, "must be a colour string #rrggbb or #rrggbbaa");
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            fail(field, inQuotes(s) + " is not a colour #rrggbb or #rrggbbaa");
        // Alpha starts at 255 and is overwritten only by the nine-character form: "#ff8000" gives
        // 255, 128, 0, 255, and "#ff800080" gives 255, 128, 0, 128.
        uint8_t parts[4] = {0, 0, 0, 255};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) fail(field, inQuotes(s) + " is not a colour #rrggbb or #rrggbbaa");
            parts[k] = uint8_t(hi * 16 + lo);
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }

    // The words are matched exactly, so "Left" is refused.
    Align align(const json& v, const std::string& field) const {
        std::string s = string(v, field);
        if (s == "left") return Align::Left;
        if (s == "center") return Align::Center;
        if (s == "right") return Align::Right;
        fail(field, inQuotes(s) + " is not left, center or right");
    }

    // Optional members: the value when present, else `def`.
    double optNumber(const json& o, const char* key, const std::string& path, double def, double lo,
                     double hi) const {
        // Only a missing key yields the default. A key that is present with null goes through
        // number() and fails. The default itself is not range-checked.
        auto it = o.find(key);
        return it == o.end() ? def : number(*it, join(path, key), lo, hi);
    }
    bool optBool(const json& o, const char* key, const std::string& path, bool def) const {
        auto it = o.find(key);
        return it == o.end() ? def : boolean(*it, join(path, key));
    }
    // An empty result means the key was absent, which callers can tell apart from any colour, a
    // fully transparent one included.
    std::optional<Color> optColor(const json& o, const char* key, const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return std::nullopt;
        return color(*it, join(path, key));
    }

    // `frames` of art and children: [from, to], [n] or n; omitted means every frame.
    std::pair<int, int> span(const json& o, const std::string& path, int frames) const {
        // In a symbol of 10 frames, no "frames" gives 1..10, [2, 5] gives 2..5, and both [4] and 4
        // give 4..4. Frames count from 1 and both ends are included.
        auto it = o.find("frames");
        if (it == o.end()) return {1, frames};
        const std::string field = join(path, "frames");
        // Wide bounds for integer(), still within int, so that a frame such as 0 or 99 reaches the
        // checks below and gets the message that names the symbol's frames.
        const int wide = 1 << 30;
        int from = 0, to = 0;
        if (it->is_array() && (it->size() == 1 || it->size() == 2)) {
            from = integer((*it)[0], field, -wide, wide);
            to = it->size() == 2 ? integer((*it)[1], field, -wide, wide) : from;
        } else if (it->is_number()) {
            from = to = integer(*it, field, -wide, wide);
        } else {
            fail(field, "must be [from, to], [n] or n");
        }
        // Once from <= to holds, testing from against 1 and to against the frame count bounds both
        // ends.
        if (from > to) fail(field, "from " + std::to_string(from) + " is after to " + std::to_string(to));
        if (from < 1 || to > frames)
            fail(field, std::to_string(from) + ".." + std::to_string(to) + " is outside the frames 1.." +
                            std::to_string(frames));
        return {from, to};
    }

    // Missing members become 0, so a shape without "w" or "h" has no extent in that direction.
    // Position may be negative, size may not.
    void box(const json& o, const std::string& path, ArtItem& a) const {
        a.x = optNumber(o, "x", path, 0, -kMaxCoord, kMaxCoord);
        a.y = optNumber(o, "y", path, 0, -kMaxCoord, kMaxCoord);
        a.w = optNumber(o, "w", path, 0, 0, kMaxCoord);
        a.h = optNumber(o, "h", path, 0, 0, kMaxCoord);
    }

    // The JSON key "width" is the stroke's thickness; the box's own width is "w". Lines pass
    // withFill as false, and their key list has no "fill", so a document giving one has already
    // been refused by checkKeys().
    void strokeAndFill(const json& o, const std::string& path, ArtItem& a, bool withFill) const {
        if (withFill) a.fill = optColor(o, "fill", path);
        a.stroke = optColor(o, "stroke", path);
        a.strokeWidth = optNumber(o, "width", path, 1, 0, kMaxStrokeWidth);
    }

    // Points come as one flat array: [0, 0, 10, 5] is the two points (0, 0) and (10, 5). Faults
    // name the index in that flat array, so a bad y of the second point is reported at points[3].
    void points(const json& o, const std::string& path, ArtItem& a) const {
        const std::string field = join(path, "points");
        auto it = o.find("points");
        if (it == o.end()) fail(field, "missing");
        needArray(*it, field);
        // Tested before halving, since the division would quietly drop an odd last number.
        if (it->size() % 2 != 0) fail(field, "needs an even count of numbers (x, y pairs), has " +
                                                 std::to_string(it->size()));
        size_t n = it->size() / 2;
        if (n < 2) fail(field, "needs at least two points");
        // Checked before reserve(), so that the document cannot ask for more memory than the limit
        // allows.
        if (n > size_t(lim_.maxPoints))
            fail(field, std::to_string(n) + " points, more than the limit of " + std::to_string(lim_.maxPoints));
        a.points.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            double x = number((*it)[2 * i], indexed(field, 2 * i), -kMaxCoord, kMaxCoord);
            double y = number((*it)[2 * i + 1], indexed(field, 2 * i + 1), -kMaxCoord, kMaxCoord);
            a.points.push_back(Point{x, y});
        }
    }

    // Reads one art item. Each type has its own list of allowed keys, so a key that belongs to
    // another type, such as "r" on a plain rect, is a fault and not a value without effect.
    FrameArt art(const json& o, const std::string& path, int frames) const {
        needObject(o, path);
        FrameArt fa;
        // Frames are read before the type, as they mean the same for every type of art.
        std::tie(fa.from, fa.to) = span(o, path, frames);
        auto t = o.find("type");
        if (t == o.end()) fail(join(path, "type"), "missing");
        const std::string type = string(*t, join(path, "type"));
        // Refers into fa, so whatever the branches below fill in is returned with it.
        ArtItem& a = fa.item;
        if (type == "rect" || type == "ellipse") {
            checkKeys(o, path, {"frames", "type", "x", "y", "w", "h", "fill", "stroke", "width"});
            a.kind = type == "rect" ? ArtKind::Rect : ArtKind::Ellipse;
            box(o, path, a);
            strokeAndFill(o, path, a, true);
        } else if (type == "rrect") {
            checkKeys(o, path, {"frames", "type", "x", "y", "w", "h", "r", "fill", "stroke", "width"});
            a.kind = ArtKind::RoundRect;
            box(o, path, a);
            a.radius = optNumber(o, "r", path, 0, 0, kMaxCoord);
            strokeAndFill(o, path, a, true);
        } else if (type == "poly") {
            checkKeys(o, path, {"frames", "type", "points", "fill", "stroke", "width"});
            a.kind = ArtKind::Polygon;
            points(o, path, a);
            strokeAndFill(o, path, a, true);
        } else if (type == "line") {
            checkKeys(o, path, {"frames", "type", "points", "stroke", "width"});
            a.kind = ArtKind::Line;
            points(o, path, a);
            strokeAndFill(o, path, a, false);
        } else if (type == "svg") {
            // There is no "w" or "h" here: the size of svg art is changed through "scale" alone.
            checkKeys(o, path, {"frames", "type", "src", "svg", "id", "x", "y", "scale"});
            svgArt(o, path, a);
        } else if (type == "text") {
            checkKeys(o, path, {"frames", "type", "x", "y", "w", "h", "text", "size", "fill", "align", "bold"});
            a.kind = ArtKind::Text;
            box(o, path, a);
            if (auto it = o.find("text"); it != o.end()) a.text = string(*it, join(path, "text"));
            a.size = optNumber(o, "size", path, a.size, 1, kMaxTextSize);
            // Text without a fill is black, unlike the other shapes, whose fill stays unset when
            // the key is missing.
            a.fill = optColor(o, "fill", path).value_or(Color::rgb(0x000000));
            if (auto it = o.find("align"); it != o.end()) a.align = align(*it, join(path, "align"));
            a.bold = optBool(o, "bold", path, false);
        } else {
            fail(join(path, "type"), "unknown art type " + inQuotes(type));
        }
        return fa;
    }

    // An svg item: a file under the art folder ("src") or inline text ("svg"), optionally one
    // element of it ("id"), placed at x, y and scaled.
    void svgArt(const json& o, const std::string& path, ArtItem& a) const {
        a.kind = ArtKind::Svg;
        a.x = optNumber(o, "x", path, 0, -kMaxCoord, kMaxCoord);
        a.y = optNumber(o, "y", path, 0, -kMaxCoord, kMaxCoord);
        // The lower bound keeps the scale above zero, so svg art can be neither collapsed to
        // nothing nor mirrored here; a placement's scaleX and scaleY can do that.
        a.scale = optNumber(o, "scale", path, 1, 1e-3, kMaxScale);
        std::string id;
        if (auto it = o.find("id"); it != o.end()) {
            id = string(*it, join(path, "id"));
            // The id is written bare: "wing" is accepted, "#wing" is refused, as is anything with
            // spaces, quotes or markup characters.
            if (id.empty() || id.find_first_of("#\"'<>& \t\r\n") != std::string::npos)
                fail(join(path, "id"), inQuotes(id) + " is not an element id");
        }
        auto src = o.find("src");
        auto text = o.find("svg");
        // The two sides are equal when both keys are missing or both are given, so one test
        // refuses either case.
        if ((src == o.end()) == (text == o.end())) fail(path, "needs one of 'src' (a file) or 'svg' (inline text)");
        std::shared_ptr<SvgDocument> doc;
        std::string why;
        if (src != o.end()) {
            const std::string field = join(path, "src");
            const std::string file = string(*src, field);
            // allowClasses governs files as well as C++ classes: a document loaded without it can
            // bring svg art only as inline text.
            if (!lim_.allowClasses) fail(field, "art files are not allowed in this document (give the svg inline)");
            if (file.empty()) fail(field, "must not be empty");
            // Refusing backslashes and colons leaves '/' as the one separator, which the segment
            // loop below counts on.
            if (file.front() == '/' || file.find('\\') != std::string::npos || file.find(':') != std::string::npos)
                fail(field, inQuotes(file) + " must be a relative path under the art folder");
            // Compares whole segments, so "a/../b.svg" is refused while "a..b.svg" passes. For the
            // last segment find() gives npos, which min() turns into the string's length; start
            // then becomes one more than that and the loop ends.
            for (size_t start = 0; start <= file.size();) {
                size_t end = std::min(file.find('/', start), file.size());
                if (file.compare(start, end - start, "..") == 0)
                    fail(field, inQuotes(file) + " must not contain '..'");
                start = end + 1;
            }
            // A length of at least 5 demands something before the extension and keeps size() - 4
            // from wrapping around. The comparison is case-sensitive, so "a.SVG" is refused.
            if (file.size() < 5 || file.compare(file.size() - 4, 4, ".svg") != 0)
                fail(field, inQuotes(file) + " is not an .svg file");
            if (lim_.artDir.empty()) fail(field, inQuotes(file) + ": this document has no art folder");
            // loadFile() fills in artDir when its caller left it empty; through loadString() alone
            // it may still be empty, which the check above catches.
            doc = SvgDocument::fromFile(lim_.artDir + "/" + file, why);
            if (!doc) fail(field, inQuotes(file) + ": " + why);
        } else {
            const std::string field = join(path, "svg");
            const std::string& svg = string(*text, field);
            // Art from outside is held to what our own drawings use before anything parses it.
            if (!lim_.allowClasses)
                if (std::string bad = checkBoundedSvg(svg); !bad.empty()) fail(field, bad);
            doc = SvgDocument::fromText(svg, why);
            if (!doc) fail(field, why);
        }
        // Catches a misspelt id while loading, when the message can still name the field and the
        // drawing it came from.
        if (!id.empty() && !doc->mentionsId(id))
            fail(join(path, "id"), "no element with id " + inQuotes(id) + " in " +
                                       (src != o.end() ? inQuotes(src->get<std::string>()) : std::string("the svg")));
        // Gives doc away, so this has to come after the last use of it above.
        a.svg = SvgPart::of(std::move(doc), id);
    }

    // A missing key keeps the value that TextSpec itself starts with; passing t.size, t.w and t.h
    // as defaults does this without repeating the numbers here. The colour key is "color", where
    // text art uses "fill".
    TextSpec textSpec(const json& o, const std::string& path) const {
        needObject(o, path);
        checkKeys(o, path, {"text", "size", "color", "w", "h", "align", "bold"});
        TextSpec t;
        if (auto it = o.find("text"); it != o.end()) t.text = string(*it, join(path, "text"));
        t.size = optNumber(o, "size", path, t.size, 1, kMaxTextSize);
        if (auto c = optColor(o, "color", path)) t.color = *c;
        t.w = optNumber(o, "w", path, t.w, 0, kMaxCoord);
        t.h = optNumber(o, "h", path, t.h, 0, kMaxCoord);
        if (auto it = o.find("align"); it != o.end()) t.align = align(*it, join(path, "align"));
        t.bold = optBool(o, "bold", path, false);
        return t;
    }

    // Reads one child of a symbol, either an instance of another symbol or a text field. Whether
    // the named symbol exists is not asked here, because it may stand later in the document;
    // loadString() checks that once all symbols are read.
    Placement placement(const json& o, const std::string& path, int frames) const {
        needObject(o, path);
        checkKeys(o, path, {"name", "symbol", "text", "frames", "x", "y", "scaleX", "scaleY", "rotation",
                            "alpha", "visible", "hand", "mouseEnabled", "mouseChildren"});
        Placement p;
        if (auto it = o.find("name"); it != o.end()) {
            p.name = string(*it, join(path, "name"));
            // Instances are found by dotted paths; a dot would make this one unreachable.
            if (p.name.find('.') != std::string::npos)
                fail(join(path, "name"), inQuotes(p.name) + " must not contain '.'");
        }
        auto sym = o.find("symbol");
        auto text = o.find("text");
        if (sym != o.end() && text != o.end()) fail(path, "gives both 'symbol' and 'text'");
        if (sym == o.end() && text == o.end()) fail(path, "needs 'symbol' or 'text'");
        if (sym != o.end()) {
            p.symbol = string(*sym, join(path, "symbol"));
            if (p.symbol.empty()) fail(join(path, "symbol"), "must not be empty");
        } else {
            p.text = textSpec(*text, join(path, "text"));
        }
        // A placement's frames are frames of the symbol that holds it, not of the symbol it
        // places.
        std::tie(p.from, p.to) = span(o, path, frames);
        p.x = optNumber(o, "x", path, 0, -kMaxCoord, kMaxCoord);
        p.y = optNumber(o, "y", path, 0, -kMaxCoord, kMaxCoord);
        // A negative scale is allowed and mirrors the child.
        p.scaleX = optNumber(o, "scaleX", path, 1, -kMaxScale, kMaxScale);
        p.scaleY = optNumber(o, "scaleY", path, 1, -kMaxScale, kMaxScale);
        p.rotation = optNumber(o, "rotation", path, 0, -kMaxCoord, kMaxCoord);
        p.alpha = optNumber(o, "alpha", path, 1, 0, 1);
        p.visible = optBool(o, "visible", path, true);
        // The document's "hand" sets buttonMode.
        p.buttonMode = optBool(o, "hand", path, false);
        // Left unset when the key is missing, because applyPlacement() must tell "not mentioned"
        // from an explicit false.
        if (auto it = o.find("mouseEnabled"); it != o.end()) p.mouseEnabled = boolean(*it, join(path, "mouseEnabled"));
        if (auto it = o.find("mouseChildren"); it != o.end())
            p.mouseChildren = boolean(*it, join(path, "mouseChildren"));
        return p;
    }

    // Reads the name alone. loadString() then passes it to setSymbol() before calling
    // symbolBody(), so that later faults can cite it. Unknown keys are left to symbolBody().
    Symbol symbol(const json& o) const {
        if (!o.is_object()) fail("", "must be an object");
        Symbol s;
        auto it = o.find("name");
        if (it == o.end()) fail("name", "missing");
        s.name = string(*it, "name");
        if (s.name.empty()) fail("name", "must not be empty");
        return s;
    }

    // Everything of the symbol but its name (read first, so that faults can name it).
    void symbolBody(const json& o, Symbol& s) const {
        // "name" has to be listed although it was read earlier, or every symbol would be refused
        // here.
        checkKeys(o, "", {"name", "class", "frames", "labels", "stops", "autoplay", "art", "children"});
        if (auto it = o.find("class"); it != o.end()) {
            s.className = string(*it, "class");
            if (s.className.empty()) fail("class", "must not be empty");
            // Where classes are not allowed in general, those listed in ownClasses still are.
            if (!lim_.allowClasses && !lim_.ownClasses.count(s.className))
                fail("class", inQuotes(s.className) + ": C++ classes are not allowed in this document");
        }
        // Must come before labels, stops, art and children, which are all checked against this
        // count.
        if (auto it = o.find("frames"); it != o.end()) s.frames = integer(*it, "frames", 1, lim_.maxFrames);
        if (auto it = o.find("labels"); it != o.end()) {
            needObject(*it, "labels");
            // The reverse of s.labels, kept only to hold each frame to one label. With "a" and "b"
            // both at frame 2, the second one fails and the message names the first.
            std::map<int, std::string> byFrame;
            for (auto l = it->begin(); l != it->end(); ++l) {
                const std::string field = join("labels", l.key());
                if (l.key().empty()) fail("labels", "a label must not be empty");
                int f = integer(l.value(), field, -(1 << 30), 1 << 30);
                if (f < 1 || f > s.frames)
                    fail(field, "frame " + std::to_string(f) + " is outside the frames 1.." + std::to_string(s.frames));
                // emplace() leaves an existing entry alone, so pos->second is still the earlier
                // label when fresh is false.
                auto [pos, fresh] = byFrame.emplace(f, l.key());
                if (!fresh) fail(field, "frame " + std::to_string(f) + " already has the label " + inQuotes(pos->second));
                s.labels[l.key()] = f;
            }
        }
        if (auto it = o.find("stops"); it != o.end()) {
            needArray(*it, "stops");
            for (size_t i = 0; i < it->size(); ++i) {
                // The wide bounds serve the same end as in span(): an unfit frame gets the message
                // that names the valid frames.
                int f = integer((*it)[i], indexed("stops", i), -(1 << 30), 1 << 30);
                if (f < 1 || f > s.frames)
                    fail(indexed("stops", i),
                         "frame " + std::to_string(f) + " is outside the frames 1.." + std::to_string(s.frames));
                s.stops.insert(f);
            }
        }
        // A symbol plays by itself only if its document says so.
        s.autoplay = optBool(o, "autoplay", "", false);
        if (auto it = o.find("art"); it != o.end()) {
            needArray(*it, "art");
            // The count is checked before memory is reserved or a single item is read.
            if (it->size() > size_t(lim_.maxArtPerSymbol))
                fail("art", std::to_string(it->size()) + " items, more than the limit of " +
                                std::to_string(lim_.maxArtPerSymbol));
            s.art.reserve(it->size());
            for (size_t i = 0; i < it->size(); ++i) s.art.push_back(art((*it)[i], indexed("art", i), s.frames));
        }
        if (auto it = o.find("children"); it != o.end()) {
            needArray(*it, "children");
            // Limits direct children only. What those children build in turn is bounded by the
            // walk in loadString().
            if (it->size() > size_t(lim_.maxPlacementsPerSymbol))
                fail("children", std::to_string(it->size()) + " placements, more than the limit of " +
                                     std::to_string(lim_.maxPlacementsPerSymbol));
            s.children.reserve(it->size());
            for (size_t i = 0; i < it->size(); ++i)
                s.children.push_back(placement((*it)[i], indexed("children", i), s.frames));
        }
    }

private:
    std::string source_;
    // Not a copy: in loadString() it refers to that call's own parameter, which lives longer than
    // the Reader.
    const LoadLimits& lim_;
    // When not empty, this is what fail() reports in place of where_.
    std::string symbol_;
    std::string where_;
};

std::string cleanJsonError(const std::string& what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> "parse error at ..."
    if (!what.empty() && what[0] == '[') {
        // Cuts after the first "] ", so brackets later in the message are kept.
        auto close = what.find("] ");
        if (close != std::string::npos) return what.substr(close + 2);
    }
    // Text without the bracketed prefix, such as the message of another kind of exception, is
    // returned as it is.
    return what;
}

// Holds one level of nesting for as long as it lives. The destructor gives the level back on every
// way out, an exception from a factory or a script included, so the count cannot creep up. Callers
// test the limit before making one, and a refused build leaves the count alone.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

// Runs after build(), so position, scale, rotation and alpha overwrite what a class's constructor
// set, even where the document left them at their defaults.
void applyPlacement(DisplayObject& o, const Placement& p) {
    o.name = p.name;
    o.setX(p.x);
    o.setY(p.y);
    o.setScaleX(p.scaleX);
    o.setScaleY(p.scaleY);
    o.setRotation(p.rotation);
    o.setAlpha(p.alpha);
    // Flags only where the drawing says something other than the default, so that what a
    // class's constructor chose is kept.
    if (!p.visible) o.setVisible(false);
    // Like visible above, this works one way: the document can switch it on, but leaving it out or
    // giving false keeps the constructor's choice. The two mouse flags below apply either value
    // once given.
    if (p.buttonMode) o.buttonMode = true;
    if (p.mouseEnabled) o.mouseEnabled = *p.mouseEnabled;
    if (p.mouseChildren) o.mouseChildren = *p.mouseChildren;
}

// The string values of every "name" and "class" key in a document's text, found without
// parsing it (a superset of the names of its symbols and of the classes they link).
std::set<std::string> namesIn(const std::string& t) {
    // Names of placed instances match as well, since keys are taken at any depth. A match only
    // makes the document a candidate: loadLazyFor() loads it, and its callers then look for the
    // name again.
    std::set<std::string> out;
    const size_t n = t.size();
    // The index just past the string opening at t[i] (a quote), or npos when it is not closed.
    auto closing = [&](size_t i) {
        // Works on its own copy of i. A backslash also skips the character after it, so an escaped
        // quote does not end the string.
        for (++i; i < n; ++i) {
            if (t[i] == '\\') ++i;
            else if (t[i] == '"') return i + 1;
        }
        return std::string::npos;
    };
    auto decode = [&](size_t from, size_t to) {  // the text between the quotes, escapes undone
        std::string v;
        for (size_t i = from; i < to; ++i) {
            // Ordinary characters are copied; so is a backslash with nothing after it, which has
            // no character to escape.
            if (t[i] != '\\' || i + 1 >= to) {
                v += t[i];
                continue;
            }
            char e = t[++i];
            if (e == 'u' && i + 4 < to) {
                unsigned cp = unsigned(std::strtoul(t.substr(i + 1, 4).c_str(), nullptr, 16));
                i += 4;
                if (cp < 0x80) v += char(cp);
                else if (cp < 0x800) v += char(0xC0 | (cp >> 6)), v += char(0x80 | (cp & 0x3F));
                else v += char(0xE0 | (cp >> 12)), v += char(0x80 | ((cp >> 6) & 0x3F)), v += char(0x80 | (cp & 0x3F));
            } else {
                // The last case returns the character itself, which is right for an escaped quote,
                // backslash or slash.
                v += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e == 'f' ? '\f' : e;
            }
        }
        return v;
    };
    // The cast matters: isspace() is undefined for negative values, which bytes from 0x80 up are
    // where char is signed.
    auto skipSpace = [&](size_t j) {
        while (j < n && std::isspace(static_cast<unsigned char>(t[j]))) ++j;
        return j;
    };
    // Goes from string to string, resuming past each closing quote, so that an escaped "name"
    // inside some other text is not taken for a key.
    for (size_t i = t.find('"'); i != std::string::npos; i = t.find('"', i)) {
        size_t next = closing(i);
        // A string that never closes ends the scan, and the names found so far are still returned.
        if (next == std::string::npos) break;
        // Leaves out both quotes: with the opening quote at 10 and next at 16, the length is 4, as
        // for "name".
        const size_t len = next - i - 2;
        if ((len == 4 && t.compare(i + 1, 4, "name") == 0) || (len == 5 && t.compare(i + 1, 5, "class") == 0)) {
            size_t j = skipSpace(next);
            // The colon tells a key from a value: in {"text": "name"} the word is followed by a
            // brace and is passed over.
            if (j < n && t[j] == ':') {
                j = skipSpace(j + 1);
                if (j < n && t[j] == '"') {
                    // Moves next past the value too, so that a symbol called "class" is not
                    // examined as a key on the next round.
                    next = closing(j);
                    if (next == std::string::npos) break;
                    out.insert(decode(j + 1, next - 1));
                }
            }
        }
        i = next;
    }
    return out;
}

}  // namespace

// Registers a document without checking it: true means only that it could be read, and faults
// inside it come up when it is loaded.
bool Library::addLazyFile(const std::string& path, std::string& error, const LoadLimits& lim) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file ends up here too, because inserting no characters from a stream buffer sets
    // the failbit.
    if (!in || !(text << in.rdbuf())) {
        error = path + ": cannot open the file";
        return false;
    }
    // The names refer to the document by index, which stays valid when a later push_back() moves
    // the vector's elements.
    const size_t index = lazy_.size();
    lazy_.push_back(LazyDoc{path, lim});
    for (const std::string& n : namesIn(text.str())) lazyNames_.emplace(n, index);
    error.clear();
    return true;
}

// Each document gets one attempt. Later calls return its outcome without reading the file again,
// and a failed document stays Failed.
bool Library::loadLazy(LazyDoc& d, std::string& error) {
    if (d.state != LazyDoc::Pending) return d.state == LazyDoc::Loaded;
    d.state = LazyDoc::Failed;  // while it loads, a reference back to it does not load it again
    if (loadFile(d.path, error, d.limits)) {
        d.state = LazyDoc::Loaded;
        return true;
    }
    SDL_Log("drawing not loaded: %s", error.c_str());
    // Kept here because loadLazyFor() throws its own copy of the message away.
    lazyFaults_.push_back(error);
    return false;
}

// Loads the documents that mention the name until it is known. True means that some document was
// loaded, not that the name now exists, so callers must look it up again.
bool Library::loadLazyFor(const std::string& name) {
    bool loaded = false;
    auto [from, to] = lazyNames_.equal_range(name);
    std::vector<size_t> docs;
    for (auto it = from; it != to; ++it) docs.push_back(it->second);
    for (size_t i : docs) {
        // Stops as soon as the name is known as a symbol or as a class, leaving the remaining
        // documents pending.
        if (symbols_.count(name) || classToSymbol_.count(name)) break;
        std::string error;
        // loadLazy() stands before || so that an earlier success cannot short-circuit it away.
        if (lazy_[i].state == LazyDoc::Pending) loaded = loadLazy(lazy_[i], error) || loaded;
    }
    return loaded;
}

// Loads whatever is still pending, going on after a failure and joining the messages with line
// breaks. The result speaks only for documents this loop loads itself; the message of one that
// failed earlier is in lazyFaults_.
bool Library::loadLazyFiles(std::string& error) {
    error.clear();
    for (size_t i = 0; i < lazy_.size(); ++i) {
        std::string e;
        // The state is read afresh for each document, since loading one may already have pulled in
        // others that it refers to.
        if (lazy_[i].state == LazyDoc::Pending && !loadLazy(lazy_[i], e)) error += (error.empty() ? "" : "\n") + e;
    }
    return error.empty();
}

// Failed documents are not counted, as they will not be tried again.
size_t Library::lazyFilesPending() const {
    return size_t(std::count_if(lazy_.begin(), lazy_.end(), [](const LazyDoc& d) { return d.state == LazyDoc::Pending; }));
}

bool Library::loadFile(const std::string& path, std::string& error, const LoadLimits& limits) {
    try {
        // A copy, because artDir may be filled in below while the caller's limits are const.
        LoadLimits lim = limits;
        if (lim.artDir.empty()) {
            // The art folder lies beside the document's own folder: "data/lib/ui.json" gives
            // "data/lib/../art", and a bare "ui.json" gives "../art".
            std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
            lim.artDir = (folder.empty() ? std::string("..") : folder + "/..") + "/art";
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = path + ": cannot open the file";
            return false;
        }
        // The size is taken from the end of the file, so that an oversized document is refused
        // before any memory is set aside for it.
        in.seekg(0, std::ios::end);
        std::streamoff size = in.tellg();
        // tellg() returns -1 when the seek or the stream has failed.
        if (size < 0) {
            error = path + ": cannot read the file";
            return false;
        }
        if (uint64_t(size) > lim.maxBytes) {
            error = path + ": document is " + std::to_string(size) + " bytes, more than the limit of " +
                    std::to_string(lim.maxBytes);
            return false;
        }
        in.seekg(0, std::ios::beg);
        std::string text(size_t(size), '\0');
        // An empty file skips the read and goes on to loadString(), where the JSON parser reports
        // it.
        if (size > 0 && !in.read(text.data(), size)) {
            error = path + ": cannot read the file";
            return false;
        }
        return loadString(text, path, error, lim);
    } catch (const std::exception& e) {
        // Whatever is thrown, running out of memory included, becomes an error text, so callers
        // need only test the result.
        error = path + ": " + e.what();
    } catch (...) {
        error = path + ": cannot read the file";
    }
    return false;
}

bool Library::loadString(const std::string& text, const std::string& source, std::string& error,
                         const LoadLimits& lim) {
    try {
        // Repeats the check in loadFile() for callers that pass text directly.
        if (text.size() > lim.maxBytes) {
            error = source + ": document is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                    std::to_string(lim.maxBytes);
            return false;
        }
        Reader r(source, lim);

        // JSON nesting is bounded while parsing, before any deep structure is built.
        int depth = 0;
        // Counts open objects and arrays together. With a limit of 2, the document and its
        // "symbols" array fit, and the first symbol's own brace is the third opening and fails.
        // Returning true keeps every value in the parsed result.
        json::parser_callback_t cb = [&](int, json::parse_event_t ev, json&) {
            if (ev == json::parse_event_t::object_start || ev == json::parse_event_t::array_start) {
                if (++depth > lim.maxJsonDepth)
                    r.fail("", "JSON nesting deeper than the limit of " + std::to_string(lim.maxJsonDepth));
            } else if (ev == json::parse_event_t::object_end || ev == json::parse_event_t::array_end) {
                --depth;
            }
            return true;
        };
        json doc;
        try {
            // Comments are accepted in documents, and syntax errors arrive as exceptions for the
            // handler below.
            doc = json::parse(text, cb, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        } catch (const json::exception& e) {
            error = source + ": " + cleanJsonError(e.what());
            return false;
        }

        if (!doc.is_object()) r.fail("", "the document must be an object with 'symbols'");
        r.checkKeys(doc, "", {"root", "symbols"});
        auto symsIt = doc.find("symbols");
        if (symsIt == doc.end()) r.fail("symbols", "missing");
        r.needArray(*symsIt, "symbols");
        if (symsIt->size() > size_t(lim.maxSymbols))
            r.fail("symbols", std::to_string(symsIt->size()) + " symbols, more than the limit of " +
                                  std::to_string(lim.maxSymbols));

        // Everything goes into `fresh` first; the library changes only when all is sound.
        std::map<std::string, std::shared_ptr<Symbol>> fresh;
        // Keeps the order of the document, which the map sorted by name loses. Checks, faults and
        // class links below all follow it.
        std::vector<std::shared_ptr<Symbol>> order;
        for (size_t i = 0; i < symsIt->size(); ++i) {
            const json& o = (*symsIt)[i];
            // Until the name is known, faults are reported at the entry's position, such as
            // "symbols[4]".
            r.setWhere(indexed("symbols", i));
            auto s = std::make_shared<Symbol>(r.symbol(o));
            r.setSymbol(s->name);
            if (fresh.count(s->name)) r.fail("name", "defined twice in this document");
            // A document can add symbols but not replace those loaded before it.
            if (symbols_.count(s->name)) r.fail("name", "a symbol of this name is already loaded");
            r.symbolBody(o, *s);
            fresh[s->name] = s;
            order.push_back(s);
        }

        // Looks in this document first, whose symbols are not in the library yet, then in the
        // library, then in pending documents. A document loaded on the way enters the library by
        // itself and stays there even if this one fails afterwards.
        auto lookup = [&](const std::string& name) -> const Symbol* {
            if (auto it = fresh.find(name); it != fresh.end()) return it->second.get();
            if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.get();
            if (loadLazyFor(name))  // a document registered to load when first needed
                if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.get();
            return nullptr;
        };

        // A pass of its own, since a child may name a symbol that stands further down. walk()
        // relies on it: it uses what lookup() returns without testing for null.
        for (const auto& s : order) {
            r.setSymbol(s->name);
            for (size_t i = 0; i < s->children.size(); ++i) {
                const Placement& p = s->children[i];
                if (!p.text && !lookup(p.symbol))
                    r.fail(join(indexed("children", i), "symbol"), "unknown symbol " + inQuotes(p.symbol));
            }
        }

        // No symbol may contain itself, chains of symbols stay within maxNestingDepth, and no
        // symbol builds more than maxInstances objects (itself, its children, theirs, ...).
        struct Span {
            int levels = 0;          // levels of symbols it spans (1: no symbol children)
            long long instances = 0; // objects one build of it makes, capped just above the bound
        };
        // One more than is allowed, so a clamped sum still shows as too many while repeated
        // doubling cannot overflow. With a limit of 100 every sum stops at 101.
        const long long instanceCap = (long long)std::max(lim.maxInstances, 0) + 1;
        // Results of finished symbols. A symbol used in many places is walked once, which keeps
        // the work from growing with the number of instances.
        std::map<std::string, Span> spans;
        // The path of symbols from where the walk began to the one being examined; onStack holds
        // the same names for quick lookup.
        std::vector<std::string> stack;
        std::set<std::string> onStack;
        auto chain = [&](size_t from, const std::string& last) {
            std::string c;
            for (size_t k = from; k < stack.size(); ++k) c += stack[k] + " > ";
            return c + last;
        };
        // Walks depth first and returns the finished Span. If B holds two texts it makes 3
        // objects, and an A holding three B makes 1 + 3 * 3 = 10.
        std::function<Span(const std::string&)> walk = [&](const std::string& name) -> Span {
            if (auto it = spans.find(name); it != spans.end()) return it->second;
            const Symbol* s = lookup(name);
            stack.push_back(name);
            onStack.insert(name);
            int deepest = 0;
            // Starts at 1 for the symbol's own clip.
            long long instances = 1;
            for (size_t i = 0; i < s->children.size(); ++i) {
                const Placement& p = s->children[i];
                if (p.text) {
                    // A text is one object and adds no level of nesting.
                    instances = std::min(instances + 1, instanceCap);
                    continue;
                }
                // Must come before the recursive call, which would otherwise never end for a
                // symbol that contains itself.
                if (onStack.count(p.symbol)) {
                    // Starts the printed chain at the repeated symbol: with "menu > a > b" on the
                    // stack and b placing a, the message shows "a > b > a".
                    size_t start = size_t(std::find(stack.begin(), stack.end(), p.symbol) - stack.begin());
                    r.setSymbol(name);
                    r.fail(join(indexed("children", i), "symbol"),
                           "symbols contain themselves: " + chain(start, p.symbol));
                }
                // Stops before descending, which also bounds the recursion of walk() itself.
                if (int(stack.size()) >= lim.maxNestingDepth && lookup(p.symbol)) {
                    r.setSymbol(stack.front());
                    r.fail("children", "symbols nest deeper than the limit of " +
                                           std::to_string(lim.maxNestingDepth) + " (through " +
                                           inQuotes(name) + ")");
                }
                Span child = walk(p.symbol);
                // Needed besides the check above because a child with a stored result is not
                // descended into. With a limit of 4, three symbols on the stack and a child
                // spanning 2 levels make 5, which is refused.
                if (int(stack.size()) + child.levels > lim.maxNestingDepth) {
                    r.setSymbol(stack.front());
                    r.fail("children", "symbols nest deeper than the limit of " +
                                           std::to_string(lim.maxNestingDepth) + " (through " +
                                           inQuotes(name) + ")");
                }
                deepest = std::max(deepest, child.levels);
                instances = std::min(instances + child.instances, instanceCap);
            }
            // Children are finished before their parents, so the symbol named is the innermost one
            // that goes over the limit.
            if (instances >= instanceCap) {
                r.setSymbol(name);
                r.fail("children", "one copy builds more than the limit of " + std::to_string(lim.maxInstances) +
                                       " instances");
            }
            // Reached only when nothing failed; a Fault abandons the whole load, stack included.
            stack.pop_back();
            onStack.erase(name);
            // A symbol without symbol children has deepest 0 and so spans 1 level.
            Span span{deepest + 1, instances};
            spans[name] = span;
            return span;
        };
        // Starts from every symbol, so those that no other symbol places are checked too.
        for (const auto& s : order) walk(s->name);

        std::string root;
        if (auto it = doc.find("root"); it != doc.end()) {
            // Drops the last symbol's name from messages, as the fault would concern the document
            // itself.
            r.setWhere("");
            root = r.string(*it, "root");
            // A symbol that is merely in the library does not count.
            if (!fresh.count(root)) r.fail("root", inQuotes(root) + " is not a symbol of this document");
        }

        // The checks are over, and from here the document's symbols become visible to find() and
        // findByClass().
        for (const auto& s : order) {
            symbols_[s->name] = s;
            if (!s->className.empty()) classToSymbol_.emplace(s->className, s->name);  // the first link wins
        }
        // Empty if the document names no root. Written after the checks, so it replaces the root
        // of any document that was loaded on demand during them.
        lastRoot_ = root;
        error.clear();
        return true;
    } catch (const Fault& f) {
        error = f.message;
    } catch (const std::exception& e) {
        error = source + ": " + cleanJsonError(e.what());
    } catch (...) {
        error = source + ": the document could not be read";
    }
    return false;
}

// A miss may load pending documents, which changes the library inside a const method; hence the
// cast. References returned by value keep the symbol alive for the caller. Repeated misses stay
// cheap, as each document is attempted only once.
SymbolPtr Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end() && const_cast<Library*>(this)->loadLazyFor(name)) it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

// Resolves the class to a symbol name, then the name to the symbol. Null means that no loaded or
// pending document links the class, even if C++ code has registered it.
SymbolPtr Library::findByClass(const std::string& className) const {
    auto it = classToSymbol_.find(className);
    if (it == classToSymbol_.end() && const_cast<Library*>(this)->loadLazyFor(className))
        it = classToSymbol_.find(className);
    return it == classToSymbol_.end() ? nullptr : find(it->second);
}

// Makes the clip and binds the symbol, but does not start it; that is left to the caller. The
// result is never null: an unknown class or a factory that yields nothing gives a plain Clip. sym
// may be null for a class without a symbol.
std::shared_ptr<Clip> Library::build(SymbolPtr sym, const std::string& className) {
    std::shared_ptr<Clip> clip;
    if (!className.empty()) {
        const OwnFactory* own = nullptr;
        if (!ownClasses_.empty()) {
            auto it = ownClasses_.find(className);
            own = it != ownClasses_.end() ? &it->second : nullptr;
        }
        // As soon as the library has classes of its own, only those are consulted, with no
        // fallback to the shared registry.
        const ClassRegistry::Factory* f = ownClasses_.empty() ? ClassRegistry::find(className) : own;
        if (f && *f) {
            clip = (*f)();
            if (!clip) SDL_Log("library: the factory of class '%s' made nothing; a plain clip stands in", className.c_str());
        } else {
            SDL_Log("library: class '%s' is not registered; symbol '%s' is built as a plain clip", className.c_str(),
                    sym ? sym->name.c_str() : "");
        }
    }
    if (!clip) clip = std::make_shared<Clip>();
    // Comes after the factory has run, so a class's constructor cannot count on its symbol being
    // bound.
    if (sym) clip->bindSymbol(std::move(sym), this);
    return clip;
}

std::shared_ptr<Clip> Library::create(const std::string& symbolName) {
    SymbolPtr sym = find(symbolName);
    if (!sym) {
        SDL_Log("library: no symbol '%s'", symbolName.c_str());
        return nullptr;
    }
    if (buildDepth_ >= kMaxBuildDepth) {
        SDL_Log("library: building '%s' nests deeper than %d; refused", symbolName.c_str(), kMaxBuildDepth);
        return nullptr;
    }
    // Lives until the function returns and so covers start() as well: whatever a script creates
    // while the clip starts counts as one level deeper.
    DepthGuard guard(buildDepth_);
    std::shared_ptr<Clip> clip = build(sym, sym->className);
    clip->start();
    return clip;
}

std::shared_ptr<Clip> Library::createClass(const std::string& className) {
    SymbolPtr sym = findByClass(className);
    // Either one is enough: a registered class without a symbol is built unbound, and a linked
    // symbol whose class is not registered becomes a plain clip.
    if (!sym && !ClassRegistry::find(className)) {
        SDL_Log("library: no class '%s'", className.c_str());
        return nullptr;
    }
    if (buildDepth_ >= kMaxBuildDepth) {
        SDL_Log("library: building class '%s' nests deeper than %d; refused", className.c_str(), kMaxBuildDepth);
        return nullptr;
    }
    DepthGuard guard(buildDepth_);
    // Passes the class that was asked for, where create() passes the one its symbol names.
    std::shared_ptr<Clip> clip = build(sym, className);
    clip->start();
    return clip;
}

// Builds one child of a symbol, returning null if its symbol is missing or the nesting is too
// deep.
DisplayPtr Library::instantiate(const Placement& p) {
    // Texts are leaves: they need no symbol and do not count towards the build depth.
    if (p.text) {
        auto t = std::make_shared<Text>();
        t->setStyle(p.text->size, p.text->color, p.text->align, p.text->bold);
        t->setBox(p.text->w, p.text->h);
        t->setText(p.text->text);
        applyPlacement(*t, p);
        return t;
    }
    SymbolPtr sym = find(p.symbol);
    if (!sym) {
        SDL_Log("library: no symbol '%s' for instance '%s'", p.symbol.c_str(), p.name.c_str());
        return nullptr;
    }
    if (buildDepth_ >= kMaxBuildDepth) {
        SDL_Log("library: building '%s' nests deeper than %d; refused", p.symbol.c_str(), kMaxBuildDepth);
        return nullptr;
    }
    DepthGuard guard(buildDepth_);
    // Not started here: the parent clip inserts the child first, then starts it.
    std::shared_ptr<Clip> clip = build(sym, sym->className);
    // Applied before the clip is handed over, so the parent inserts a child that already has its
    // name, position and flags.
    applyPlacement(*clip, p);
    return clip;
}

}  // namespace engine
