// The shell as main() makes it, on fakes: message boxes and a random source of
// the suite's choosing, a registry and launcher that record, a clock, and a
// yield of the machine's draw that runs what the test asks.
#pragma once

#include "shell/shell.h"
#include "support/fake_registry.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace quindo::test {

template <class Boxes, class Random>
struct TestShell {
    template <class... RandomArgs>
    explicit TestShell(RandomArgs&&... randomArgs) : random(std::forward<RandomArgs>(randomArgs)...)
    {
    }

    Boxes boxes;
    Random random;
    FakeRegistry registry;
    FakeLauncher launcher;
    // Runs each time the machine's random draw yields; by default the draw
    // goes on at once.
    std::function<void()> duringYield;
    // What the clock says when the machine seeds its random source.
    std::uint32_t secondsSinceMidnight = 0;
    Shell shell{ShellServices{{boxes, random,
                               [this] {
                                   if (duringYield)
                                       duringYield();
                               },
                               [this] { return secondsSinceMidnight; }},
                              registry,
                              launcher}};
};

}  // namespace quindo::test
