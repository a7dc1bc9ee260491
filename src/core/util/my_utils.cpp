/*
 * Reports the platform, the language and the current time. The platform is a fixed string, and
 * both clocks derive from the same UTC reading. The language passes from the device's locale
 * through CodeOf, which picks an upper-case code; that form is logged, and the caller receives it
 * in lower case.
 */
#include "core/util/my_utils.hpp"

#include <map>
#include <string_view>

#include "core/prelude.hpp"
#include "engine/base/strings.hpp"
#include "engine/platform/device.hpp"

namespace game::MyUtils {
namespace {

std::string_view CodeOf(std::string_view locale) {
    static const std::map<std::string_view, std::string_view> kCodes{
        {"af", "AF"}, {"ar", "AR"}, {"eu", "EU"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "CA"}, {"zh", "CN"}, {"cs", "CS"},
        {"da", "DA"}, {"nl", "NL"}, {"en", "EN"}, {"et", "ET"}, {"fo", "FO"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"},
        {"el", "EL"}, {"he", "IW"}, {"hu", "HU"}, {"is", "IS"}, {"id", "IN"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
        {"lv", "LV"}, {"lt", "LT"}, {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"},
        {"ru", "RU"}, {"sh", "SH"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"es", "ES"},
        {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UK"}, {"vi", "VN"}};
    // With a region, Chinese is either Simplified or Traditional, and neither has a code.
    if (locale.starts_with("zh_")) return "EN";
    // Looks up only what precedes the underscore, so "pt_BR" is found as "pt". Without an
    // underscore, find returns npos and substr keeps the whole text. A plain "zh" gets here and
    // yields CN.
    const auto found = kCodes.find(locale.substr(0, locale.find('_')));
    return found == kCodes.end() ? "EN" : found->second;
}

}  // namespace

std::string GetCurrentRuntimePlatform() {
    return "android";
}

std::string GetLanguageCode() {
    const std::string code(CodeOf(State<engine::Device>().language));
    Log::Info("Lang: " + code);
    return engine::ToLower(code);
}

double GetCurrentTimeInSeconds() {
    return Time::UtcNow();
}

double GetCurrentTimeInMilliseconds() {
    return Time::UtcNow() * 1000;
}

}  // namespace game::MyUtils
