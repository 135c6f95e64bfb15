/*
 * Puts the text into a GET request to the translation host, downloads the answer as a small
 * document and joins the translated segments in it.
 */
#include "services/net/Translator.h"

#include <fmt/core.h>

#include "engine/net/WebAddress.h"
#include "framework/prefs/JsonParse.h"
#include "framework/settings/GameSettings.h"
#include "services/net/Downloader.h"

namespace redoubt {
namespace {

/// The answer's first item lists segments, each of which starts with its translated text.
std::string JoinSegments(const Table& answer) {
    // Segments are joined with nothing between them, so "Good day. " and "Come in." become "Good
    // day. Come in." only because the first brings its own space.
    std::string text;
    for (const Table& segment : answer.Items().at(0).Items()) text += segment.Items().at(0).Text();
    return text;
}

}  // namespace

void Translator::Translate(const std::string& text, const std::string& targetLanguage, OnText onResult) {
    // Text and language are escaped, as a raw "&" in them would start a new query parameter.
    const std::string url =
        fmt::format("{}/translate_a/single?client=gtx&sl=auto&tl={}&dt=t&q={}",
                    GameSettings::Instance().translationHost, UrlEncoded(targetLanguage), UrlEncoded(text));
    Downloader::DownloadText(url, [text, onResult](std::optional<std::string> answer) {
        onResult(answer ? JsonParse::FromJson(*answer, JoinSegments) : text);
    });
}

}  // namespace redoubt
