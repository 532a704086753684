/*
 * Runs the game's screens as frame scripts of one clip: play page, level pages, room host and
 * escape page. A level button sets lev and jumps to the room host, which makes a built-in level
 * from the library or fetches a package, checks that it is still wanted, builds it and adds it to
 * cont_mc. Timers count seconds per level in timeCount, scoreFunc turns them into gameScore, and
 * incFunc merges both with the save store. The options panel pauses the running count while it is
 * open. Services may be absent, so they are tested before use.
 */
#include "shell/Main.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/display/Shape.h"
#include "shell/Package.h"
#include "shell/Settings.h"

namespace shell {
namespace {

// Set by the constructor and cleared by the destructor only while it still points to that object,
// so a newer Main keeps its place when an older one goes.
Main* gInstance = nullptr;

// Compared with frame numbers, while the scripts are registered by label. It must stay the number
// of the "addlevel" frame, or onFrameEntered would cancel fetches there and onBytesComplete would
// drop every package.
constexpr int kFrameRoomHost = 5;
// Two levels share a page, so 14 buttons need 7 pages. levelPage works out the page from lev on
// that basis, and the two constants have to change together.
constexpr int kLevelButtons = 14;
constexpr int kPages = 7;
constexpr double kPanelOpenX = 560, kPanelOpenY = 328;
constexpr double kPanelRestX = 560, kPanelRestY = -540.15;
constexpr double kDialogX = 647, kDialogY = 381, kDialogHiddenY = 1500;

void show(engine::DisplayObject* o, bool v) {
    if (o) o->setVisible(v);
}

// The digits after "levl" in a level button's name: 1 or 2 of them, else 0.
int levelOfButton(const std::string& name) {
    // "levl7" gives 7 and "levl14" gives 14, while "levl" and "levl123" give 0. The length limit
    // also keeps v below 100, and callers take 0 as no level.
    if (name.size() < 5 || name.size() > 6 || name.compare(0, 4, "levl") != 0) return 0;
    int v = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        v = v * 10 + (name[i] - '0');
    }
    return v;
}

}  // namespace

// The score falls as the time grows: 100 seconds give 50000, and 3 seconds give 1666666 once the
// fraction is cut. A level with no counted time scores 0, which also avoids a division by zero.
int scoreOf(int seconds) {
    if (seconds <= 0) return 0;
    double q = 50000.0 / double(seconds) * 100.0;
    if (!std::isfinite(q)) return 0;
    return toInt32(q);
}

// Cuts a stored number to a whole one and turns away negatives: 12.9 gives 12 and -1 gives
// nothing. The test comes after the cut, so -0.5 passes as 0, as does a NaN.
std::optional<int> storedWhole(std::optional<double> v) {
    if (!v) return std::nullopt;
    int w = toInt32(*v);
    if (w < 0) return std::nullopt;
    return w;
}

