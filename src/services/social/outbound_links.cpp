#include "services/social/outbound_links.hpp"

#include <charconv>

#include "core/prelude.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/strings.hpp"
#include "engine/platform/device.hpp"

namespace game {
namespace {

int ReadVersionCode() {
    const std::string fileCodePath = "bundle_version_code_utility";
    if (!engine::Assets::Exists(fileCodePath + ".txt")) {
        Log::Error("Không tìm thấy file trong resource: " + fileCodePath);
        return -1;
    }
    const std::string text(engine::Trim(engine::Assets::Read(fileCodePath + ".txt")));
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error == std::errc() && end == text.data() + text.size()) return code;
    Log::Error("sai định dạng code lưu trong file: " + fileCodePath);
    return 0;
}

}  // namespace

std::string EscapeUriData(const std::string& text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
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

int BundleVersionCodeUtility::GetValue() {
    struct Code {
        int value = ReadVersionCode();
    };
    return State<Code>().value;
}

}  // namespace game
