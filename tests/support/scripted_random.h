// A random source that gives a fixed sequence of fractions, over and over.
#pragma once

#include "machine/random_source.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace quindo::test {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> fractions = {0.5}) : fractions_(std::move(fractions))
    {
        if (fractions_.empty())
            throw std::invalid_argument("a script needs at least one fraction");
    }

    void seed(std::uint32_t value) override { seeds.push_back(value); }
    double nextFraction() override { return fractions_[draws++ % fractions_.size()]; }

    // The fraction that draws cell n: 8 r = n exactly.
    static double drawing(int cell) { return cell / 8.0; }
    // The fractions that draw these cells, in order.
    template <class Cells>
    static std::vector<double> drawingAll(const Cells& cells)
    {
        std::vector<double> fractions;
        for (int cell : cells)
            fractions.push_back(drawing(cell));
        return fractions;
    }
    static std::vector<double> drawingAll(std::initializer_list<int> cells)
    {
        return drawingAll<std::initializer_list<int>>(cells);
    }

    std::size_t draws = 0;
    std::vector<std::uint32_t> seeds;

private:
    std::vector<double> fractions_;
};

}  // namespace quindo::test