// Converting a double outside the range of int is undefined behaviour, so NaN becomes 0 and large
// values, infinities included, stop at the limits before the cast.
int toInt32(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

// Page 1 stands at 60, not at the 0 the formula would give; page 2 is at -1000 and page 7 at
// -6000. turnPage recognises a page by these exact values, so anything that places the strip must
// take its x from here.
double Main::pageX(int page) { return page <= 1 ? 60.0 : -1000.0 * (page - 1); }

Main* Main::instance() { return gInstance; }

// ------------------------------------------------------------------------------- construction

Main::Main() {
    gInstance = this;
    svc_ = engine::Runtime::get().services();
    // The extra slot lets the level number serve as the index. An entry left empty means that the
    // level has no package, which fetchPackage logs before giving up.
    URLArray.assign(kLevelSlots + 1, std::string());

    // 1. the screens' scripts
    addFrameScript(1, [this] { frame1(); });
    addFrameScript("playPage", [this] { playPage(); });
    addFrameScript("levelpage", [this] { levelPage(); });
    addFrameScript("addlevel", [this] { addLevel(); });
    addFrameScript("escapepage", [this] { escapePage(); });

    exposeField("lev", &lev);
    exposeField("selectCnt", &selectCnt);
    exposeField("pauseSoundVar", &pauseSoundVar);
    exposeField("soundVar", &soundVar);
    exposeField("optionsOpen", engine::Field{[this] { return std::string(optionsOpen_ ? "true" : "false"); }, {}});
    exposeField("fetchPending", engine::Field{[this] { return std::string(fetchId_ ? "true" : "false"); }, {}});
    for (int n = 1; n <= kLevelSlots; ++n) {
        exposeField("tId" + std::to_string(n), &tId[n]);
        exposeField("timeCount" + std::to_string(n), &timeCount[n]);
        exposeField("gameScore" + std::to_string(n), &gameScore[n]);
    }

    // 2. the banner advert
    if (svc_.ads) {
        svc_.ads->configure(settings::kBannerId, settings::kInterstitialId, settings::kVideoId);
        svc_.ads->showBanner();
    }
    // 3. display set-up runs once the shell is added to the display (onAdded)
    // 4. keep the screen awake
    if (svc_.app) svc_.app->keepAwake(true);
    // 5. the back key opens the exit dialog
    if (svc_.app) svc_.app->onBack = [this] { handleKeys(); };
    // 6. package locations
    URLArray[11] = settings::packageUrl(11);
    URLArray[12] = settings::packageUrl(12);
    // 7. stopPanel is hidden by frame 1's script, once the screens' parts exist.
    // 8. the save store
    readStore();

    // Before the first level is chosen bgClip holds an empty clip that is never shown.
    bgClipHold_ = std::make_shared<engine::Clip>();
    // bgClip is a plain pointer to a clip that bgClipHold_ keeps alive, directly or through its
    // parent. Change the two together, or bgClip may outlive its clip.
    bgClip = bgClipHold_.get();
}

Main::~Main() {
    // The fetch callback and the app callbacks below all capture this, so they have to be
    // withdrawn before the object goes.
    cancelFetch();
    if (svc_.app) {
        svc_.app->onBack = nullptr;
        if (lifecycleWired_) {
            svc_.app->onActivate = nullptr;
            svc_.app->onDeactivate = nullptr;
        }
    }
    if (gInstance == this) gInstance = nullptr;
}

void Main::onAdded() {
    if (!initDone_) initFun2();
}

void Main::initFun2() {
    initDone_ = true;
    if (!svc_.app) return;
    svc_.app->keepAwake(true);
    // Content is drawn at design size and stretched over the whole window by the renderer.
    svc_.app->setFullScreen(true);
}

void Main::readStore() {
    sharedObj = svc_.stores ? svc_.stores->open(settings::kStoreName) : nullptr;
    if (!sharedObj) {
        log("save store unavailable: progress is not kept");
        return;
    }
    // A key that is missing from the store leaves the member at the value it already has.
    if (auto v = sharedObj->get("selectCnt")) selectCnt = *v;
    for (int n = 1; n <= kLevels; ++n)
        if (auto w = storedWhole(sharedObj->get("gameScore" + std::to_string(n)))) gameScore[n] = *w;
    for (int n = 1; n <= kLevels; ++n)
        if (auto w = storedWhole(sharedObj->get("timeCount" + std::to_string(n)))) timeCount[n] = *w;
}

// ------------------------------------------------------------------------------- drawn parts

engine::DisplayObject* Main::ophide() const { return find("ophide"); }
engine::DisplayObject* Main::options() const { return find("options"); }
engine::DisplayObject* Main::stopPanel() const { return find("stopPanel"); }
engine::DisplayObject* Main::gamesClose_mc() const { return find("gamesClose_mc"); }
engine::Clip* Main::optionsPanel() const { return child<engine::Clip>("optionsPanel"); }
engine::Container* Main::cont_mc() const { return child<engine::Container>("cont_mc"); }
engine::DisplayObject* Main::loader_mc() const { return find("loader_mc"); }
// The dotted name reaches the strip inside the child coml. Like the other parts above it is looked
// up at each call, because parts come and go with their frames; callers have to test for null.
engine::Clip* Main::comlevel() const { return child<engine::Clip>("coml.comlevel"); }

void Main::log(const std::string& what) { std::fprintf(stderr, "[shell] %s\n", what.c_str()); }

// ------------------------------------------------------------------------------- screens

void Main::onFrameEntered(int frame) {
    // The room host's parts (cont_mc, the options panel) go when it is left: a fetch still
    // under way has nowhere to go, and the panel is at rest again on the next entry.
    if (frame != kFrameRoomHost) {
        cancelFetch();
        // menuFunc and optionsLevSel leave the room without closing the panel. If the flag stayed
        // set, onChildComplete would not start the timer of the next package.
        optionsOpen_ = false;
    }
}

void Main::frame1() {
    stop();
    show(stopPanel(), false);
}

void Main::playPage() {
    stop();
    if (auto* b = find("play_btn")) b->on(engine::EventType::Press, this, &Main::playfunction);
    show(stopPanel(), false);
    // Everything is stopped first, so that coming back to this page does not start a second music
    // loop over one still playing.
    if (svc_.audio) svc_.audio->stopAll();
    if (!pauseSoundVar) startMusic();
    // Wired on the first visit here and not in the constructor, so an activation before this page
    // has been shown starts no music. The flag also tells the destructor whether these callbacks
    // are its own to clear.
    if (!lifecycleWired_ && svc_.app) {
        lifecycleWired_ = true;
        svc_.app->onDeactivate = [this] { onDeactivate(); };
        svc_.app->onActivate = [this] { onActivate(); };
    }
    if (auto* r = find("Rate_mc")) r->on(engine::EventType::Click, this, &Main::ratefun2);
}

void Main::startMusic() {
    // Endless loop: the music plays until something stops all sound.
    if (svc_.audio) svc_.audio->playMusic("bgSound", -1);
}

void Main::onActivate() {
    if (!pauseSoundVar) startMusic();
}

void Main::onDeactivate() {
    if (svc_.audio) svc_.audio->stopAll();
}

void Main::playfunction(engine::Event&) { gotoAndStop("levelpage"); }

// The names run against the page numbers: nextlevel turns to a lower page and prevlevel to a
// higher one. Page 1 therefore shows just prevlevel and page 7 just nextlevel.
void Main::setPageButtons(bool next, bool prev) {
    show(find("nextlevel"), next);
    show(find("prevlevel"), prev);
}

void Main::levelPage() {
    stop();
    if (auto* m = find("more_btn")) m->on(engine::EventType::Click, this, &Main::decorefun);
    engine::Clip* strip = comlevel();
    if (lev >= 1 && lev <= kLevelButtons) {
        // Rounds up to the page of the last chosen level: 5 and 6 both give page 3, and 14 gives
        // page 7. Page 1 needs no move of the strip here.
        int page = (lev + 1) / 2;
        if (page == 1) {
            setPageButtons(false, true);
        } else {
            if (strip) strip->setPos(pageX(page), kStripY);
            setPageButtons(true, page < kPages);
        }
    }
    if (auto* n = find("nextlevel")) n->on(engine::EventType::Press, this, &Main::nextfunction);
    if (auto* p = find("prevlevel")) p->on(engine::EventType::Press, this, &Main::prevlevelfun);
    if (!strip) return;
    // selectCnt is the highest open level. With 3, buttons 1 to 3 go to frame 2 and get the press
    // handler; the rest keep their drawn frame and are not wired here.
    for (int n = 1; n <= selectCnt && n <= kLevelButtons; ++n) {
        auto* b = strip->child<engine::Clip>("levl", n);
        if (!b) continue;
        b->gotoAndStop(2);
        b->buttonMode = true;
        b->on(engine::EventType::Press, this, &Main::levelSelected);
    }
}

// Page turns act only when the strip stands exactly on a page; during the tween nothing does.
void Main::turnPage(bool towardHigher) {
    engine::Clip* strip = comlevel();
    if (!strip) return;
    int page = 0;
    // The exact comparison of doubles works because levelPage and the tween below both take their
    // x from pageX. Between two pages nothing matches, page stays 0 and the press is ignored.
    for (int p = 1; p <= kPages; ++p)
        if (strip->x() == pageX(p)) page = p;
    if (page == 0) return;
    int to = towardHigher ? page + 1 : page - 1;
    if (to < 1 || to > kPages) return;
    engine::TweenProps props;
    props.x = pageX(to);
    props.y = kStripY;
    engine::Runtime::get().tweens().tween(strip, kStripTweenMs, props, engine::Ease::QuadInOut);
    // The buttons change as the tween starts, for the page being turned to, not when the strip
    // arrives.
    setPageButtons(to > 1, to < kPages);
}

void Main::nextfunction(engine::Event&) { turnPage(false); }
void Main::prevlevelfun(engine::Event&) { turnPage(true); }

void Main::levelSelected(engine::Event& e) {
    int n = e.currentTarget ? levelOfButton(e.currentTarget->name) : 0;
    if (n <= 0) return;
    // Has to be set before the jump: the room host reads lev to decide what to load, and
    // onBytesComplete compares it with the level that was fetched.
    lev = n;
    gotoAndStop("addlevel");
}

void Main::escapePage() {
    stop();
    videoAdFun();
    if (auto* b = find("nextbtnn")) b->on(engine::EventType::Press, this, &Main::nextfunc);
    if (auto* t = child<engine::Text>("levelscore_txt"))
        t->setText(std::to_string(lev >= 1 && lev <= kLevelSlots ? gameScore[lev] : 0));
    if (auto* r = find("Rate_mc")) r->on(engine::EventType::Click, this, &Main::ratefun2);
    if (auto* m = find("more_btn")) m->on(engine::EventType::Click, this, &Main::decorefun);
}

void Main::nextfunc(engine::Event&) { gotoAndStop("levelpage"); }

// ------------------------------------------------------------------------------- room host

void Main::addLevel() {
    stop();
    engine::DisplayObject* owner = cont_mc();
    engine::Runtime::get().scheduler().after(owner ? owner : this, 10, [this] { startFunc(); });
    show(stopPanel(), false);
    show(ophide(), false);
    if (auto* o = options()) {
        o->setVisible(true);
        o->buttonMode = true;
        o->on(engine::EventType::Click, this, &Main::optionsFunc);
    }
}

void Main::startFunc() {
    show(stopPanel(), false);
    show(ophide(), false);
    // A level above kBuiltInLevels depends on its entry in URLArray, which the constructor fills
    // for 11 and 12.
    if (lev <= kBuiltInLevels) hostBuiltIn(lev);
    else fetchPackage(lev);
}

void Main::hostBuiltIn(int level) {
    show(loader_mc(), false);
    engine::Container* host = cont_mc();
    if (!host) return;
    auto& lib = engine::Runtime::get().library();
    std::string name = "level" + std::to_string(level);
    std::shared_ptr<engine::Clip> clip;
    // Asking the registry first keeps an unregistered name away from createClass. An unknown class
    // and a failed creation both end in the placeholder below.
    if (engine::ClassRegistry::find(name)) clip = lib.createClass(name);
    if (!clip) {
        // A level not built yet: an empty room with its number.
        clip = lib.has("shell_levelPlaceholder") ? lib.create("shell_levelPlaceholder")
                                                 : std::make_shared<engine::Clip>();
        if (auto* t = clip->child<engine::Text>("caption_txt"))
            t->setText("Level " + std::to_string(level));
    }
    clip->name = name;
    // Set before addChild, so that code run while the room is being added already finds it as
    // bgClip.
    bgClipHold_ = clip;
    bgClip = clip.get();
    host->addChild(clip);
}

void Main::fetchPackage(int level) {
    show(loader_mc(), true);
    // Drops an earlier request first, since fetchId_ can keep track of one fetch only.
    cancelFetch();
    std::string url = level >= 0 && level < int(URLArray.size()) ? URLArray[level] : std::string();
    if (url.empty() || !svc_.http || !cont_mc()) {
        log("level " + std::to_string(level) + " has no package");
        return;
    }
    // Held weakly, so a slow fetch does not keep a room host alive after its frame was left.
    // onBytesComplete finds out whether it still exists.
    std::weak_ptr<engine::DisplayObject> host = cont_mc()->self();
    // Covers a get that calls back before it returns. The callback has then already set fetchId_
    // to 0, and storing id afterwards would leave a finished request marked as pending. The flag
    // is shared because the callback may also run long after this method has ended.
    auto done = std::make_shared<bool>(false);
    int id = svc_.http->get(url, settings::kPackageStallMs, settings::kMaxPackageBytes,
                            [this, level, host, done](const engine::HttpResult& r) {
                                *done = true;
                                fetchId_ = 0;
                                onBytesComplete(level, r, host);
                            });
    if (!*done) fetchId_ = id;
}

void Main::cancelFetch() {
    if (fetchId_ && svc_.http) svc_.http->cancel(fetchId_);
    fetchId_ = 0;
}

void Main::onBytesComplete(int level, const engine::HttpResult& r,
                           std::weak_ptr<engine::DisplayObject> host) {
    std::string what = "level " + std::to_string(level) + " package: ";
    // Only the room host that asked for it may take it.
    auto h = host.lock();
    // Being on the room host's frame is not enough. The player may have left and come back, which
    // can put another cont_mc in place, or may have chosen level 12 while the bytes of 11 were
    // under way; either way the result is dropped.
    if (!h || h.get() != cont_mc() || !h->onStage() || currentFrame() != kFrameRoomHost ||
        lev != level) {
        log(what + "dropped, the room host was left");
        return;
    }
    if (!r.ok) {
        log(what + "fetch failed (" + (r.error.empty() ? "status " + std::to_string(r.status) : r.error) + ")");
        return;
    }
    std::string why;
    // Receives the digest set for this level along with the bytes. A null result means the package
    // was refused, and why then holds the reason for the log.
    auto ldr = buildPackage(r.body, settings::packageDigest(level), level,
                            "level" + std::to_string(level) + settings::kPackageExtension, why);
    if (!ldr) {
        log(what + "refused, " + why);
        return;
    }
    onChildComplete(level, ldr);
}

void Main::onChildComplete(int level, std::shared_ptr<engine::Clip> ldr) {
    show(loader_mc(), false);
    if (auto* host = cont_mc()) host->addChild(ldr);
    // The package's level is the running level; its holder keeps it and its library alive.
    if (auto* room = dynamic_cast<engine::Clip*>(ldr->childAt(0))) {
        // The outer clip is what is held, while bgClip points to the room inside it. When the
        // first child is not a Clip, both keep their previous values and still match.
        bgClipHold_ = ldr;
        bgClip = room;
    }
    // The package's own timer; an open options panel starts it when it closes.
    if (!optionsOpen_) startLevelTimer(level);
}

// ------------------------------------------------------------------------------- timers, scores

void Main::startLevelTimer(int n) {
    if (n < 1 || n > kLevelSlots) return;
    // Starting again without this would leave two timers on one level, and its time would run at
    // two counts a second.
    stopLevelTimer(n);
    tId[n] = every(1000, [this, n] { timerFunc(n); });
}

void Main::stopLevelTimer(int n) {
    if (n < 1 || n > kLevelSlots) return;
    engine::Runtime::get().scheduler().cancel(tId[n]);
}

// Counts stop at the 32-bit limit (a second a second, that is 68 years).
void Main::timerFunc(int n) {
    if (n < 1 || n > kLevelSlots) return;
    int& c = timeCount[n];
    // A negative count starts over at 1, and a count at the limit stays there, because adding to
    // it would overflow.
    c = c < 0 ? 1 : c == std::numeric_limits<int>::max() ? c : c + 1;
}

void Main::scoreFunc(int n) {
    if (n < 1 || n > kLevelSlots) return;
    if (n == 7 || n == 11) incFunc();
    stopLevelTimer(n);
    gameScore[n] = scoreOf(timeCount[n]);
}

void Main::incFunc() {
    if (!sharedObj) return;
    engine::Store& s = *sharedObj;
    // Progress is raised and not lowered: with 5 stored, finishing level 3 asks for 4 and leaves
    // 5, while finishing level 5 gives 6. Once selectCnt has reached kLevels there is nothing more
    // to open and the key is left as it is.
    if (selectCnt < kLevels) {
        if (auto v = s.get("selectCnt")) selectCnt = *v;
        if (selectCnt < double(lev) + 1) selectCnt = double(lev) + 1;
        s.set("selectCnt", selectCnt);
    }
    for (int n = 1; n <= kLevelSlots; ++n) {
        // Levels without a score write no key. For the others a valid stored value wins over the
        // one in memory: with 40000 stored and 50000 in memory, both end as 40000. A stored
        // negative is turned away by storedWhole and gets replaced. The times below follow the
        // same rule.
        if (gameScore[n] <= 0) continue;
        std::string key = "gameScore" + std::to_string(n);
        if (auto w = storedWhole(s.get(key))) gameScore[n] = *w;
        s.set(key, gameScore[n]);
    }
    for (int n = 1; n <= kLevelSlots; ++n) {
        if (timeCount[n] <= 0) continue;
        std::string key = "timeCount" + std::to_string(n);
        if (auto w = storedWhole(s.get(key))) timeCount[n] = *w;
        s.set(key, timeCount[n]);
    }
    flushStore();
}

bool Main::flushStore() {
    bool ok = sharedObj && sharedObj->flush();
    // A missing store counts as a failure too. Only the first failure is logged, so repeated saves
    // do not fill the log, but each call still returns its own result.
    if (!ok && !storeFaultReported_) {
        storeFaultReported_ = true;
        log("save store could not be written; the last saved progress is kept");
    }
    return ok;
}

// ------------------------------------------------------------------------------- options panel

void Main::optionsFunc(engine::Event&) {
    optionsLabel_ = currentLabel();
    interAdFun();
    show(stopPanel(), true);
    engine::Clip* panel = optionsPanel();
    if (!panel) return;
    // Tells onChildComplete to leave the timer alone if a package arrives while the panel is open;
    // closeOptionsPanel starts it then.
    optionsOpen_ = true;
    engine::TweenProps to;
    to.x = kPanelOpenX;
    to.y = kPanelOpenY;
    engine::Runtime::get().tweens().tween(panel, kPanelTweenMs, to, engine::Ease::QuadOut);
    if (auto* c = panel->find("closeOp")) c->on(engine::EventType::Click, this, &Main::closeOptionsPanel);
    // Cancels the ticking but keeps timeCount, so the count goes on from the same second when the
    // panel closes.
    if (lev >= 1 && lev <= kLevels) stopLevelTimer(lev);
    if (optionsLabel_ == "addlevel") {
        if (auto* m = panel->find("menuBtn")) {
            m->buttonMode = true;
            m->on(engine::EventType::Click, this, &Main::menuFunc);
        }
    }
    auto* sound = panel->child<engine::Clip>("sound");
    if (sound) {
        sound->buttonMode = true;
        sound->on(engine::EventType::Click, this, &Main::muteFunc);
    }
    if (auto* w = panel->find("walk_mc")) w->on(engine::EventType::Click, this, &Main::walkFun);
    if (auto* l = panel->find("levelSelectBtn")) {
        l->buttonMode = true;
        l->on(engine::EventType::Click, this, &Main::optionsLevSel);
    }
    // muteFunc takes the frame as the switch's state, 1 for sound on and 2 for muted, so the frame
    // has to match soundVar before the first click.
    if (sound) sound->gotoAndStop(soundVar ? 2 : 1);
}

void Main::closeOptionsPanel(engine::Event&) {
    if (lev >= 1 && lev <= kLevels) startLevelTimer(lev);
    optionsOpen_ = false;
    show(stopPanel(), false);
    if (engine::Clip* panel = optionsPanel()) {
        engine::TweenProps to;
        to.x = kPanelRestX;
        to.y = kPanelRestY;
        engine::Runtime::get().tweens().tween(panel, kPanelTweenMs, to, engine::Ease::QuadOut);
    }
}

void Main::menuFunc(engine::Event&) {
    show(stopPanel(), false);
    if (svc_.audio) svc_.audio->stopAll();
    gotoAndStop("playPage");
}

void Main::optionsLevSel(engine::Event&) {
    show(stopPanel(), false);
    gotoAndStop("levelpage");
}

void Main::muteFunc(engine::Event&) {
    engine::Clip* sound = optionsPanel() ? optionsPanel()->child<engine::Clip>("sound") : nullptr;
    if (!sound) return;
    // Two flags change together here. pauseSoundVar keeps playPage and onActivate from starting
    // the music again, and soundVar lets optionsFunc restore the icon the next time the panel
    // opens.
    if (sound->currentFrame() == 1) {
        pauseSoundVar = true;
        sound->gotoAndStop(2);
        if (svc_.audio) svc_.audio->stopAll();
        soundVar = true;
    } else {
        pauseSoundVar = false;
        sound->gotoAndStop(1);
        startMusic();
        soundVar = false;
    }
}

void Main::walkFun(engine::Event&) {
    std::string link = settings::walkthroughLink(lev);
    if (!link.empty() && svc_.browser) svc_.browser->open(link);
}

// ------------------------------------------------------------------------------- exit dialog

void Main::handleKeys() {
    engine::DisplayObject* dlg = gamesClose_mc();
    if (!dlg) return;
    // A back key during the fade-out keeps the dialog up.
    if (dialogTween_) engine::Runtime::get().tweens().cancel(dialogTween_);
    dialogTween_ = 0;
    // A finished fade leaves the dialog transparent, invisible and moved to kDialogHiddenY, so all
    // three have to be put back before it can be seen.
    dlg->setAlpha(1);
    dlg->setVisible(true);
    dlg->setPos(kDialogX, kDialogY);
    if (auto* c = dynamic_cast<engine::Container*>(dlg)) {
        if (auto* y = c->find("yes_btn")) y->on(engine::EventType::Press, this, &Main::yesFunclose1);
        if (auto* n = c->find("no_btn")) n->on(engine::EventType::Press, this, &Main::noFunclose1);
    }
}

void Main::yesFunclose1(engine::Event&) {
    if (svc_.audio) svc_.audio->stopAll();
    if (svc_.app) svc_.app->exit();
}

void Main::noFunclose1(engine::Event&) {
    engine::DisplayObject* dlg = gamesClose_mc();
    if (!dlg) return;
    engine::TweenProps to;
    to.alpha = 0;
    // The id is kept so that handleKeys can cancel the fade. The end callback looks the dialog up
    // again instead of holding the pointer, as the part may be gone by then.
    dialogTween_ = engine::Runtime::get().tweens().tween(dlg, kDialogFadeMs, to, engine::Ease::Linear, [this] {
        dialogTween_ = 0;
        if (auto* d = gamesClose_mc()) {
            d->setVisible(false);
            d->setY(kDialogHiddenY);
        }
    });
}

// ------------------------------------------------------------------------------- adverts, links

void Main::interAdFun() { interAdFunMain(); }

// Shows an advert only if one is ready; otherwise it just asks for one, so this call shows nothing
// and a later one may. videoAdFun works the same way for videos.
void Main::interAdFunMain() {
    if (!svc_.ads) return;
    if (svc_.ads->isReady(engine::AdKind::Interstitial)) svc_.ads->show(engine::AdKind::Interstitial);
    else svc_.ads->request(engine::AdKind::Interstitial);
}

void Main::videoAdFun() {
    if (!svc_.ads) return;
    if (svc_.ads->isReady(engine::AdKind::Video)) svc_.ads->show(engine::AdKind::Video);
    else svc_.ads->request(engine::AdKind::Video);
}

void Main::rateFun() {
    if (svc_.browser) svc_.browser->open(settings::kStorePage);
}

void Main::ratefun2(engine::Event&) { rateFun(); }

void Main::decorefun(engine::Event&) {
    if (svc_.browser) svc_.browser->open(settings::kMakerPage);
}

}  // namespace shell
