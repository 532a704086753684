#pragma once
// Level 2: one room of nineteen scenes (the overview "bg1", "page1".."page8" and ten named
// close-ups), seven items, two close-up panels (items 1 and 4), five puzzles (three dial
// locks, a drawing puzzle and the cuckoo clock's hands) and a time display of its own.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level2/row.cpp).
// What is the level's own lives here: the scene scripts and restores, the use table, the
// selection marks hi1..hi5 and the gates a11 / a13, and the time display.
#include <array>
#include <string>

#include "framework/Level.h"

namespace room2 {

class level2 : public framework::Level {
public:
    level2();

    // Panel items, and the items that the selection marks hi1..hi5 stand for.
    static constexpr std::array<int, 2> arr1{1, 4};
    static constexpr std::array<int, 5> arr2{2, 3, 5, 6, 7};
    // The close-up's hands at 4 o'clock, shown once the clock is open: rotations from where
    // the drawing points them (the big hand at 105 degrees, the small one at -145).
    static constexpr double kBigAtFour = 165, kSmallAtFour = 175;

    // --- the time display: a 1000 ms interval of the level, started once by the start function
    int tcount = 0;       // seconds shown
    std::string min{};    // minutes as text, at least two characters
    std::string sec{};    // seconds as text, two characters
    // One tick: tcount + 1, shown as minutes ":" seconds, each at least two digits; the
    // minutes are never capped or wrapped (100 minutes show 100:00).
    void timerfun();

    // The cuckoo clock copies ("cuckoo_clock1" on "page6", "cuckoo_clock11" on "bg1") shown
    // from h3, h4, a16 and h2.
    void restoreClock(const std::string& clock);

protected:
    void onFirstStart() override;
    void onSelected(int n) override;
    void onDeselected() override;

private:
    void setMarks(int item);
};

}  // namespace room2
