/*
 * Plays the part of an advert service with drawings made in the program. For the still and video
 * adverts, request() starts a countdown, poll() marks the slot ready when it runs out, and show()
 * uses that readiness up; the banner skips all this and can be shown at any time. The stage owns
 * what is on screen, while this class holds weak pointers and so notices when an advert has gone.
 * poll() has to be called regularly, both to let time pass and to keep the adverts on top.
 */
#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/render/Svg.h"
#include "engine/services/Real.h"

namespace engine {
namespace {

ArtItem box(ArtKind kind, double x, double y, double w, double h, Color fill, double radius = 0) {
    ArtItem a;
    a.kind = kind;
    a.x = x, a.y = y, a.w = w, a.h = h;
    a.radius = radius;
    a.fill = fill;
    return a;
}

// The result indexes slots_, so a kind's value must stay within 0 to 2.
int slot(AdKind k) { return int(k); }

// The stand-in adverts' pictures: a gift under a sunburst (the banner and the still advert),
// a play button over the same (the video advert), and the round close button.
const char* const kBannerSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 728 90">
<defs><linearGradient id="sky" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#2b4a6f"/>
<stop offset="1" stop-color="#3f7cb0"/></linearGradient></defs>
<rect width="728" height="90" rx="10" fill="url(#sky)"/>
<path d="M364 45 L300 0 L330 0 Z M364 45 L398 0 L428 0 Z M364 45 L250 90 L290 90 Z M364 45 L440 90 L480 90 Z"
 fill="#ffffff" fill-opacity="0.12"/>
<rect x="334" y="34" width="60" height="44" rx="4" fill="#e0524f"/>
<rect x="328" y="24" width="72" height="14" rx="3" fill="#f06a5e"/>
<rect x="358" y="24" width="12" height="54" fill="#ffd35c"/>
<path d="M364 24 C350 8 334 14 344 22 Z M364 24 C378 8 394 14 384 22 Z" fill="#ffd35c"/>
<circle cx="120" cy="30" r="5" fill="#ffd35c"/><circle cx="610" cy="58" r="6" fill="#ffd35c"/>
<circle cx="200" cy="62" r="4" fill="#ffffff" fill-opacity="0.7"/><circle cx="530" cy="24" r="4" fill="#ffffff" fill-opacity="0.7"/>
</svg>)svg";

const char* const kCardSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 520">
<defs><linearGradient id="card" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a86c0"/>
<stop offset="1" stop-color="#2b4a6f"/></linearGradient></defs>
<rect width="800" height="520" rx="24" fill="url(#card)" stroke="#1c3350" stroke-width="4"/>
<path d="M400 270 L250 0 L330 0 Z M400 270 L470 0 L550 0 Z M400 270 L800 90 L800 170 Z M400 270 L800 330 L800 410 Z
 M400 270 L0 110 L0 190 Z M400 270 L0 350 L0 430 Z M400 270 L300 520 L380 520 Z M400 270 L500 520 L580 520 Z"
 fill="#ffffff" fill-opacity="0.08"/>
<ellipse cx="400" cy="420" rx="150" ry="22" fill="#000000" fill-opacity="0.25"/>
<rect x="300" y="250" width="200" height="170" rx="10" fill="#e0524f"/>
<rect x="282" y="212" width="236" height="50" rx="8" fill="#f06a5e"/>
<rect x="384" y="212" width="32" height="208" fill="#ffd35c"/>
<path d="M400 212 C360 150 300 170 330 205 Z M400 212 C440 150 500 170 470 205 Z" fill="#ffd35c"
 stroke="#d9a93a" stroke-width="4"/>
<circle cx="160" cy="120" r="10" fill="#ffd35c"/><circle cx="650" cy="400" r="12" fill="#ffd35c"/>
<circle cx="620" cy="110" r="8" fill="#ffffff" fill-opacity="0.8"/><circle cx="180" cy="410" r="7" fill="#ffffff" fill-opacity="0.8"/>
</svg>)svg";

// Has the same 800 by 520 view box as the card, so placing both at one position puts the button
// over the gift.
const char* const kPlaySvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 520">
<circle cx="400" cy="300" r="70" fill="#000000" fill-opacity="0.35"/>
<path d="M375 260 L375 340 L445 300 Z" fill="#ffffff"/>
</svg>)svg";

const char* const kCloseSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 76 76">
<circle cx="38" cy="41" r="36" fill="#000000" fill-opacity="0.3"/>
<circle cx="38" cy="38" r="34" fill="#d9534f" stroke="#8f2d2a" stroke-width="3"/>
<path d="M24 28 L28 24 L38 34 L48 24 L52 28 L42 38 L52 48 L48 52 L38 42 L28 52 L24 48 L34 38 Z" fill="#ffffff"/>
</svg>)svg";

// A shape drawing one of the pictures above at (x, y).
std::shared_ptr<Shape> picture(const char* svgText, double x, double y) {
    // If the picture cannot be parsed, the shape is returned empty rather than null, so callers
    // can add it as a child without a check.
    auto s = std::make_shared<Shape>();
    std::string error;
    auto doc = SvgDocument::fromText(svgText, error);
    if (!doc) {
        SDL_Log("ads: stand-in picture: %s", error.c_str());
        return s;
    }
    ArtItem a;
    a.kind = ArtKind::Svg;
    a.svg = SvgPart::of(doc, "");
    a.x = x, a.y = y;
    s->addArt(a);
    return s;
}

}  // namespace

