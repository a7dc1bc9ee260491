/*
 * Downloads an image through libcurl on a thread of its own, collects the answer in a string
 * shared with the waiting coroutine, and there rethrows the failure or makes the sprite.
 */
#include "services/social/download_sprite.hpp"

#include <curl/curl.h>

#include "engine/async/job.hpp"
#include "engine/draw/bitmap_sprite.hpp"

namespace game {
namespace {

/// A profile picture is small: a larger answer is no picture, and must not fill the memory.
constexpr std::size_t kMaxBytes = 8 << 20;

// libcurl may deliver one answer in many pieces, so the limit applies to the sum: with 8,388,000
// bytes held, 1,000 more would exceed 8,388,608 and are refused.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + count > kMaxBytes) return 0;  // Which ends the transfer with an error.
    text.append(bytes, count);
    return count;
}

std::string Download(const std::string& url) {
    constexpr long kTimeOutSeconds = 10;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // FAILONERROR turns an HTTP status of 400 or above into an error, so that no error page is
    // taken for a picture. NOSIGNAL keeps libcurl from using signals, which don't suit a threaded
    // program.
    for (const CURLoption flag : {CURLOPT_FOLLOWLOCATION, CURLOPT_FAILONERROR, CURLOPT_NOSIGNAL})
        curl_easy_setopt(curl.get(), flag, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeOutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode code = curl_easy_perform(curl.get())) throw std::runtime_error(curl_easy_strerror(code));
    return body;
}

}  // namespace

Task<engine::Sprite> DownloadSprite(std::string url) {
    const auto body = std::make_shared<std::string>();
    const engine::Job job([body, url] { *body = Download(url); });
    co_await job.StartOnOwnThread();
    if (job.Exception()) std::rethrow_exception(job.Exception());
    co_return engine::SpriteFromBitmap(*body);
}

}  // namespace game
