#pragma once
// Level 1: one room of twelve scenes ("s1" overview, "s2".."s12" close views), sixteen items,
// three close-up panels (items 2, 6 and 9), a TV switched on with a remote and a clock
// assembled from items, which gives the key of the door.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level1/row.cpp).
// What is the level's own lives here: the scene scripts, one handler per use target, the
// clock's completion check `func` and `f7`, and the back button coming back with the key.
#include <string>
#include <vector>

#include "framework/Level.h"

namespace room1 {

class level1 : public framework::Level {
public:
    level1();

    using Handler = void (level1::*)(engine::Event&);

    // Wires `target` on click to one of the level's handlers, with the hand cursor. Wiring
    // the same handler again adds no second call.
    void wire(engine::DisplayObject* target, Handler h);
    void wire(const std::string& path, Handler h);

    // --- the use table: one handler per target (on click)
    void db_fun(engine::Event& e);      // db_mc ("s2"): open the box, a1
    void draw1_fun(engine::Event& e);   // drawer 1: open, a2
    void smog1_fun(engine::Event& e);   // item 7 on the stove ("s5"), a3
    void t_fun(engine::Event& e);       // item 3 on the table ("s6"), a4
    void pan_fun(engine::Event& e);     // item 5 on niddle (case close-up), a5
    void pot_fun(engine::Event& e);     // item 15 on the pot, a6
    void draw2_fun(engine::Event& e);   // item 8 on drawer 2 ("s7"), a7
    void cars_fun(engine::Event& e);    // item 4 on cars_mc (toy box close-up), a8
    void remote_fun(engine::Event& e);  // item 16 into the remote (remote close-up), a9
    void rem_fun(engine::Event& e);     // the remote's button, only on "s4": TV on, a10
    void seat_fun(engine::Event& e);    // item 13 on the seat ("s9"), a11
    void ned_fun(engine::Event& e);     // item 12 in the clock ("s10", TV on), a12
    void ball_fun(engine::Event& e);    // item 1 in the clock ("s10", TV on), a13
    void hock_fun(engine::Event& e);    // item 10 in the clock ("s10", TV on), a14
    void hocpen_fun(engine::Event& e);  // tap on the assembled clock's pin, a16
    void line_fun(engine::Event& e);    // item 14 on the clock's cord slot ("s10"), a18
    void fdoor_fun(engine::Event& e);   // item 11 on the door ("s11"), a19: the end

    // The clock's completion check, 100 ms after each part: all three parts in and a15
    // unset -> a15, clock to frame 2 (when "s10" is shown).
    void func();
    // 300 ms after the cord: the level goes to "s12", where the key lies.
    void f7();

protected:
    void onPicked(int n) override;

private:
    void useOn(engine::Event& e, framework::UsePair pair);
    void clockPart(engine::Event& e, int item, const char* flag);
};

// The level a prop of level 1 belongs to, or nullptr.
level1* levelOf(const framework::Prop* prop);

}  // namespace room1
