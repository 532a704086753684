#pragma once
// Tick times of the runtime (tick k at k * 1000 / 60 ms), for tests that check when a delay
// runs: a delay of N ms started at T runs in the first tick at or after T + N.
#include <cmath>

inline double firstTickAtOrAfter(double t) { return std::ceil(t * 60 / 1000 - 1e-9) * 1000 / 60; }
