// The puzzle families a level package may use, each read from its params object into the
// family's own params (the same the built-in levels fill in C++).
#include "framework/PropTable.h"
#include "levels/PackageFields.h"
#include "puzzles/colourrow/ColourRow.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/keypad/Keypad.h"
#include "puzzles/needle/Needle.h"
#include "puzzles/shift/Shift.h"

namespace levels {

namespace {

// Shared by all five readers, so a change to a default or limit here reaches every family. The
// object itself is required, but most of its fields have defaults: without `delayMs` the wait is
// 300 ms, and a given value must lie between 0 and 10000.
puzzles::Success successOf(const Fields& row) {
    Fields f = row.objectOrBad("success");
    puzzles::Success s;
    s.delayMs = f.numberOr("delayMs", 300, 0, 10000);
    s.openFlag = f.flag("openFlag");
    s.freefun = f.integerOr("freefun", 0, 0, 8);
    s.scene = f.label("scene", "");
    s.prop = f.path("prop", "");
    s.propFrame = f.integerOr("propFrame", 0, 0, 1000);
    s.selfFrame = f.integerOr("selfFrame", 0, 0, 1000);
    // A missing field means "atWin"; a word outside the four is reported through `bad` with the
    // accepted ones listed.
    const std::string ad = f.name("interAd", Name::Word, "atWin");
    if (ad == "none") s.interAd = puzzles::Ad::None;
    else if (ad == "atWin") s.interAd = puzzles::Ad::AtWin;
    else if (ad == "inStep") s.interAd = puzzles::Ad::InStep;
    else if (ad == "beforeTarget") s.interAd = puzzles::Ad::BeforeTarget;
    else f.bad("interAd", "unknown advert moment '" + ad + "' (none, atWin, inStep, beforeTarget)");
    s.needs = f.labels("needs", 0, 8);
    s.flagAtWin = f.boolean("flagAtWin", false);
    // Comes after the last read; a new field has to be read above this line.
    f.done();
    return s;
}

engine::Library::OwnFactory dialLock(const Fields& f) {
    puzzles::DialLockParams p;
    p.cellPrefix = f.label("cellPrefix");
    p.holder = f.path("holder", "");
    p.frames = f.integerOr("frames", 0, 0, 20);
    // The first pair of numbers limits the values and the second how many there are: 1 to 10
    // answers, each from 1 to 20.
    for (int a : f.ints("answers", 1, 20, 1, 10)) p.answers.emplace_back(a);
    p.gates = f.labels("gates", 0, 8);
    p.success = successOf(f);
    return framework::made<puzzles::DialLock>(p);
}

engine::Library::OwnFactory shift(const Fields& f) {
    puzzles::ShiftSpec s;
    s.rows = f.integer("rows", 1, 6);
    s.cols = f.integer("cols", 1, 6);
    s.tilePrefix = f.label("tilePrefix");
    s.buttonPrefix = f.label("buttonPrefix");
    // The grid size sets the exact length of both lists, so rows and cols must be read first. A
    // grid of 2 by 3 needs 6 entries in `start` and 6 in `goal`, each from 1 to 8.
    const size_t cells = size_t(s.rows * s.cols);
    s.start = f.ints("start", 1, 8, cells, cells);
    s.goal = f.ints("goal", 1, 8, cells, cells);
    s.gates = f.labels("gates", 0, 8);
    s.success = successOf(f);
    s.pickup = f.path("pickup", "");
    return framework::made<puzzles::Shift>(s);
}

// A row has at least one cell, but at least two colours are needed.
engine::Library::OwnFactory colourRow(const Fields& f) {
    puzzles::ColourRowSpec s;
    s.rows = f.integer("rows", 1, 6);
    s.cells = f.integer("cells", 1, 6);
    s.colours = f.integer("colours", 2, 8);
    s.rowPrefix = f.label("rowPrefix");
    s.cellPrefix = f.label("cellPrefix");
    s.success = successOf(f);
    s.pickup = f.path("pickup", "");
    return framework::made<puzzles::ColourRow>(s);
}

engine::Library::OwnFactory keypad(const Fields& f) {
    puzzles::KeypadParams p;
    p.digitPrefix = f.label("digitPrefix");
    p.clear = f.path("clear");
    p.display = f.path("display");
    p.code = f.word("code");
    // The code is kept as text, so leading zeros count: "0417" stays four digits long.
    if (p.code.find_first_not_of("0123456789") != std::string::npos) f.bad("code", "must be digits");
    // The code's length is both the default and the lower limit, so the display can always hold
    // the whole code. For "4172" a package may give 4 to 12.
    p.maxDigits = f.integerOr("maxDigits", int(p.code.size()), int(p.code.size()), 12);
    p.gates = f.labels("gates", 0, 8);
    // Counting and comparing are fixed for packages and aren't read from the params.
    p.counting = puzzles::KeypadCount::EveryTap;
    p.compare = puzzles::KeypadCompare::Display;
    p.success = successOf(f);
    return framework::made<puzzles::Keypad>(p);
}

engine::Library::OwnFactory needle(const Fields& f) {
    puzzles::NeedleParams p;
    // Each step is an object of its own and gets its own `done` once its mark and lights are read.
    // There must be 1 to 8 steps, and they keep the order of the package.
    for (Fields& st : f.objects("steps", 1, 8)) {
        puzzles::NeedleStep step{st.path("mark"), st.paths("lights", 0, 8)};
        st.done();
        p.steps.push_back(step);
    }
    p.gates = f.labels("gates", 0, 8);
    p.needle = f.path("needle");
    p.tip = f.path("tip");
    // The default is the value NeedleParams itself starts with, so changing it there changes it
    // for packages too.
    p.offset = f.numberOr("offset", p.offset, -360, 360);
    p.glowMs = f.numberOr("glowMs", p.glowMs, 50, 5000);
    p.success = successOf(f);
    return framework::made<puzzles::Needle>(p);
}

}  // namespace

// Returns a factory rather than a puzzle: the params are read and checked now, and the object is
// built when the factory is used. A new family needs a reader above, a branch here and its name in
// the message.
engine::Library::OwnFactory readPuzzle(Fields& row) {
    const std::string family = row.word("family");
    Fields params = row.objectOrBad("params");
    engine::Library::OwnFactory make;
    if (family == "diallock") make = dialLock(params);
    else if (family == "shift") make = shift(params);
    else if (family == "colourrow") make = colourRow(params);
    else if (family == "keypad") make = keypad(params);
    else if (family == "needle") make = needle(params);
    else row.bad("family", "unknown family '" + family + "' (diallock, shift, colourrow, keypad, needle)");
    // Done once here for whichever family was read, which is why the readers close their nested
    // objects but not `params`.
    params.done();
    return make;
}

}  // namespace levels
