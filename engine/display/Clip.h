#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/library/Symbol.h"

namespace engine {

class Library;

// A timeline of numbered, optionally labelled frames. Entering a frame:
//  1. children whose frame span does not hold the new frame leave the tree;
//  2. children the new frame adds are made at their frame 1 (constructor, then their own
//     frame-1 entry, depth first);
//  3. the frame's script runs.
// A goto to the frame already shown does nothing. A playing clip advances once per tick.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    // Binds the drawing. Called by the Library before the first frame entry.
    void bindSymbol(SymbolPtr s, Library* lib);
    const Symbol* symbol() const { return symbol_.get(); }
    // Enters frame 1 (building its children and running its script). Called once by the
    // Library right after construction; calling it again does nothing.
    void start();

    int totalFrames() const;
    int currentFrame() const { return currentFrame_; }
    std::string currentLabel() const;       // label of the current frame or the last one before it
    std::string currentFrameLabel() const;  // exact label of the current frame, or ""
    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    bool isPlaying() const { return playing_; }

    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    // Script run on every entry of the frame (number or label). One script per frame; a new
    // one replaces the old.
    void addFrameScript(int frame, std::function<void()> fn);
    void addFrameScript(const std::string& label, std::function<void()> fn);

    // Advances a playing timeline by one frame (the runtime calls this once per tick).
    void tickTimeline();

    std::optional<std::string> fieldValue(const std::string& key) const override;
    const std::vector<ArtItem>* art() const override { return &currentArt_; }

protected:
    // Hook for subclasses: runs after the frame's children exist, before its script.
    virtual void onFrameEntered(int /*frame*/) {}

private:
    void enterFrame(int frame);
    int labelledFrame(const std::string& label) const;  // 0 (and a log line) when unknown
    void rebuildArt();

    SymbolPtr symbol_;
    Library* library_ = nullptr;
    int currentFrame_ = 0;
    bool playing_ = false;
    bool started_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, std::function<void()>> labelScripts_;
    std::vector<std::weak_ptr<DisplayObject>> placed_;  // one per placement of the symbol
    std::vector<ArtItem> currentArt_;
};

}  // namespace engine
