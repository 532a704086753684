#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

struct TweenProps {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, width{}, height{}, rotation{}, alpha{};
};

enum class Ease { Linear, QuadOut, QuadIn, QuadInOut, StrongOut };
double applyEase(Ease e, double t);

// Tweens of display properties. A new tween of a property takes that property from any
// running tween of the same target, whose completion then never runs. The last step assigns
// the end values exactly. A tween whose target left the stage is dropped.
class Tweens {
public:
    int tween(DisplayObject* target, double ms, const TweenProps& to, Ease ease = Ease::QuadOut,
              std::function<void()> onComplete = nullptr);
    void cancel(int id);
    void cancelAll(DisplayObject* target);
    bool active(int id) const;
    void step(double now);
    void setNow(double t) { now_ = t; }
    size_t running() const { return list_.size(); }

private:
    enum Prop { PX, PY, PSX, PSY, PW, PH, PR, PA, PCOUNT };
    struct Track {
        bool on = false;
        double from = 0, to = 0;
    };
    struct Item {
        int id;
        std::weak_ptr<DisplayObject> target;
        DisplayObject* raw;
        uint64_t epoch;
        double start, duration;
        Ease ease;
        Track tracks[PCOUNT];
        std::function<void()> onComplete;
        bool completionVoid = false;
    };
    std::vector<std::shared_ptr<Item>> list_;
    int nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
