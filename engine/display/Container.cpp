/*
 * Keeps an ordered list of shared children in step with the raw parent pointer each child holds.
 * Additions all go through insertChild and removals through removeChildAt. Both report the change
 * while the child is still linked, because changed() finds the stage by walking up the parent
 * pointers.
 */
#include "engine/display/Container.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

Container::Container() = default;

// A child may be held elsewhere and outlive this container, so its back pointer must not dangle.
Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::childAt(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[i].get();
}

int Container::getChildIndex(const DisplayObject* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return int(i);
    return -1;
}

bool Container::contains(const DisplayObject* c) const {
    for (const DisplayObject* o = c; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void Container::insertChild(DisplayPtr c, int index) {
    if (!c || c.get() == this) return;
    if (c->parent_) {
        c->changed();  // it leaves its old place
        Container* old = c->parent_;
        int i = old->getChildIndex(c.get());
        if (i >= 0) old->children_.erase(old->children_.begin() + i);
        c->parent_ = nullptr;
    }
    // Clamped after the child left its old place: with [a, b, c], addChild(a) asks for 3, the list
    // is down to two, and a lands at 2, last.
    index = std::clamp(index, 0, int(children_.size()));
    c->parent_ = this;
    children_.insert(children_.begin() + index, c);
    c->changed();
    c->onAdded();
}

DisplayObject* Container::addChild(DisplayPtr c) {
    DisplayObject* raw = c.get();
    insertChild(std::move(c), int(children_.size()));
    return raw;
}

DisplayObject* Container::addChildAt(DisplayPtr c, int index) {
    DisplayObject* raw = c.get();
    insertChild(std::move(c), index);
    return raw;
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= int(children_.size())) return;
    // This copy keeps the child alive through the erase and the hooks below.
    DisplayPtr c = children_[index];
    c->changed();  // told while it is still on the stage: what it showed is to be painted over
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    c->bumpDetachEpoch();
    c->onRemoved();
    if (Runtime::exists()) Runtime::get().deferRelease(std::move(c));
}

// For a stranger the index is -1, which removeChildAt ignores.
void Container::removeChild(DisplayObject* c) { removeChildAt(getChildIndex(c)); }

void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(int(children_.size()) - 1);
}

// The index counts positions after the child is taken out: moving a to 2 in [a, b, c] gives [b, c,
// a]. The child stays attached, so neither hook runs and its detach epoch holds.
void Container::setChildIndex(DisplayObject* c, int index) {
    int i = getChildIndex(c);
    if (i < 0) return;
    DisplayPtr p = children_[i];
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, p);
    p->changed();
}

DisplayObject* Container::getChildByName(const std::string& n) const {
    for (const auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

DisplayObject* Container::find(const std::string& path) const {
    const Container* cur = this;
    DisplayObject* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur) return nullptr;
        found = cur->getChildByName(part);
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        // A part that is not a container leaves this null, and the next pass then returns nullptr.
        cur = dynamic_cast<const Container*>(found);
        start = dot + 1;
    }
    return found;
}

Rect Container::localContentBounds() const { return DisplayObject::localContentBounds(); }

}  // namespace engine
