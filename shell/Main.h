#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace shell {

constexpr int kLevelSlots = 16;  // timers, scores and store keys exist for levels 1..16
constexpr int kLevels = 12;          // the levels of the level select: 1..12
constexpr int kBuiltInLevels = 10;   // 1..10 are built into the game; the others are packages

// The shell: the root clip of the run, one screen per frame (1 preloader, 3 "playPage",
// 4 "levelpage", 5 "addlevel", 6 "escapepage"). Levels, props and puzzles reach it through
// Main::instance(); the members below are everything level code may use.
class Main : public engine::Clip {
public:
    Main();
    ~Main() override;

    // The running shell, or nullptr when there is none.
    static Main* instance();

    // --- what level code uses
    int lev = 11;                        // the chosen level
    engine::Clip* bgClip = nullptr;      // the running level (in cont_mc; kept alive until the next one)
    engine::DisplayObject* ophide() const;   // the cover over the room host
    engine::DisplayObject* options() const;  // the options button of the room host
    // Level N's timer: a repeating 1000 ms interval calling timerFunc(N); starting it while
    // one for the same level runs stops the running one first.
    void startLevelTimer(int n);
    void stopLevelTimer(int n);
    void timerFunc(int n);               // timerFunc1..timerFunc16: adds 1 to timeCount<N>
    void scoreFunc(int n);               // scoreFunc1..scoreFunc16
    void incFunc();                      // stores progress and flushes
    void interAdFun();                   // shows an interstitial when ready, else requests one
    // The level's end function sends the shell here: gotoAndStop("escapepage").

    // --- the shell's numbers, index 1..16 (0 unused)
    double selectCnt = 12;
    bool pauseSoundVar = false;
    std::array<int, kLevelSlots + 1> tId{};
    std::array<int, kLevelSlots + 1> timeCount{};
    std::array<int, kLevelSlots + 1> gameScore{};

    // --- the rest of the shell ---------------------------------------------------------------
    bool soundVar = false;                          // always equals pauseSoundVar
    std::shared_ptr<engine::Store> sharedObj;       // the save store "Lumbrak"
    std::vector<std::string> URLArray;              // package locations by level (11, 12)

    // Screens' drawn parts (nullptr when the current screen has none).
    engine::DisplayObject* stopPanel() const;
    engine::DisplayObject* gamesClose_mc() const;
    engine::Clip* optionsPanel() const;
    engine::Container* cont_mc() const;
    engine::DisplayObject* loader_mc() const;
    engine::Clip* comlevel() const;                 // the level-select strip

    // Screen handlers.
    void playfunction(engine::Event& e);
    void levelSelected(engine::Event& e);
    void nextfunction(engine::Event& e);
    void prevlevelfun(engine::Event& e);
    void nextfunc(engine::Event& e);
    void ratefun2(engine::Event& e);
    void decorefun(engine::Event& e);
    void onActivate();
    void onDeactivate();
    void initFun2();
    // Options panel, exit dialog.
    void optionsFunc(engine::Event& e);
    void closeOptionsPanel(engine::Event& e);
    void menuFunc(engine::Event& e);
    void optionsLevSel(engine::Event& e);
    void muteFunc(engine::Event& e);
    void walkFun(engine::Event& e);
    void handleKeys();                              // the back key
    void yesFunclose1(engine::Event& e);
    void noFunclose1(engine::Event& e);
    // Adverts and links.
    void interAdFunMain();
    void videoAdFun();
    void rateFun();
    // Room host.
    void startFunc();
    bool fetchPending() const { return fetchId_ != 0; }
    bool optionsOpen() const { return optionsOpen_; }

    // The level-select page positions: strip x of page 1..7, and its y on every page.
    static constexpr double kStripY = -24.9;
    static double pageX(int page);
    static constexpr double kStripTweenMs = 1000;
    static constexpr double kPanelTweenMs = 500;
    static constexpr double kDialogFadeMs = 700;

protected:
    void onAdded() override;
    void onFrameEntered(int frame) override;

private:
    void frame1();
    void playPage();
    void levelPage();
    void addLevel();
    void escapePage();
    void readStore();
    bool flushStore();
    void startMusic();
    void setPageButtons(bool next, bool prev);
    void turnPage(bool towardHigher);
    void hostBuiltIn(int level);
    void fetchPackage(int level);
    void onBytesComplete(int level, const engine::HttpResult& r,
                         std::weak_ptr<engine::DisplayObject> host);
    void onChildComplete(int level, std::shared_ptr<engine::Clip> ldr);
    void cancelFetch();
    void log(const std::string& what);

    engine::Services svc_;                          // kept so the destructor can reach them
    std::shared_ptr<engine::Clip> bgClipHold_;      // keeps bgClip alive after the host goes
    std::string optionsLabel_;                      // label noted when the panel opened
    bool optionsOpen_ = false;
    bool lifecycleWired_ = false;
    bool initDone_ = false;
    bool storeFaultReported_ = false;
    int fetchId_ = 0;
    int dialogTween_ = 0;
};

// The score of a count of seconds: 50000 / count * 100 cut to an integer, 0 for a count of 0
// or below.
int scoreOf(int seconds);

// A stored number taken as a 32-bit integer (fraction dropped, out-of-range values clamped).
int toInt32(double v);
// A stored score or count: toInt32 of the value, or none when there is no value or it is below
// 0 (no count or score the game writes is).
std::optional<int> storedWhole(std::optional<double> v);

}  // namespace shell
