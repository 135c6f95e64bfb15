/*
 * Tells web addresses from other text, percent-encodes values, and opens pages in the browser once
 * their address has passed the same check.
 */
#include "engine/net/WebAddress.h"

#include <SDL.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace redoubt {

bool IsWebAddress(std::string_view text) {
    const auto startsWith = [text](std::string_view scheme) {
        return text.size() > scheme.size() && curl_strnequal(text.data(), scheme.data(), scheme.size());
    };
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' '; };
    return (startsWith("http://") || startsWith("https://")) && std::ranges::none_of(text, isBlankOrControl);
}

std::string UrlEncoded(std::string_view text) {
    // Given a length of 0, libcurl would measure the text itself, and an empty view may hold a
    // null pointer.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

bool OpenInBrowser(const std::string& address) {
    return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace redoubt
