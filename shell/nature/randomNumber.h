#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace nature {

// The whole numbers of a range in a random order. Each pick takes, of the n numbers left, the
// one at the position nearest to r * (n - 1) (halves up), r uniform in [0, 1): the two ends of
// what is left are half as likely as each number between them.
class randomNumber {
public:
    // from..to, each once; empty when from > to.
    static std::vector<int> generateRandom(int from, int to);

    // The uniform source in [0, 1). An empty function restores the default generator.
    using Uniform = std::function<double()>;
    static void setUniformSource(Uniform source);
    // Reseeds the default generator (scripted plays run with a fixed seed).
    static void seed(uint32_t s);
};

}  // namespace nature
