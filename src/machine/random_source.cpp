#include "random_source.h"

namespace quindo {

double SeededRandom::nextFraction()
{
    // The top 53 bits as a fraction of 2^53: exactly representable, so the
    // result is never rounded up to 1 (as std::generate_canonical may be).
    constexpr double scale = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
    return static_cast<double>(engine_() >> 11) * scale;
}

}  // namespace quindo
