// The machine's source of random fractions.
#pragma once

#include <cstdint>
#include <random>

namespace quindo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t value) = 0;
    // A fraction r with 0 <= r < 1, uniformly distributed.
    virtual double nextFraction() = 0;
};

// A seedable Mersenne twister: the same seed gives the same moves.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t value = 0) { seed(value); }
    void seed(std::uint32_t value) override { engine_.seed(value); }
    double nextFraction() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quindo
