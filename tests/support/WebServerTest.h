#pragma once

#include <httplib.h>

#include <fmt/core.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "services/net/Downloader.h"
#include "support/EngineTest.h"

namespace redoubt {

/// An engine with a downloader, and a real web server on loopback. Add the routes, then `Listen`.
class WebServerTest : public EngineTest {
protected:
    /// Plain HTTP by default; a server that speaks TLS comes with the scheme "https".
    explicit WebServerTest(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                           std::string_view scheme = "http")
        : owned_(std::move(server)), scheme_(scheme) {
        setenv("no_proxy", "*", 1);
        Downloader::CreateInstance();
    }
    ~WebServerTest() override {
        over = true;
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Serve(const std::string& path, const std::string& body, int status = 200) {
        server.Get(path, [body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        });
    }

    void Listen() {
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) Nap();
    }

    static void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

    /// Steps until the condition holds, and fails the test if it never does.
    static void StepUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < 10000 && !condition(); ++step) {
            Engine::Step();
            Nap();
        }
        EXPECT_TRUE(condition());
    }

private:
    std::unique_ptr<httplib::Server> owned_;
    std::string_view scheme_;

protected:
    httplib::Server& server = *owned_;
    const std::string host = fmt::format("{}://127.0.0.1:{}", scheme_, server.bind_to_any_port("127.0.0.1"));
    /// Tells the routes that stall on purpose to let go.
    std::atomic<bool> over = false;

private:
    std::thread thread_;
};

}  // namespace redoubt
