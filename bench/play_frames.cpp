// Frame costs as a player meets them: every play (the files named, or every play under
// tests/plays) driven frame by frame as the app's loop does, one frame per tick (16.7 ms of
// play time), drawn at 1280x800 and 2560x1600 with the software renderer, each size with its
// own renderer kept for the whole play.
//
// A frame is cold when a level object is made on it, or when it shows a scene (a label of the
// level, or a screen of the shell) for the first time in that object's life, or when the game
// was just launched; every other frame is warm. Warm frames that draw anything are counted in
// full-screen copies (one opaque full-screen copy at that size, measured in the same run);
// cold frames in paints (the frame's tree painted whole, straight by librsvg and cairo into
// one surface of that size on one thread: what a simple engine does every frame). The last
// line printed is
//   play frames: worst A and B copies; p99 C and D copies; cold worst E and F paints; N frames
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "framework/Level.h"
#include "shell/Main.h"
#include "tools/roomescape-play/Runner.h"
#include "bench/SoftwareOutput.h"

using namespace engine;

namespace {

using bench::copyMs;
using bench::nowMs;

// A software output of one size with a renderer kept across frames, drawing as the app does.
struct Output : bench::SoftwareOutput {
    size_t peak = 0;  // the most the renderer's caches held
    Output(int w_, int h_) : SoftwareOutput(w_, h_) {
        renderer->setBackgroundSharpening(true);  // as the app draws
        if (const char* mb = std::getenv("PLAY_FRAMES_CACHE_MB")) renderer->setCacheBound(size_t(std::atol(mb)) << 20);
    }
    // One frame as the app's loop draws it; ms, and whether it drew anything.
    double frame(DisplayObject& root, bool& drew) {
        const double t0 = nowMs();
        drew = renderer->draw(root);
        SDL_RenderFlush(sdl);
        peak = std::max(peak, renderer->cacheBytes());
        return nowMs() - t0;
    }
};

// The tree painted whole by cairo (svg parts by librsvg) into one surface, text left out.
void paintTree(cairo_t* cr, DisplayObject& o, const Matrix& m, double alpha) {
    if (!o.visible()) return;
    const double a = alpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    if (const auto* art = o.art()) {
        std::vector<const ArtItem*> items;
        for (const ArtItem& it : *art)
            if (it.kind != ArtKind::Text) items.push_back(&it);
        if (!items.empty()) {
            cairo_save(cr);
            cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_set_matrix(cr, &cm);
            const double k = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
            if (a < 1) cairo_push_group(cr);
            raster::paintItems(cr, items, k > 1e-9 ? 1 / k : 1);
            if (a < 1) {
                cairo_pop_group_to_source(cr);
                cairo_identity_matrix(cr);
                cairo_paint_with_alpha(cr, a);
            }
            cairo_restore(cr);
        }
    }
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& ch : c->children()) paintTree(cr, *ch, m * ch->matrix(), a);
}

// The best of two paints of the tree at w x h (the first may parse what a renderer let go).
double paintMs(DisplayObject& root, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    double best = 1e9;
    for (int i = 0; i < 2; ++i) {
        const double t0 = nowMs();
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        paintTree(cr, root, designToOutput(w, h), 1);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        best = std::min(best, nowMs() - t0);
    }
    cairo_surface_destroy(s);
    return best;
}

struct Frame {
    double ms[2];
    std::string where;
    uint64_t rasters[2] = {0, 0};  // pictures painted on it (not those taken from the background)
    long pixels[2] = {0, 0};       // output pixels repainted
    double paint[2] = {0, 0};      // cold: the paint its ms are divided by
};