void LocalAds::configure(const std::string& b, const std::string& i, const std::string& v) {
    ids_[0] = b, ids_[1] = i, ids_[2] = v;
}

bool LocalAds::isReady(AdKind k) const {
    // The banner has no loading step, so its slot is not consulted.
    return k == AdKind::Banner || slots_[slot(k)].ready;
}

void LocalAds::request(AdKind k) {
    Slot& s = slots_[slot(k)];
    // A repeated request neither restarts a running countdown nor throws away an advert that is
    // ready.
    if (k == AdKind::Banner || s.ready || s.loading) return;
    s.loading = true;
    // Before the first poll now_ is still 0 and says nothing about the caller's clock. The -1
    // leaves the deadline to poll(); with 0 + 1500 instead, a clock already at 5000 would make the
    // advert ready at once.
    s.readyAt = polled_ ? now_ + kLoadMs : -1;
}

void LocalAds::poll(double nowMs) {
    now_ = nowMs;
    polled_ = true;
    for (Slot& s : slots_) {
        if (!s.loading) continue;
        // A request made before polling began starts counting here: a first poll at 5000 sets the
        // deadline to 6500.
        if (s.readyAt < 0) s.readyAt = nowMs + kLoadMs;
        if (nowMs >= s.readyAt) s.loading = false, s.ready = true;
    }
    // Adverts stay above whatever the game adds later.
    if (!Runtime::exists()) return;
    Stage& stage = Runtime::get().stage();
    // The order matters: the banner is raised first and the overlay after it, so the overlay ends
    // on top when both are showing.
    for (auto* w : {&banner_, &overlay_}) {
        auto o = w->lock();
        // Only direct children of the stage are moved, and one that is already last is left where
        // it is.
        if (o && o->parent() == &stage && stage.getChildIndex(o.get()) != stage.numChildren() - 1)
            stage.setChildIndex(o.get(), stage.numChildren() - 1);
    }
}

DisplayObject* LocalAds::overlay() const {
    auto o = overlay_.lock();
    // The object may outlive its time on screen if someone else holds it, so being alive is not
    // enough; it must also be on the stage. The raw pointer returned keeps nothing alive.
    return o && o->onStage() ? o.get() : nullptr;
}

DisplayObject* LocalAds::banner() const {
    auto o = banner_.lock();
    return o && o->onStage() ? o.get() : nullptr;
}

void LocalAds::showBanner() {
    // A second call while the banner is on stage does nothing, so there is never a pile of strips.
    if (!Runtime::exists() || banner()) return;
    constexpr double w = 728, h = 90;
    auto strip = std::make_shared<Container>();
    strip->name = "banner";
    // Centred along the bottom edge; the numbers match the picture's 728 by 90 view box, so it is
    // drawn at its own size.
    strip->setPos((kDesignWidth - w) / 2, kDesignHeight - h);
    strip->addChild(picture(kBannerSvg, 0, 0));
    strip->mouseEnabled = false;  // never in the way of a tap on the game
    strip->mouseChildren = false;
    Runtime::get().stage().addChild(strip);
    banner_ = strip;
}

void LocalAds::show(AdKind k) {
    if (k == AdKind::Banner) return showBanner();
    Slot& s = slots_[slot(k)];
    if (!s.ready) return;
    // Readiness is spent even if there turns out to be no stage below, so each further show needs
    // a new request.
    s.ready = false;
    if (!Runtime::exists()) return;
    Stage& stage = Runtime::get().stage();
    // At most one full-screen advert is up: a new one replaces the old.
    if (auto* old = overlay()) stage.removeChild(old);

    auto ad = std::make_shared<Container>();
    ad->name = "advert";
    auto art = std::make_shared<Shape>();  // the dimmed screen catches every tap below the advert
    art->addArt(box(ArtKind::Rect, 0, 0, kDesignWidth, kDesignHeight, Color::rgb(0x000000, 180)));
    ad->addChild(art);
    // The 800 by 520 card covers x from 240 to 1040 and y from 140 to 660.
    ad->addChild(picture(kCardSvg, 240, 140));
    if (k == AdKind::Video) ad->addChild(picture(kPlaySvg, 240, 140));

    auto close = std::make_shared<Container>();
    close->name = "close";
    // The button's middle lies at 1038, 138, next to the card's corner at 1040, 140.
    close->setPos(1000, 100);  // on the card's top right corner, 76 px across
    close->buttonMode = true;
    close->addChild(picture(kCloseSvg, 0, 0));
    // The advert owns the button and the button owns its listener, so a shared pointer in the
    // listener would form a ring that never gets freed.
    std::weak_ptr<DisplayObject> weak = ad;
    // The locked pointer keeps the advert alive while it is being removed, even when the stage
    // held the last other reference. A click after the removal finds no parent and does nothing.
    close->on(EventType::Click, "closeAdvert", [weak](Event&) {
        auto a = weak.lock();
        if (a && a->parent()) a->parent()->removeChild(a.get());
    });
    ad->addChild(close);
    stage.addChild(ad);
    // From here on the stage is what keeps the advert alive; taking it off there makes overlay()
    // return null.
    overlay_ = ad;
}

}  // namespace engine
