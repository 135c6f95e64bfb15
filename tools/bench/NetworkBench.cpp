// What web requests cost a frame while their servers are slow, silent, endless or not to be trusted. The
// servers run on loopback.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "support/SelfSignedServer.h"

namespace redoubt {
namespace {

using Clock = std::chrono::steady_clock;

/// A server on a thread of its own, which is told to let go of its stalled answers when it ends.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server, std::string_view scheme = "http")
        : server_(std::move(server)) {
        address_ = fmt::format("{}://127.0.0.1:{}", scheme, server_->bind_to_any_port("127.0.0.1"));
        server_->Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            while (!over_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        server_->Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [chunk = std::string(16 * 1024, 'x')](size_t, httplib::DataSink& sink) {
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        over_ = true;
        server_->stop();
        thread_.join();
    }

    std::string Address(std::string_view path) const { return address_ + std::string(path); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::atomic<bool> over_ = false;
    std::thread thread_;
};

/// One frame's polls of that many requests to a server that never answers.
void PollRequestsToASilentServer(benchmark::State& state) {
    const LoopbackServer server(std::make_unique<httplib::Server>());
    std::vector<std::unique_ptr<HttpRequest>> requests;
    for (int i = 0; i < state.range(0); ++i) {
        requests.push_back(std::make_unique<HttpRequest>(server.Address("/silent"), HttpLimits()));
    }
    for (auto _ : state) {
        for (auto& request : requests) benchmark::DoNotOptimize(request->Poll());
    }
}
BENCHMARK(PollRequestsToASilentServer)->Arg(1)->Arg(16)->UseRealTime();

/// One frame's poll of a download that never ends, until it passes its size limit and starts again.
void PollAnEndlessDownload(benchmark::State& state) {
    const LoopbackServer server(std::make_unique<httplib::Server>());
    const auto start = [&] {
        return std::make_unique<HttpRequest>(server.Address("/endless"), HttpLimits());
    };
    auto request = start();
    std::int64_t downloads = 0;
    for (auto _ : state) {
        if (!request->Poll()) continue;
        request = start();
        ++downloads;
    }
    state.counters["limits_reached"] = static_cast<double>(downloads);
    state.SetBytesProcessed(downloads * static_cast<std::int64_t>(HttpLimits().bytes));
}
BENCHMARK(PollAnEndlessDownload)->UseRealTime();

/// A request that fails, polled once a frame to its end: to a page that is missing (0), or over TLS to a
/// server whose certificate is refused (1). The slowest poll after the first request, in milliseconds, is the
/// share of a frame that the connection takes, certificates included.
void PollARefusedRequest(benchmark::State& state) {
    const bool overTls = state.range(0) == 1;
    const LoopbackServer server(overTls ? SelfSignedServer() : std::make_unique<httplib::Server>(),
                                overTls ? "https" : "http");
    double slowest = 0;
    for (bool first = true; auto _ : state) {
        HttpRequest request(server.Address("/missing"), HttpLimits());
        for (bool done = false; !done;) {
            const auto before = Clock::now();
            done = request.Poll();
            const double took = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            if (!first) slowest = std::max(slowest, took);
        }
        first = false;
    }
    state.counters["slowest_poll_ms"] = slowest;
}
BENCHMARK(PollARefusedRequest)->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
}  // namespace redoubt
