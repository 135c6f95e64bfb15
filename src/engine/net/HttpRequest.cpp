/*
 * Runs one HTTP transfer on libcurl's multi interface, so that it moves only inside `Poll`. The
 * constructor prepares the handles and queues the transfer; each `Poll` lets libcurl do its work,
 * during which `Receive` appends to `body_`. The poll that finds nothing running any more reads
 * the outcome and settles `succeeded_`. A refused address gets no `Transfer`, so such a request is
 * over and failed from the start, and `Progress` and `Header` have to allow for a null
 * `transfer_`.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include "engine/core/Math.h"
#include "engine/net/WebAddress.h"

namespace redoubt {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Makes `Header` read the final answer, not one of the redirects before it.
constexpr int kLastRequest = -1;

std::string Encoded(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // `text` is empty only before the first pair: a = "1 2" and b = "x" give "a=1%202&b=x".
        text += (text.empty() ? "" : "&") + UrlEncoded(name) + "=" + UrlEncoded(value);
    }
    return text;
}

void Restrict(CURL* easy, HttpLimits limits) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // libcurl follows redirects without coming back to `IsWebAddress`, so they need this limit of
    // their own.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToInt<long>(limits.seconds * 1000));
}

void NeverWait(CURL* easy) {
    // Otherwise abandoning a request waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Parsing the bundle of all root certificates takes several frames; from their folder only one is read.
    if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

}  // namespace

struct HttpRequest::Transfer {
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

HttpRequest::HttpRequest(const std::string& address, HttpLimits limits, const std::optional<HttpForm>& form)
    : mostBytes_(limits.bytes), done_(!IsWebAddress(address)) {
    if (done_) return;
    transfer_ = std::make_unique<Transfer>();
    CURL* easy = transfer_->easy;
    Restrict(easy, limits);
    NeverWait(easy);
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, so the request must stay where it was built; it can be neither
    // copied nor moved.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // libcurl copies the text, which is gone after this line. An empty form still makes a POST.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encoded(*form).c_str());
    done_ = curl_multi_add_handle(transfer_->multi, easy) != CURLM_OK;
}

HttpRequest::~HttpRequest() = default;

std::size_t HttpRequest::Receive(const char* bytes, std::size_t, std::size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    // Any result other than `count` makes libcurl abort the transfer, which `Poll` then sees as a
    // failure. A body of exactly `mostBytes_` still passes.
    if (self.body_.size() + count > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, count);
    return count;
}

bool HttpRequest::Poll() {
    if (done_) return true;
    int running = 0;
    if (curl_multi_perform(transfer_->multi, &running) == CURLM_OK && running > 0) return false;

    // Also reached when libcurl itself fails; without a message `outcome` is null and the request
    // has failed.
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfer_->multi, &unread);
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    succeeded_ = outcome && outcome->data.result == CURLE_OK && status / 100 == 2;
    done_ = true;
    return true;
}

float HttpRequest::Progress() const {
    curl_off_t size = 0;
    if (transfer_) curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // An unknown length is reported as -1, and without a transfer `size` stays 0; both give 0.
    return size > 0 ? Clamp01(static_cast<float>(body_.size()) / static_cast<float>(size)) : 0;
}

std::optional<std::string> HttpRequest::Header(const std::string& name) const {
    curl_header* header = nullptr;
    if (transfer_) curl_easy_header(transfer_->easy, name.c_str(), 0, CURLH_HEADER, kLastRequest, &header);
    return header ? std::optional<std::string>(header->value) : std::nullopt;
}

}  // namespace redoubt
