// The seeds of the random tests. Each run takes new ones unless told which,
// so that every run looks further; each seed names its data row, so that a
// failure says which seed it was and repeats with one command.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quindo::test {

// The seeds the running _data function makes its rows for, from the
// environment variable QUINDO_SEEDS: a comma-separated list of numbers,
// "shipped" (the seeds given here, those the test was written with) and
// "fresh" (one drawn anew from the system's entropy), or "fresh:N" (N of
// them). Unset or empty, it is "fresh". Prints the seeds it chose and the
// command that runs them again. An entry that is none of these stops the
// run with a message saying so.
std::vector<std::uint32_t> seedsToRun(std::initializer_list<std::uint32_t> shipped);

// For a failure's message in the running test: the seed and the one command
// that runs this row with it again.
QString repeatWith(std::uint32_t seed);

}  // namespace quindo::test
