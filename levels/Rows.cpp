/*
 * Turns a level number from 1 to 10 into that level's parameters, building them anew on each call.
 */
#include "levels/Rows.h"

#include <stdexcept>
#include <string>

namespace levels {

framework::Params row(int n) {
    using Row = framework::Params (*)();
    static const Row rows[] = {row1, row2, row3, row4, row5, row6, row7, row8, row9, row10};
    if (n < 1 || n > int(std::size(rows))) throw std::out_of_range("no level " + std::to_string(n));
    return rows[n - 1]();
}

}  // namespace levels
