#pragma once

#include <chrono>
#include <string>

namespace engine {

/// What the game asks of the machine it runs on. Use State<Device>(); tests set its fields.
struct Device {
    Device();

    /// The user's locale without its encoding, such as "vi_VN".
    std::string language;
    std::chrono::weekday firstDayOfWeek = std::chrono::Sunday;
    /// How many days of a week must lie in the new year for it to be that year's first.
    int daysInFirstWeek = 1;

    /// Always true in play, since all services are local.
    bool internetReachable = true;

    /// Hands it to the desktop, never through a shell. Without a window it is only logged.
    void OpenUrl(const std::string& url) const;
};

}  // namespace engine
