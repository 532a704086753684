#include "shell/nature/randomNumber.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace nature {
namespace {

std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}

randomNumber::Uniform& source() {
    static randomNumber::Uniform s;
    return s;
}

double uniform() {
    if (source()) return source()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

// Nearest whole number, halves up. Computed from the fraction so that 0.49999999999999994
// stays 0 (floor(v + 0.5) would round it up).
long long roundHalfUp(double v) {
    double f = std::floor(v);
    return static_cast<long long>(v - f >= 0.5 ? f + 1 : f);
}

}  // namespace

std::vector<int> randomNumber::generateRandom(int from, int to) {
    std::vector<int> result;
    if (from > to) return result;
    std::vector<int> pool;
    pool.reserve(size_t(int64_t(to) - from + 1));
    for (int64_t v = from; v <= to; ++v) pool.push_back(int(v));
    result.reserve(pool.size());
    while (!pool.empty()) {
        long long n = static_cast<long long>(pool.size());
        double r = uniform();
        if (!(r >= 0.0)) r = 0.0;  // a broken source (NaN, negative) picks the first
        long long k = std::clamp(roundHalfUp(r * double(n - 1)), 0LL, n - 1);
        result.push_back(pool[size_t(k)]);
        pool.erase(pool.begin() + k);
    }
    return result;
}

void randomNumber::setUniformSource(Uniform s) { source() = std::move(s); }

void randomNumber::seed(uint32_t s) { generator().seed(s); }

}  // namespace nature
