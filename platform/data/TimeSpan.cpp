/*
 * Formats a span as clock text with one leading sign and whole days dropped: -3,723,000 ms gives
 * "-01:02:03".
 */
#include "platform/data/TimeSpan.h"

#include <cstdio>
#include <cstdlib>

namespace rs {

std::string TimeSpan::ToClockText() const {
    char text[48];
    std::snprintf(text, sizeof text, "%s%02d:%02d:%02d", milliseconds_ < 0 ? "-" : "", std::abs(hours()),
                  std::abs(minutes()), std::abs(seconds()));
    return text;
}

}  // namespace rs
