#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "shell/nature/randomNumber.h"

using nature::randomNumber;

namespace {

// Feeds a fixed list of uniform numbers, then 0.
struct FixedSource {
    explicit FixedSource(std::vector<double> v) {
        auto values = std::make_shared<std::vector<double>>(std::move(v));
        auto i = std::make_shared<size_t>(0);
        randomNumber::setUniformSource([values, i] { return *i < values->size() ? (*values)[(*i)++] : 0.0; });
    }
    ~FixedSource() { randomNumber::setUniformSource(nullptr); }
};

// Every order of from..to with its exact probability: the uniform draws run over a grid of
// `m` equal cells per pick (the cell's midpoint), so each order's share of the grid is exact.
std::map<std::vector<int>, double> orderShares(int from, int to, int m) {
    int picks = to - from + 1;
    std::map<std::vector<int>, double> shares;
    std::vector<int> cell(size_t(picks), 0);
    long total = 1;
    for (int i = 0; i < picks; ++i) total *= m;
    for (long c = 0; c < total; ++c) {
        long rest = c;
        std::vector<double> draws;
        for (int i = 0; i < picks; ++i) {
            draws.push_back((double(rest % m) + 0.5) / m);
            rest /= m;
        }
        FixedSource src(draws);
        shares[randomNumber::generateRandom(from, to)] += 1.0 / double(total);
    }
    return shares;
}

}  // namespace

TEST(GenerateRandom, ExactOrderProbabilities) {
    // 1..3: first pick 1/4, 1/2, 1/4; the second takes either of the two left with 1/2.
    auto three = orderShares(1, 3, 8);
    std::map<std::vector<int>, double> expected3 = {
        {{1, 2, 3}, 0.125}, {{1, 3, 2}, 0.125}, {{2, 1, 3}, 0.25},
        {{2, 3, 1}, 0.25},  {{3, 1, 2}, 0.125}, {{3, 2, 1}, 0.125}};
    EXPECT_EQ(three, expected3);

    auto two = orderShares(1, 2, 8);
    std::map<std::vector<int>, double> expected2 = {{{1, 2}, 0.5}, {{2, 1}, 0.5}};
    EXPECT_EQ(two, expected2);

    // 1..5 first pick: the two ends 1/8 each, the inner three 1/4 each.
    std::map<int, double> first;
    for (auto& [order, p] : orderShares(1, 5, 8)) first[order[0]] += p;
    std::map<int, double> expected5 = {{1, 0.125}, {2, 0.25}, {3, 0.25}, {4, 0.25}, {5, 0.125}};
    EXPECT_EQ(first, expected5);
}

TEST(GenerateRandom, PositionIsRoundedHalfUp) {
    struct Case {
        double r;
        std::vector<int> order;  // of 1..3, the second draw being 0
    };
    const Case cases[] = {
        {0.0, {1, 2, 3}},
        {0.2499999999999999, {1, 2, 3}},  // 0.4999...: nearest is 0
        {0.25, {2, 1, 3}},                // exactly a half: up
        {0.7499999999999999, {2, 1, 3}},
        {0.75, {3, 1, 2}},
        {0.9999999999999999, {3, 1, 2}},
    };
    for (const auto& c : cases) {
        FixedSource src({c.r, 0.0, 0.0});
        EXPECT_EQ(randomNumber::generateRandom(1, 3), c.order) << "r = " << c.r;
    }
    // 0.49999999999999994 is below a half: floor(v + 0.5) would wrongly give 1.
    FixedSource src({0.49999999999999994, 0.0});
    EXPECT_EQ(randomNumber::generateRandom(1, 2), (std::vector<int>{1, 2}));
}

TEST(GenerateRandom, RangesAndPermutations) {
    EXPECT_EQ(randomNumber::generateRandom(7, 7), std::vector<int>{7});
    EXPECT_TRUE(randomNumber::generateRandom(5, 4).empty());
    EXPECT_EQ(randomNumber::generateRandom(-2, 1).size(), 4u);

    // The callers' ranges, with the default source: each number exactly once.
    randomNumber::seed(12345);
    for (auto [from, to] : {std::pair{1, 16}, {1, 9}, {2, 7}, {1, 12}}) {
        for (int run = 0; run < 50; ++run) {
            auto v = randomNumber::generateRandom(from, to);
            std::sort(v.begin(), v.end());
            std::vector<int> all(size_t(to - from + 1));
            std::iota(all.begin(), all.end(), from);
            ASSERT_EQ(v, all);
        }
    }
    // The same seed gives the same order (scripted plays rely on it).
    randomNumber::seed(99);
    auto a = randomNumber::generateRandom(1, 16);
    randomNumber::seed(99);
    EXPECT_EQ(randomNumber::generateRandom(1, 16), a);
}
