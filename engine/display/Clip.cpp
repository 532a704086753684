/*
 * Plays a symbol's timeline: art, child objects and scripts follow the current frame. A symbol is
 * bound first, then start enters frame 1; after that jumps, single steps and timeline ticks all
 * end in enterFrame, which swaps the art, removes and builds children, applies stops and then runs
 * scripts. Scripts may move the clip again from inside that call, so enterFrame compares the
 * current frame with the one it was entering and gives up if they differ.
 */
#include "engine/display/Clip.h"

#include <SDL2/SDL_log.h>

#include "engine/library/Library.h"

namespace engine {

Clip::Clip() = default;
Clip::~Clip() = default;

void Clip::bindSymbol(SymbolPtr s, Library* lib) {
    symbol_ = std::move(s);
    library_ = lib;
    // One weak slot for each placement, at the same index as in the symbol's children; the display
    // list, not the slot, keeps a child alive.
    placed_.assign(symbol_ ? symbol_->children.size() : 0, {});
}

void Clip::start() {
    if (started_) return;
    // Set before frame 1 is entered, so a script there that calls start again does nothing.
    started_ = true;
    if (symbol_ && symbol_->autoplay) playing_ = true;
    enterFrame(1);
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(currentFrame_) : ""; }
std::string Clip::currentFrameLabel() const { return symbol_ ? symbol_->exactLabel(currentFrame_) : ""; }

// Returns 0 for an unknown label, which can't be mistaken for a frame since frames count from 1.
int Clip::frameOfLabel(const std::string& label) const {
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(label);
    return it == symbol_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    // Out-of-range frames go to the nearest end: 99 in a ten-frame clip means 10. Asking for the
    // current frame changes only the playing state and runs no script again.
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    enterFrame(frame);
}

int Clip::labelledFrame(const std::string& label) const {
    int f = frameOfLabel(label);
    if (f == 0) SDL_Log("clip '%s': no frame labelled '%s'", name.c_str(), label.c_str());
    return f;
}

void Clip::gotoAndStop(const std::string& label) {
    if (int f = labelledFrame(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
    // Set before entry, so a stop or a script on the target frame can still halt the clip.
    playing_ = true;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int f = labelledFrame(label)) gotoAndPlay(f);
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

// Stays put on the last frame, where tickTimeline would wrap to 1.
void Clip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) enterFrame(currentFrame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) enterFrame(currentFrame_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> fn) { scripts_[frame] = std::move(fn); }
void Clip::addFrameScript(const std::string& label, std::function<void()> fn) { labelScripts_[label] = std::move(fn); }

void Clip::tickTimeline() {
    if (!playing_ || !started_) return;
    int total = totalFrames();
    // Without this a playing one-frame clip would enter its frame and run its scripts on every
    // tick.
    if (total <= 1) return;
    enterFrame(currentFrame_ >= total ? 1 : currentFrame_ + 1);
}

void Clip::rebuildArt() {
    currentArt_.clear();
    if (!symbol_) return;
    for (const FrameArt& a : symbol_->art)
        if (a.from <= currentFrame_ && currentFrame_ <= a.to) currentArt_.push_back(a.item);
}

void Clip::enterFrame(int frame) {
    // Holds the clip through the call, as a script may drop the last other reference to it.
    auto keep = weak_from_this().lock();
    int old = currentFrame_;
    currentFrame_ = frame;
    rebuildArt();
    changed(Change::Art);
    if (symbol_ && library_) {
        const auto& pl = symbol_->children;
        auto holds = [](const Placement& p, int f) { return p.from <= f && f <= p.to; };
        // 1. children whose span does not hold the new frame leave
        for (size_t i = 0; i < pl.size(); ++i) {
            if (holds(pl[i], frame)) continue;
            if (auto obj = placed_[i].lock()) {
                // A child that code has moved to another parent stays there and is only forgotten
                // here.
                if (obj->parent() == this) removeChild(obj.get());
            }
            placed_[i].reset();
        }
        // 2. children the new frame adds, made at their frame 1, depth first
        for (size_t i = 0; i < pl.size(); ++i) {
            if (!holds(pl[i], frame)) continue;
            // With a span of 2 to 5, going from 2 to 4 keeps the same object, while going from 1
            // to 3 makes one. On the first entry old is 0 and nothing counts as kept.
            if (old != 0 && holds(pl[i], old)) continue;  // kept (or removed by code: stays removed)
            DisplayPtr obj = library_->instantiate(pl[i]);
            if (!obj) continue;
            int index = 0;
            // Looks down for the nearest earlier placement still in this clip and goes just above
            // it, or to the bottom if there is none, so depth follows the symbol's order.
            for (size_t j = i; j-- > 0;) {
                auto below = placed_[j].lock();
                if (below && below->parent() == this) {
                    index = getChildIndex(below.get()) + 1;
                    break;
                }
            }
            // Recorded before the child starts, so a script that moves this clip on can find and
            // remove it.
            placed_[i] = obj;
            addChildAt(obj, index);
            if (auto* c = dynamic_cast<Clip*>(obj.get())) c->start();
            if (currentFrame_ != frame) return;  // a child's script moved this clip on
        }
    }
    // Comes before the scripts, so one that calls play on a stop frame wins.
    if (playing_ && symbol_ && symbol_->stops.count(frame)) playing_ = false;
    onFrameEntered(frame);
    if (currentFrame_ != frame) return;
    auto s = scripts_.find(frame);
    if (s != scripts_.end() && s->second) {
        auto fn = s->second;  // the script may replace itself
        fn();
        if (currentFrame_ != frame) return;
    }
    if (symbol_) {
        // Label scripts run after the numbered one, and only on the frame that carries the label
        // itself.
        std::string lbl = symbol_->exactLabel(frame);
        if (!lbl.empty()) {
            auto ls = labelScripts_.find(lbl);
            if (ls != labelScripts_.end() && ls->second) {
                auto fn = ls->second;
                fn();
            }
        }
    }
}

std::optional<std::string> Clip::fieldValue(const std::string& key) const {
    if (auto v = DisplayObject::fieldValue(key)) return v;
    if (key == "frame" || key == "currentFrame") return formatNumber(currentFrame_);
    if (key == "label" || key == "currentLabel") return currentLabel();
    if (key == "totalFrames") return formatNumber(totalFrames());
    return std::nullopt;
}

}  // namespace engine
