#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Art.h"
#include "engine/display/Damage.h"
#include "engine/display/Event.h"
#include "engine/display/Geometry.h"

namespace engine {

class Container;
class Stage;

struct Glow {
    Color color = Color::rgb(0xFFFFFF);
    double blur = 12;
    double strength = 2;
};

// A named piece of an object's state, readable and writable as text (the scripted-play
// runner and debugging tools use this; game code uses the C++ members directly).
struct Field {
    std::function<std::string()> get;
    std::function<bool(const std::string&)> set;  // may be empty: read only
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // --- identity and tree
    std::string name;
    Container* parent() const { return parent_; }
    Stage* stage() const;            // nullptr when not on the stage
    bool onStage() const { return stage() != nullptr; }
    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
    // Incremented each time this object (or an ancestor) is removed from its parent; timers
    // and tweens taken while it had another value are void.
    uint64_t detachEpoch() const { return detachEpoch_; }

    // --- transform
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double deg);  // normalised to (-180, 180]
    void setAlpha(double v);
    void setVisible(bool v);
    // Bounds size in the parent's space; setting one rescales (no-op when the content is empty).
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Matrix matrix() const;            // local -> parent
    void setMatrix(const Matrix& m);  // decomposed into x, y, scale and rotation
    Matrix globalMatrix() const;      // local -> stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of this object's content in the space of `space` (nullptr: the stage's space).
    Rect getBounds(const DisplayObject* space) const;
    // Overlap of the stage-space axis-aligned bounds, whatever visible and alpha say.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the stage point falls on this object's art or a visible descendant's.
    bool hitTestPoint(Point stagePoint) const;

    // --- look
    std::optional<Glow> glow;  // a glow filter, or none (set with setGlow, so renderers are told)
    void setGlow(std::optional<Glow> g);
    bool buttonMode = false;   // hand cursor over it

    // --- input
    bool mouseEnabled = true;
    bool mouseChildren = true;     // meaningful for containers
    virtual bool interactive() const { return true; }  // Shape/Text pass hits to their parent

    void addEventListener(EventType type, const HandlerKey& key, Handler fn);
    void removeEventListener(EventType type, const HandlerKey& key);
    bool hasEventListener(EventType type) const;
    // Convenience: a member function as handler, identified by (object, method).
    template <class T>
    void on(EventType type, T* obj, void (T::*method)(Event&)) {
        addEventListener(type, HandlerKey::member(obj, method), [obj, method](Event& e) { (obj->*method)(e); });
    }
    template <class T>
    void off(EventType type, T* obj, void (T::*method)(Event&)) {
        removeEventListener(type, HandlerKey::member(obj, method));
    }
    // A lambda identified by a tag string (adding the same tag again replaces nothing).
    void on(EventType type, const std::string& tag, Handler fn) {
        addEventListener(type, HandlerKey{this, tag}, std::move(fn));
    }
    void dispatch(Event& e);  // calls this object's listeners of e.type (no bubbling)

    // --- time helpers (owner = this)
    int after(double ms, std::function<void()> fn);
    int every(double ms, std::function<void()> fn);

    // --- named state for tools
    void exposeField(const std::string& key, Field f);
    void exposeField(const std::string& key, bool* v);
    void exposeField(const std::string& key, int* v);
    void exposeField(const std::string& key, double* v);
    void exposeField(const std::string& key, std::string* v);
    // Looks up a named field; subclasses may add computed ones.
    virtual std::optional<std::string> fieldValue(const std::string& key) const;
    virtual bool setFieldValue(const std::string& key, const std::string& value);

    // --- content
    virtual Rect localContentBounds() const;      // own art + children, local space
    virtual const std::vector<ArtItem>* art() const { return nullptr; }
    // Counts every change of what the tree shows (a renderer draws only when it moved).
    static void markDirty();
    static uint64_t dirtyCount();
    // What `sink` remembers of this object (made on first use), or null when it has nothing.
    Drawn& drawn(const DamageSink& sink);
    Drawn* drawnBy(const DamageSink& sink) const;
    // Forgets what `sink` remembers of this subtree.
    void forgetDrawn(const DamageSink& sink);

    // Called by Container when attached / detached.
    virtual void onAdded() {}
    virtual void onRemoved() {}

protected:
    friend class Container;
    void bumpDetachEpoch();  // recursive over children in Container
    // What this object shows changed: counted, and told to the stage's damage sinks.
    void changed(Change c = Change::Place);

    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    uint64_t detachEpoch_ = 0;

    struct Listener {
        EventType type;
        HandlerKey key;
        std::shared_ptr<Handler> fn;  // reset when removed, so a running dispatch skips it
    };
    std::vector<Listener> listeners_;
    std::map<std::string, Field> fields_;
    std::vector<std::unique_ptr<Drawn>> drawn_;  // one per sink that drew it (mostly one)
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// A number as the tools read and write it: a whole number without a point, any other to ten
// significant digits, NaN and the infinities by name.
std::string formatNumber(double v);

}  // namespace engine