std::string trimmed(std::string s) {
    if (size_t hash = s.find('#'); hash != std::string::npos) s.erase(hash);
    const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Drives one play, frame by frame, noting every frame that drew anything.
class PlayDriver {
public:
    PlayDriver(const std::string& file, std::vector<Frame>& warm, std::vector<Frame>& cold)
        : file_(file), warm_(warm), cold_(cold), runner_(play::Options{}) {}

    void run() {
        if (auto err = runner_.start()) {
            std::printf("%s: launch failed: %s\n", file_.c_str(), err->c_str());
            return;
        }
        fresh_ = true;
        std::ifstream in(file_);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            const std::string cmd = trimmed(raw);
            if (cmd.empty() || cmd.rfind("shot", 0) == 0) continue;
            line_ = n;
            if (cmd.rfind("wait ", 0) == 0) wait(std::atof(cmd.c_str() + 5));
            else if (cmd.rfind("enter level ", 0) == 0) enter(std::atoi(cmd.c_str() + 12));
            else step(cmd);
            if (cmd == "restart") fresh_ = true;
        }
        runner_.stop();
    }
    size_t frames() const { return frames_; }
    double peakMb(int i) const { return double(outputs_[i].peak) / 1048576.0; }

private:
    void step(const std::string& cmd) {
        if (auto err = runner_.command(cmd); err && !failed_) {
            std::printf("%s:%d: %s: %s\n", file_.c_str(), line_, cmd.c_str(), err->c_str());
            failed_ = true;
        }
    }
    // The player's walk into level n, as the runner's `enter level` makes it, frame by frame.
    void enter(int n) {
        wait(3000);
        step("tap main.play_btn");
        wait(200);
        const std::string button = "tap main.coml.comlevel.levl" + std::to_string(n);
        for (int page = 0; page < 20; ++page) {
            if (!runner_.command(button)) break;
            step("tap main.nextlevel");
            wait(1100);
        }
        wait(200);
    }
    // Play time goes on by ms, a frame drawn after every tick in it.
    void wait(double ms) {
        Runtime& rt = runner_.runtime();
        const double target = rt.now() + std::max(0.0, ms);
        for (;;) {
            const double next = (std::floor(rt.now() * 60.0 / 1000.0 + 1e-6) + 1) * 1000.0 / 60.0;
            if (next > target + 1e-6) break;
            rt.advance(next - rt.now());
            frame();
        }
        if (target > rt.now()) rt.advance(target - rt.now());
    }
    // Whether this frame meets something for the first time.
    bool isCold() {
        bool cold = fresh_;
        fresh_ = false;
        if (auto* m = shell::Main::instance()) {
            auto held = m->weak_from_this().lock();
            if (held != main_.lock()) {
                main_ = held;
                mainLabels_.clear();
            }
            if (mainLabels_.insert(m->currentLabel()).second) cold = true;
        }
        auto* lvl = framework::Level::current();
        if (lvl && !lvl->onStage()) lvl = nullptr;
        auto held = lvl ? lvl->shared_from_this() : nullptr;
        if (held != level_.lock()) {
            // As the app does: what the level left held goes once the next screen is drawn
            // (a level entered from the shell lets nothing go).
            if (inLevel_)
                for (Output& o : outputs_) o.renderer->releaseAfterNextDraw();
            inLevel_ = held != nullptr;
            level_ = held;
            levelLabels_.clear();
            cold = cold || held;
        }
        if (lvl && levelLabels_.insert(lvl->currentLabel()).second) cold = true;
        return cold;
    }
    void frame() {
        DisplayObject& root = runner_.runtime().stage();
        const bool cold = isCold();
        Frame f;
        bool drew[2];
        for (int i = 0; i < 2; ++i) {
            const uint64_t painted = outputs_[i].renderer->rasterCache().rasterisations() -
                                     outputs_[i].renderer->backgroundRasterisations();
            f.ms[i] = outputs_[i].frame(root, drew[i]);
            f.rasters[i] = outputs_[i].renderer->rasterCache().rasterisations() -
                           outputs_[i].renderer->backgroundRasterisations() - painted;  // on the frame itself
            f.pixels[i] = outputs_[i].renderer->lastRepaintedPixels();
        }
        ++frames_;
        f.where = file_ + ":" + std::to_string(line_);
        if (cold) {
            for (int i = 0; i < 2; ++i) f.ms[i] /= (f.paint[i] = paintMs(root, outputs_[i].w, outputs_[i].h));
            cold_.push_back(f);
        } else if (drew[0] || drew[1]) {
            warm_.push_back(f);
        }
    }

    std::string file_;
    std::vector<Frame>& warm_;
    std::vector<Frame>& cold_;
    play::Runner runner_;
    Output outputs_[2] = {Output(1280, 800), Output(2560, 1600)};
    std::weak_ptr<DisplayObject> main_, level_;
    std::set<std::string> mainLabels_, levelLabels_;
    bool fresh_ = false, failed_ = false, inLevel_ = false;
    int line_ = 0;
    size_t frames_ = 0;
};

