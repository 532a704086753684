/*
 * Holds an object's transform, listeners and named fields, and derives matrices, bounds and hits
 * from them on demand, with nothing cached. Setters write a value and call changed(), which raises
 * a global counter and, if the topmost ancestor is a Stage, reports to it. Bounds and hit tests
 * recurse through art and children. Event handlers sit behind shared pointers so that dispatch can
 * work on a snapshot while listeners come and go.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "engine/Runtime.h"
#include "engine/display/Container.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {
uint64_t g_dirty = 1;
}  // namespace

void DisplayObject::markDirty() { ++g_dirty; }
uint64_t DisplayObject::dirtyCount() { return g_dirty; }

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// The root of the parent chain counts only if it is a Stage; a detached subtree gives nullptr.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

// The counter rises for detached objects too; only the report needs a stage.
void DisplayObject::changed(Change c) {
    markDirty();
    if (Stage* s = stage()) s->report(*this, c);
}

// Each record has its own allocation, so a returned reference survives growth of the list. It ends
// when forgetDrawn erases the record or the object dies.
Drawn& DisplayObject::drawn(const DamageSink& sink) {
    for (auto& d : drawn_)
        if (d->by == &sink) return *d;
    drawn_.push_back(sink.newRecord());
    drawn_.back()->by = &sink;
    return *drawn_.back();
}

Drawn* DisplayObject::drawnBy(const DamageSink& sink) const {
    for (const auto& d : drawn_)
        if (d->by == &sink) return d.get();
    return nullptr;
}

// Records are matched by the sink's address alone, so one left behind could be taken for that of a
// later sink at the same address.
void DisplayObject::forgetDrawn(const DamageSink& sink) {
    std::erase_if(drawn_, [&](const std::unique_ptr<Drawn>& d) { return d->by == &sink; });
    if (auto* c = dynamic_cast<Container*>(this))
        for (auto& ch : c->children_) ch->forgetDrawn(sink);
}

void DisplayObject::setX(double v) { if (x_ != v) { x_ = v; changed(); } }
void DisplayObject::setY(double v) { if (y_ != v) { y_ = v; changed(); } }
void DisplayObject::setScaleX(double v) { if (scaleX_ != v) { scaleX_ = v; changed(); } }
void DisplayObject::setScaleY(double v) { if (scaleY_ != v) { scaleY_ = v; changed(); } }
void DisplayObject::setRotation(double deg) {
    // fmod keeps the sign and leaves a value inside (-360, 360), so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    if (rotation_ != r) { rotation_ = r; changed(); }
}
void DisplayObject::setAlpha(double v) { if (alpha_ != v) { alpha_ = v; changed(); } }
void DisplayObject::setVisible(bool v) { if (visible_ != v) { visible_ = v; changed(); } }
// Unlike the other setters this does not compare, so setting an equal glow is still reported as a
// change.
void DisplayObject::setGlow(std::optional<Glow> g) {
    glow = g;
    changed();
}

Matrix DisplayObject::matrix() const {
    double r = rotation_ * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    if (rotation_ == 0) { cs = 1; sn = 0; }
    // Scales first, then rotates, then moves. At 90 degrees with scaleX 2 and scaleY 1, the x axis
    // maps to about (0, 2) and the y axis to about (-1, 0).
    return Matrix{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

// Writes the members directly so that the whole matrix is reported as one change. Skew has no
// member to go to and is lost.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    double det = m.a * m.d - m.b * m.c;
    // A mirror is always put on scaleY. A flip in x (a = -1, d = 1) becomes scaleX 1, scaleY -1
    // and rotation 180, which matrix() turns back into the same flip.
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d) * (det < 0 ? -1 : 1);
    rotation_ = (m.b == 0 && m.a >= 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    changed();
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = matrix();
    // Each parent goes on the left because its transform applies after the child's.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }

namespace {

// Grows `out` by everything `o` and its descendants draw, hidden ones included; `toSpace` maps o's
// local space to the wanted one.
void collectBounds(const DisplayObject& o, const Matrix& toSpace, Rect& out) {
    if (const auto* items = o.art()) {
        for (const ArtItem& it : *items) {
            if (it.kind == ArtKind::Polygon || it.kind == ArtKind::Line) {
                // Each point is padded by half the stroke before it is mapped: with width 4, the
                // point (10, 0) covers x 8 to 12 and y -2 to 2. Mapping point by point keeps a
                // rotated outline's box tighter than mapping its whole local box would.
                double s = it.stroke ? it.strokeWidth / 2 : 0;
                for (const Point& p : it.points) {
                    Rect pr = toSpace.apply(Rect::make(p.x - s, p.y - s, 2 * s, 2 * s));
                    out.unite(pr);
                }
            } else {
                out.unite(toSpace.apply(it.bounds()));
            }
        }
    }
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& ch : c->children()) collectBounds(*ch, toSpace * ch->matrix(), out);
    }
}

}  // namespace

Rect DisplayObject::localContentBounds() const {
    Rect r;
    collectBounds(*this, Matrix{}, r);
    return r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    // Goes up to the root and back down into `space`, so the two objects need not be related but
    // must share a root for the result to mean anything.
    if (space) toSpace = space->globalMatrix().inverse() * toSpace;
    Rect r;
    collectBounds(*this, toSpace, r);
    // Without content the result is a zero-size box at this object's origin, so callers still get
    // a position.
    if (!r.valid) {
        Point p = toSpace.apply(Point{0, 0});
        r = Rect::make(p.x, p.y, 0, 0);
    }
    return r;
}

// Measured through this object's own matrix, so its scale and rotation count but its parents' do
// not.
double DisplayObject::width() const {
    Rect r;
    collectBounds(*this, matrix(), r);
    return r.valid ? r.w : 0;
}
double DisplayObject::height() const {
    Rect r;
    collectBounds(*this, matrix(), r);
    return r.valid ? r.h : 0;
}
void DisplayObject::setWidth(double w) {
    double cur = width();
    // Also guards the division below. Otherwise the scale changes by the ratio: width 50 at scaleX
    // 1, set to 100, gives scaleX 2.
    if (cur <= 0) return;
    setScaleX(scaleX_ * w / cur);
}
void DisplayObject::setHeight(double h) {
    double cur = height();
    if (cur <= 0) return;
    setScaleY(scaleY_ * h / cur);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point stagePoint) const {
    // Hides the whole subtree from the test, since children are reached only through here.
    if (!visible_) return false;
    Point local = globalToLocal(stagePoint);
    if (const auto* items = art())
        for (const ArtItem& it : *items)
            if (it.contains(local)) return true;
    // Children get the stage point, not `local`, because each converts it through its own global
    // matrix.
    if (auto* c = dynamic_cast<const Container*>(this))
        for (const auto& ch : c->children())
            if (ch->hitTestPoint(stagePoint)) return true;
    return false;
}

// --- listeners

void DisplayObject::addEventListener(EventType type, const HandlerKey& key, Handler fn) {
    // A second add under the same type and key keeps the first handler and drops the new one.
    for (const Listener& l : listeners_)
        if (l.type == type && l.key == key && l.fn) return;
    listeners_.push_back(Listener{type, key, std::make_shared<Handler>(std::move(fn))});
}

// Empties the handler itself as well as the list entry, because a running dispatch holds its own
// pointers to the handlers and checks them for emptiness.
void DisplayObject::removeEventListener(EventType type, const HandlerKey& key) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->type == type && it->key == key) {
            *it->fn = nullptr;
            it->fn.reset();
            listeners_.erase(it);
            return;
        }
    }
}

bool DisplayObject::hasEventListener(EventType type) const {
    for (const Listener& l : listeners_)
        if (l.type == type && l.fn) return true;
    return false;
}

void DisplayObject::dispatch(Event& e) {
    // Handlers may add or remove listeners, which would invalidate iteration over listeners_. One
    // added during a dispatch is first called by the next.
    std::vector<std::shared_ptr<Handler>> fns;
    for (const Listener& l : listeners_)
        if (l.type == e.type && l.fn) fns.push_back(l.fn);
    // Null, not an exception, when no shared pointer owns the object.
    auto keep = weak_from_this().lock();  // stays alive while its handlers run
    for (auto& f : fns) {
        if (!*f) continue;  // removed during this dispatch
        e.currentTarget = this;
        // Removal empties *f, which would destroy the closure while it runs; the copy keeps it
        // whole.
        Handler h = *f;     // a handler may remove itself
        h(e);
    }
}

// --- time

int DisplayObject::after(double ms, std::function<void()> fn) {
    return Runtime::get().scheduler().after(this, ms, std::move(fn));
}
int DisplayObject::every(double ms, std::function<void()> fn) {
    return Runtime::get().scheduler().every(this, ms, std::move(fn));
}

// --- fields

std::string formatNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // So 3.0 gives "3" and 0.25 gives "0.25", while 1e15 falls through to "1e+15". The limit also
    // keeps the digits within the buffer.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

namespace {
// Writes `out` only for a recognised word, so a bool field keeps its value when the text is
// refused.
bool parseBool(const std::string& s, bool& out) {
    if (s == "true" || s == "1") { out = true; return true; }
    if (s == "false" || s == "0") { out = false; return true; }
    return false;
}
bool parseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be used up: "12abc" fails. Empty text also ends at the terminator, hence
    // the extra check.
    return end && *end == 0 && !s.empty();
}
}  // namespace

void DisplayObject::exposeField(const std::string& key, Field f) { fields_[key] = std::move(f); }
// The pointer overloads read and write through `v` on each access, so the variable must live as
// long as the field can be used.
void DisplayObject::exposeField(const std::string& key, bool* v) {
    fields_[key] = Field{[v] { return std::string(*v ? "true" : "false"); },
                         [v](const std::string& s) { return parseBool(s, *v); }};
}
void DisplayObject::exposeField(const std::string& key, int* v) {
    fields_[key] = Field{[v] { return formatNumber(*v); },
                         [v](const std::string& s) {
                             // Parsed into a local so that refused text leaves the int alone.
                             // Fractions are cut toward zero: "3.7" stores 3.
                             double d;
                             if (!parseDouble(s, d)) return false;
                             *v = int(d);
                             return true;
                         }};
}
void DisplayObject::exposeField(const std::string& key, double* v) {
    fields_[key] = Field{[v] { return formatNumber(*v); },
                         [v](const std::string& s) { return parseDouble(s, *v); }};
}
void DisplayObject::exposeField(const std::string& key, std::string* v) {
    fields_[key] = Field{[v] { return *v; }, [v](const std::string& s) { *v = s; return true; }};
}

std::optional<std::string> DisplayObject::fieldValue(const std::string& key) const {
    auto it = fields_.find(key);
    // Exposed fields come first, so one named "x" hides the built-in x.
    if (it != fields_.end()) return it->second.get();
    if (key == "x") return formatNumber(x_);
    if (key == "y") return formatNumber(y_);
    if (key == "scaleX") return formatNumber(scaleX_);
    if (key == "scaleY") return formatNumber(scaleY_);
    if (key == "rotation") return formatNumber(rotation_);
    if (key == "alpha") return formatNumber(alpha_);
    if (key == "visible") return std::string(visible_ ? "true" : "false");
    if (key == "glow") return std::string(glow ? "true" : "false");
    if (key == "width") return formatNumber(width());
    if (key == "height") return formatNumber(height());
    if (key == "name") return name;
    return std::nullopt;
}

bool DisplayObject::setFieldValue(const std::string& key, const std::string& value) {
    auto it = fields_.find(key);
    // Only exposed fields can be set; the built-in names above are read only here.
    if (it == fields_.end() || !it->second.set) return false;
    return it->second.set(value);
}

// Descendants keep their parents when an ancestor is detached, so they must be bumped here for
// their own timers and tweens to become void.
void DisplayObject::bumpDetachEpoch() {
    ++detachEpoch_;
    if (auto* c = dynamic_cast<Container*>(this))
        for (auto& ch : c->children_) ch->bumpDetachEpoch();
}

}  // namespace engine
