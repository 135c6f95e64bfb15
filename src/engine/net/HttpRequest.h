#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace redoubt {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// A request that passes either limit fails.
struct HttpLimits {
    float seconds = 60;
    std::size_t bytes = 16 << 20;
};

/// One request to a web address, which advances only when polled and never waits. Destroying it abandons it.
class HttpRequest {
public:
    /// A GET, or with a form a POST.
    HttpRequest(const std::string& address, HttpLimits limits, const std::optional<HttpForm>& form = {});
    ~HttpRequest();

    /// Does whatever can be done at once, and tells whether the request is over.
    bool Poll();
    /// From 0 to 1; 0 while the size is unknown.
    float Progress() const;

    /// Whether all of the answer came, with a status of success.
    bool Succeeded() const { return succeeded_; }
    std::string TakeBody() { return std::move(body_); }
    std::optional<std::string> Header(const std::string& name) const;

private:
    struct Transfer;

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* request);

    std::size_t mostBytes_;
    std::string body_;
    bool done_ = false, succeeded_ = false;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace redoubt