// The largest value of frames[i].ms[k], and the frame it is.
const Frame* worstOf(const std::vector<Frame>& frames, int k) {
    const Frame* w = nullptr;
    for (const Frame& f : frames)
        if (!w || f.ms[k] > w->ms[k]) w = &f;
    return w;
}

double percentile(const std::vector<Frame>& frames, int k, double q) {
    if (frames.empty()) return 0;
    std::vector<double> v;
    for (const Frame& f : frames) v.push_back(f.ms[k]);
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) files.push_back(argv[i]);
    if (files.empty()) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(ROOMESCAPE_PLAY_DIR))
            if (e.path().extension() == ".play") files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
    }
    std::vector<Frame> warm, cold;
    size_t frames = 0;
    for (const std::string& f : files) {
        const size_t w0 = warm.size(), c0 = cold.size();
        PlayDriver d(f, warm, cold);
        d.run();
        frames += d.frames();
        std::vector<Frame> w(warm.begin() + long(w0), warm.end()), c(cold.begin() + long(c0), cold.end());
        const Frame *a = worstOf(w, 0), *b = worstOf(w, 1);
        std::printf("%s: %zu frames, %zu warm drawn, worst %.2f ms and %.2f ms, %zu cold; caches at most %.1f MB and "
                    "%.1f MB\n",
                    f.c_str(), d.frames(), w.size(), a ? a->ms[0] : 0, b ? b->ms[1] : 0, c.size(), d.peakMb(0),
                    d.peakMb(1));
    }
    const double copy[2] = {copyMs(1280, 800), copyMs(2560, 1600)};
    std::printf("full-screen copy: %.3f ms and %.3f ms\n", copy[0], copy[1]);
    for (int k = 0; k < 2; ++k) {
        std::vector<Frame> sorted = warm;
        std::sort(sorted.begin(), sorted.end(), [k](const Frame& x, const Frame& y) { return x.ms[k] > y.ms[k]; });
        std::printf("costliest warm at %s:", k ? "2560x1600" : "1280x800");
        for (size_t i = 0; i < std::min<size_t>(6, sorted.size()); ++i)
            std::printf("%s %.2f ms %s (%llu painted, %ldk px)", i ? ";" : "", sorted[i].ms[k], sorted[i].where.c_str(),
                        (unsigned long long)sorted[i].rasters[k], (sorted[i].pixels[k] + 500) / 1000);
        sorted = cold;
        std::sort(sorted.begin(), sorted.end(), [k](const Frame& x, const Frame& y) { return x.ms[k] > y.ms[k]; });
        std::printf("\n  coldest:");
        for (size_t i = 0; i < std::min<size_t>(4, sorted.size()); ++i)
            std::printf("%s %.2f paints %s (%.2f ms, a paint %.2f ms)", i ? ";" : "", sorted[i].ms[k],
                        sorted[i].where.c_str(), sorted[i].ms[k] * sorted[i].paint[k], sorted[i].paint[k]);
        std::printf("\n");
    }
    size_t painting[2] = {0, 0};  // warm frames that paint a picture on the frame itself
    for (const Frame& f : warm)
        for (int k = 0; k < 2; ++k) painting[k] += f.rasters[k] > 0;
    std::printf("warm frames that paint pictures: %zu and %zu of %zu\n", painting[0], painting[1], warm.size());
    const Frame *w0 = worstOf(warm, 0), *w1 = worstOf(warm, 1), *c0 = worstOf(cold, 0), *c1 = worstOf(cold, 1);
    std::printf("play frames: worst %.1f and %.1f copies; p99 %.1f and %.1f copies; cold worst %.2f and %.2f paints; "
                "%zu frames\n",
                w0 ? w0->ms[0] / copy[0] : 0, w1 ? w1->ms[1] / copy[1] : 0, percentile(warm, 0, 0.99) / copy[0],
                percentile(warm, 1, 0.99) / copy[1], c0 ? c0->ms[0] : 0, c1 ? c1->ms[1] : 0, frames);
    return 0;
}
