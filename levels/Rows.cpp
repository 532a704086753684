/*
 * Turns a level number into that level's parameter row through a function table, throwing outside
 * 1..count(); row(1) calls row1 at index 0.
 */
#include "levels/Rows.h"

#include <stdexcept>
#include <string>

namespace levels {

namespace {
using Row = framework::Params (*)();
constexpr Row kRows[] = {row1, row2, row3, row4, row5, row6, row7, row8, row9, row10};
}  // namespace

framework::Params row(int n) {
    if (n < 1 || n > count()) throw std::out_of_range("no level " + std::to_string(n));
    return kRows[n - 1]();
}

int count() { return int(std::size(kRows)); }

}  // namespace levels
