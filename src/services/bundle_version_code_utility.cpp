/*
 * Reads the build's version code from a text asset and keeps it in the engine's state, so that
 * later calls need not read it again.
 */
#include "services/bundle_version_code_utility.hpp"

#include <charconv>

#include "core/prelude.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/strings.hpp"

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
    // The number must fill the whole trimmed text: 120 is accepted, while 120b stops early, and an
    // empty text or one too large for an int sets the error. These all end in 0.
    if (error == std::errc() && end == text.data() + text.size()) return code;
    Log::Error("sai định dạng code lưu trong file: " + fileCodePath);
    return 0;
}

}  // namespace

int BundleVersionCodeUtility::GetValue() {
    struct Code {
        int value = ReadVersionCode();
    };
    return State<Code>().value;
}

}  // namespace game
