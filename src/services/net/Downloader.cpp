/*
 * Runs web requests as routines on the one Downloader. The public calls differ in the form they
 * send, the size they allow and what they make of the finished request. Each goes through Send,
 * which sets the limits and starts Follow; that polls once a frame and then calls onDone.
 */
#include "services/net/Downloader.h"

#include <algorithm>

namespace redoubt {
namespace {

/// Error pages and the log-in pages of public networks often come with a status of success.
constexpr std::string_view kWebPageMark = "<!DOCTYPE";
constexpr std::size_t kLongestText = 64 * 1024;

// A failed request, an empty body and a body with the mark anywhere in it all come out as nothing.
std::optional<std::string> UsableBody(HttpRequest& request) {
    std::string body = request.TakeBody();
    if (!request.Succeeded() || body.empty() || body.find(kWebPageMark) != body.npos) return std::nullopt;
    return body;
}

}  // namespace

void Downloader::CreateInstance() {
    CreatePersistent<Downloader>("Downloader");
}

RoutineHandle Downloader::Download(const std::string& url, OnProgress onProgress, OnBody onResult) {
    return Send(url, {}, std::move(onProgress),
                [onResult](HttpRequest& request) { onResult(UsableBody(request)); });
}

RoutineHandle Downloader::DownloadText(const std::string& url, OnBody onResult) {
    return Send(
        url, {}, {}, [onResult](HttpRequest& request) { onResult(UsableBody(request)); }, kLongestText);
}

RoutineHandle Downloader::Upload(const std::string& url, const HttpForm& form,
                                 std::function<void(bool)> onDone) {
    return Send(url, form, {}, [onDone](HttpRequest& request) { onDone(!request.Succeeded()); });
}

RoutineHandle Downloader::ReadHeader(const std::string& url, std::string name, OnBody onResult) {
    return Send(url, {}, {}, [name, onResult](HttpRequest& request) { onResult(request.Header(name)); });
}

RoutineHandle Downloader::Send(const std::string& url, const std::optional<HttpForm>& form,
                               OnProgress onProgress, OnDone onDone, std::size_t mostBytes) {
    if (!instance()) return {};
    HttpLimits limits = instance()->limits;
    // The smaller limit wins. DownloadText passes 65536 bytes, while the default of SIZE_MAX
    // leaves the instance's own limit in force.
    limits.bytes = std::min(limits.bytes, mostBytes);
    auto request = std::make_unique<HttpRequest>(url, limits, form);
    return instance()->Run(Follow(std::move(request), std::move(onProgress), std::move(onDone)));
}

// The parameters are taken by value because they must live across frames, long after the caller
// has returned.
Routine Downloader::Follow(std::unique_ptr<HttpRequest> request, OnProgress onProgress, OnDone onDone) {
    // Progress is reported only while the request is unfinished, so one that is done at the first
    // poll reports none.
    while (!request->Poll()) {
        if (onProgress) onProgress(request->Progress());
        co_await NextFrame();
    }
    onDone(*request);
}

}  // namespace redoubt
