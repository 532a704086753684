#pragma once
// Level 7: the overview "bg1" with sixteen links, the zoom scenes of the 32-frame layout that
// levels 6 to 9 share, eighteen items, seven close-up panels (items 6, 8, 10, 11, 12, 17, 18),
// five scene locks, the disc lock and the tile box inside panels, two assemblies (five photos
// in the photo frame, two toys on the toy shelf) and the exit door with its phone.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level7/row.cpp). The props and panel contents are the table in Props.cpp, the
// puzzles the table in Puzzles.cpp.
#include "framework/Level.h"

namespace room7 {

class level7 : public framework::Level {
public:
    level7();

private:
    // The assemblies' checks, 300 ms after each placement: all five photos send the level to
    // "s6" (with an interstitial advert), both toys to "s27".
    void photoCheck();
    void toyCheck();
};

}  // namespace room7
