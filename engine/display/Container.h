#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    int numChildren() const { return int(children_.size()); }
    DisplayObject* childAt(int i) const;
    const std::vector<DisplayPtr>& children() const { return children_; }
    int getChildIndex(const DisplayObject* c) const;  // -1 when not a child
    bool contains(const DisplayObject* c) const;       // c is this or a descendant

    DisplayObject* addChild(DisplayPtr c);
    DisplayObject* addChildAt(DisplayPtr c, int index);
    // Detaches at once; memory is released after the current handler returns.
    void removeChild(DisplayObject* c);
    void removeChildAt(int index);
    void removeAllChildren();
    void setChildIndex(DisplayObject* c, int index);

    // Direct child by instance name (first match), or nullptr.
    DisplayObject* getChildByName(const std::string& n) const;
    DisplayObject* getChildByName(const std::string& prefix, int number) const {
        return getChildByName(prefix + std::to_string(number));
    }
    // Dotted path of instance names below this object: "baseImage.tv.tv1".
    DisplayObject* find(const std::string& path) const;
    template <class T>
    T* child(const std::string& path) const { return dynamic_cast<T*>(find(path)); }
    template <class T>
    T* child(const std::string& prefix, int number) const {
        return dynamic_cast<T*>(getChildByName(prefix + std::to_string(number)));
    }

    Rect localContentBounds() const override;

protected:
    friend class DisplayObject;
    std::vector<DisplayPtr> children_;
    void insertChild(DisplayPtr c, int index);
};

}  // namespace engine
