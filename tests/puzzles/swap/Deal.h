#pragma once
// Helpers of the swap, star-board, drag-tile and match tests.
//
// A fixed random source for the deals: `Deal d({{3, 1, 2}, {2, 1}})` makes the next calls of
// generateRandom give exactly these orders, one list per call, and restores the default
// generator when it goes. Calls beyond the lists take the first entry left each time.
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/RegisterClass.h"
#include "shell/nature/randomNumber.h"

namespace pztest {

class Deal {
public:
    explicit Deal(const std::vector<std::vector<int>>& orders) {
        auto values = std::make_shared<std::vector<double>>();
        for (const auto& order : orders) {
            std::vector<int> pool(order);
            std::sort(pool.begin(), pool.end());
            for (int v : order) {
                const double n = double(pool.size());
                const auto it = std::find(pool.begin(), pool.end(), v);
                const double p = double(it - pool.begin());
                // The pick takes the position nearest to r * (n - 1), halves up.
                values->push_back(p == 0 || n < 2 ? 0.0 : (p - 0.25) / (n - 1));
                pool.erase(it);
            }
        }
        auto i = std::make_shared<size_t>(0);
        nature::randomNumber::setUniformSource([values, i] { return *i < values->size() ? (*values)[(*i)++] : 0.0; });
    }
    ~Deal() { nature::randomNumber::setUniformSource(nullptr); }
    Deal(const Deal&) = delete;
    Deal& operator=(const Deal&) = delete;
};

// 1..n in order.
inline std::vector<int> inOrder(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

}  // namespace pztest

#include <functional>
#include <string>

#include "engine/library/Library.h"
#include "framework/Level.h"

namespace pztest {

// A holder prop for a puzzle on its frame 2; entering frame 3 (the success target) records
// whether the level's flag `flag` was set by then and how many adverts had been asked for.
class pztest_arrivalbox : public framework::Prop {
public:
    pztest_arrivalbox() {
        onFrame(3, [this] {
            framework::Level* l = level();
            flagOnArrival = l && l->flag(flag);
            adsOnArrival = adsNow ? adsNow() : -1;
            ++arrivals;
        });
    }
    static void reset(std::string f, std::function<int()> ads = {}) {
        flag = std::move(f);
        adsNow = std::move(ads);
        flagOnArrival = false;
        adsOnArrival = -1;
        arrivals = 0;
    }
    static inline std::string flag;
    static inline bool flagOnArrival = false;
    static inline int adsOnArrival = -1;
    static inline int arrivals = 0;
    static inline std::function<int()> adsNow;
};

}  // namespace pztest

using pztest_arrivalbox_t = pztest::pztest_arrivalbox;
TEST_REGISTER_CLASS_NAMED("pztest_arrivalbox", pztest_arrivalbox_t);
