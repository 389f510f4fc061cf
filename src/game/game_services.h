// What the game windows need from outside them, handed to them by the shell.
#pragma once

#include "machine/random_source.h"
#include "widgets/message_boxes.h"

#include <cstdint>
#include <functional>

namespace quindo {

struct GameServices {
    MessageBoxes& boxes;
    // The machine's random draw.
    RandomSource& random;
    // Runs every pending event of the application and returns.
    std::function<void()> processEvents;
    // Seconds since midnight, the random generator's seed.
    std::function<std::uint32_t()> secondsSinceMidnight;
};

}  // namespace quindo
