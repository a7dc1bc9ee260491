/*
 * Builds the links that open the app market or the SMS app, percent-encoding the values put into
 * them so that these can't break the link's structure.
 */
#include "services/social/outbound_links.hpp"

#include "core/prelude.hpp"
#include "engine/platform/device.hpp"

namespace game {

std::string EscapeUriData(const std::string& text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        // "a b&c" becomes "a%20b%26c". Encoding goes byte by byte, so a UTF-8 "é" gives "%C3%A9";
        // the cast matters because char may be signed, and such bytes would then be negative.
        escaped += kPlain.find(byte) != kPlain.npos ? std::string(1, byte)
                                                    : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void OpenAppCrossPlatform::OpenAppMarket(const std::string& packageID) {
    const std::string url = "market://details?id=" + EscapeUriData(packageID);
    Log::Info("Url: " + url);
    State<engine::Device>().OpenUrl(url);
}

void OpenAppCrossPlatform::OpenSMS(const std::string& mobile_num, const std::string& message) {
    State<engine::Device>().OpenUrl("sms:" + EscapeUriData(mobile_num) + "?body=" + EscapeUriData(message));
}

}  // namespace game
