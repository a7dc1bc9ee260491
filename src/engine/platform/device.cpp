/*
 * Reads the language and the week rules from the environment once, in the constructor, and hands
 * links to the desktop. If the locale can't be loaded, the week keeps its defaults.
 */
#include "engine/platform/device.hpp"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>

#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine {

Device::Device() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty wins.
        if (language.empty() && value) language = value;
    }
    language = language.substr(0, language.find_first_of(".@"));

    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale) return;
    // The locale numbers its weekdays from 1, starting at a date that it gives as an integer in place of a string.
    constexpr std::uint32_t kAMonday = 19971201;
    const auto origin = reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale));
    // With a Sunday origin, first weekday 2 gives Sunday plus one day, Monday; with a Monday
    // origin, 1 gives Monday as well.
    firstDayOfWeek = (static_cast<std::uint32_t>(origin) == kAMonday ? std::chrono::Monday : std::chrono::Sunday) +
                     std::chrono::days(*nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale) - 1);
    daysInFirstWeek = static_cast<unsigned char>(*nl_langinfo_l(_NL_TIME_WEEK_1STWEEK, locale));
    freelocale(locale);
}

void Device::OpenUrl(const std::string& url) const {
    Log::Info("Opening " + url);
    if (State<Config>().window && SDL_OpenURL(url.c_str()) != 0) Log::Warning(SDL_GetError());
}

}  // namespace engine
