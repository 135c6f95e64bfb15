/*
 * Runs the downloader, the translator and network time against a web server on the same machine.
 * The tests register handlers, call Listen and then step the engine until a callback has brought
 * the result. Handlers run beside the test, so what both sides touch is atomic, and those that
 * wait also watch the flag over so that they can end. Failures arrive as an empty optional and not
 * as an exception.
 */
#include "engine/net/WebAddress.h"
#include "engine/platform/Device.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "framework/settings/GameSettings.h"
#include "services/net/TimeOnline.h"
#include "services/net/Translator.h"
#include "support/SelfSignedServer.h"
#include "support/TempFolder.h"
#include "support/WebServerTest.h"

namespace redoubt {
namespace {

using httplib::Request;
using httplib::Response;
using Text = std::optional<std::string>;

class NetworkTest : public WebServerTest {
protected:
    /// Starts a call with a callback, and gives what the callback got.
    template <class Result = Text, class Call>
    static Result Await(Call call) {
        // The callback writes to this local vector, so Await must not return before it has been
        // called. StepUntil keeps the engine running meanwhile, and at(0) throws instead of
        // reading an empty vector.
        std::vector<Result> results;
        call([&results](Result result) { results.push_back(result); });
        StepUntil([&results] { return !results.empty(); });
        return results.at(0);
    }

    static Text Download(const std::string& url, Downloader::OnProgress onProgress = {}) {
        return Await([&](auto done) { Downloader::Download(url, onProgress, done); });
    }

    void Redirect(const std::string& path, const std::string& target) {
        // The target is captured by value because the handler runs long after Redirect has
        // returned.
        server.Get(path, [target](const Request&, Response& response) { response.set_redirect(target); });
    }
};

TEST_F(NetworkTest, ADownloadFollowsRedirectsAndReportsItsProgress) {
    // The length is given because a plain literal would end at its first zero, after 5 of the 16
    // bytes.
    const std::string half("bytes\0with\0zeros", 16);
    std::atomic<bool> sawHalf = false;
    server.Get("/file", [&](const Request&, Response& response) {
        // The second half is held back until the client has reported a progress of 0.5, which is
        // 16 of 32 bytes. Sent at once, both halves could arrive together and that report would
        // never come.
        response.set_content_provider(2 * half.size(), "video/mp4",
                                      [&](size_t offset, size_t, httplib::DataSink& sink) {
                                          while (offset > 0 && !sawHalf && !over) Nap();
                                          return sink.write(half.data(), half.size());
                                      });
    });
    Redirect("/moved", "/file");
    Listen();
    EXPECT_EQ(Download(host + "/moved", [&](float progress) { sawHalf = sawHalf || progress == 0.5f; }),
              half + half);
}

TEST_F(NetworkTest, AWrongAnswerOrAddressYieldsNothing) {
    const TempFolder folder;
    // The file really exists, so a download of it can only fail because the scheme is refused, not
    // because nothing is there.
    folder.Write("secret", "private");
    Serve("/fine", "data");
    Serve("/empty", "");
    Serve("/long", std::string(100'000, 'x'));
    // A login page comes with a good status, so its content has to give it away, even after a
    // leading line break.
    Serve("/portal", "\n<!DOCTYPE html><p>Log in</p>");
    Serve("/broken", "data", 500);
    // This address leads back to itself, so following redirects has to stop at some point.
    Redirect("/round", "/round");
    Redirect("/local", "file://" + folder.Path("secret"));
    server.Get("/cut", [](const Request&, Response& response) {
        // The answer promises 100 bytes, sends 4 and breaks off. What has arrived must not pass
        // for the whole file.
        response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("data", 4);
        });
    });
    Listen();

    EXPECT_EQ(Download(host + "/fine"), "data");
    for (const char* path : {"/empty", "/portal", "/broken", "/missing", "/round", "/local", "/cut"}) {
        EXPECT_EQ(Download(host + path), std::nullopt) << path;
    }
    // The same server answer may be fine as a file, but DownloadText sets a tighter limit on size.
    EXPECT_EQ(Await([&](auto done) { Downloader::DownloadText(host + "/long", done); }), std::nullopt);
    const std::string withoutScheme = host.substr(host.find("127")) + "/fine";
    for (const std::string& address : {"file://" + folder.Path("secret"), withoutScheme, std::string()}) {
        EXPECT_EQ(Download(address), std::nullopt) << address;
        EXPECT_FALSE(OpenInBrowser(address)) << address;
    }
}

TEST_F(NetworkTest, ASilentOrEndlessServerRunsIntoALimitAndHoldsUpNothing) {
    // The counter is shared with the handler, which may still be using it when the test body has
    // ended.
    const auto waiting = std::make_shared<std::atomic<int>>();
    server.Get("/silent", [this, waiting](const Request&, Response&) {
        for (++*waiting; !over;) Nap();
    });
    server.Get("/endless", [](const Request&, Response& response) {
        // A chunked answer announces no length, so only counting the bytes as they arrive can stop
        // it.
        response.set_chunked_content_provider(
            "text/plain", [chunk = std::string(4096, 'x')](size_t, httplib::DataSink& sink) {
                return sink.write(chunk.data(), chunk.size());
            });
    });
    // More than a text may hold, and then nothing for as long as the test runs.
    server.Get("/stalled", [this](const Request&, Response& response) {
        response.set_content_provider(200'000, "text/plain",
                                      [this](size_t offset, size_t, httplib::DataSink& sink) {
                                          while (offset > 0 && !over) Nap();
                                          return sink.write(std::string(100'000, '[').data(), 100'000);
                                      });
    });
    Listen();

    EXPECT_EQ(Await([&](auto done) { Downloader::DownloadText(host + "/stalled", done); }), std::nullopt);
    // With 600 seconds allowed, it is the limit on bytes that has to end the endless answer.
    Downloader::instance()->limits = {.seconds = 600, .bytes = 100'000};
    EXPECT_EQ(Download(host + "/endless"), std::nullopt);
    // This one is still under way when the game quits.
    Downloader::Download(host + "/silent", {}, [](Text) { ADD_FAILURE(); });
    // Waiting for the server to see the request makes sure that the call is really under way
    // before the limits change.
    StepUntil([&] { return *waiting == 1; });

    // The new limit is for the next call. The earlier one keeps running under the limits it began
    // with; if it timed out here, its callback would fail the test.
    Downloader::instance()->limits.seconds = 0.1f;
    EXPECT_EQ(Download(host + "/silent"), std::nullopt);

    Scenes::Quit();
    Engine::Step();
    // After quitting, a new download does not start and its callback is not called.
    EXPECT_FALSE(Downloader::Download("", {}, [](Text) { ADD_FAILURE(); }).IsRunning());
}

class UntrustedServerTest : public WebServerTest {
protected:
    // The server signs its own certificate, which no authority known to the client has confirmed.
    UntrustedServerTest() : WebServerTest(SelfSignedServer(), "https") {}
};

TEST_F(UntrustedServerTest, ACertificateThatNobodyVouchesForIsRefused) {
    std::atomic<int> asked = 0;
    server.Get("/feed", [&asked](const Request&, Response& response) {
        ++asked;
        response.set_content("data", "text/plain");
    });
    Listen();
    // Without a working server the download would fail as well, and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(server.is_valid());

    std::vector<Text> results;
    Downloader::Download(host + "/feed", {}, [&results](Text text) { results.push_back(text); });
    StepUntil([&results] { return !results.empty(); });
    EXPECT_EQ(results.at(0), std::nullopt);
    // An empty result is not enough: the request itself must not have left, since it could carry
    // data.
    EXPECT_EQ(asked, 0) << "the request went out over a connection that was not checked";
}

TEST_F(NetworkTest, AnUploadPostsItsFormAndTellsOfFailure) {
    server.Post("/form", [](const Request& request, Response& response) {
        // The space and the ampersand have to be escaped on the way. Sent raw, "1&2" would be
        // split and arrive as "1".
        response.status = request.get_param_value("a b") == "1&2" && request.has_param("c") ? 200 : 400;
    });
    Listen();
    // The callback gets true for a failure, so the accepted form gives false and the empty one,
    // answered with 400, gives true.
    EXPECT_FALSE(Await<bool>([&](auto done) {
        Downloader::Upload(host + "/form", {{"a b", "1&2"}, {"c", "3"}}, done);
    }));
    EXPECT_TRUE(Await<bool>([&](auto done) { Downloader::Upload(host + "/form", {}, done); }));
}

TEST_F(NetworkTest, ATranslationIsAskedForSafelyAndJoined) {
    // The text holds characters with a meaning in addresses, and letters outside ASCII. It has to
    // reach the server unchanged.
    const std::string awkward = "tháp & wave=2 #1 +50%";
    server.Get("/translate_a/single", [&](const Request& request, Response& response) {
        const bool asExpected =
            request.get_param_value("q") == awkward && request.get_param_value("tl") == "vi-VN";
        response.set_content(
            asExpected ? R"([[["One. ","x"],["Two.","y",null]],null,"en"])" : R"({"error":1})", "text/plain");
    });
    Listen();
    const auto translate = [](const std::string& text) {
        return Await([&](auto done) { Translator::Translate(text, "vi-VN", done); });
    };

    // Without a host the translator hands back the original text instead of nothing.
    EXPECT_EQ(translate(awkward), awkward) << "no host is set by default";
    GameSettings::Instance().translationHost = host;
    // The answer comes in sentences, and the first entry of each is joined to the next. Other
    // texts get an object instead of an array, which counts as a failure.
    EXPECT_EQ(translate(awkward), "One. Two.");
    EXPECT_EQ(translate("other"), std::nullopt);
}

TEST_F(NetworkTest, ALabelTakesItsTranslationUnlessItHasGone) {
    Serve("/translate_a/single", R"([[["Hola"]]])");
    Listen();
    GameSettings::Instance().translationHost = host;
    const char* layout = R"(<label text="Hello"><TextAutoTranslate/></label>)";
    Node& gone = Build(layout);
    // One step lets the component start before its label is destroyed, so the answer comes when
    // there is no label left to take it.
    Engine::Step();
    gone.Destroy();

    Label& label = Build(layout).As<Label>();
    StepUntil([&label] { return label.Text() == "Hola"; });
}

TEST_F(NetworkTest, NetworkTimeComesFromTheDateHeaderWithoutBeingWaitedFor) {
    server.Get("/", [](const Request&, Response& response) {
        response.set_header("Date", "Tue, 02 Mar 2027 10:20:30 GMT");
    });
    Listen();
    // The device's own clock is years off and two hours ahead of UTC, so the results show which
    // source was used.
    Clock::Simulate(DateTime(2020, 1, 1, 12, 0, 30), TimeSpan::FromHours(2));
    Device::Simulate({.culture = {}, .isReachable = true});
    GameSettings::Instance().timeHost = host;

    TimeOnline::Init();
    // Init returns before the answer is there, so the value has to be polled until it is set.
    StepUntil([] { return TimeOnline::UTCValue().IsSet(); });
    RunFor(60.5);
    // The header's 10:20:30 plus 60.5 seconds is 10:21:30 in UTC, and two hours more in local
    // time.
    EXPECT_EQ(TimeOnline::Value().Format("%F %T"), "2027-03-02 12:21:30");

    GameSettings::Instance().timeHost = host + "/no-date";
    // No date can be had from this address, so the callback gets the time of the device.
    EXPECT_EQ(Await<DateTime>(TimeOnline::GetValueUTC), Clock::Now());
    Device::Simulate({});
    TimeOnline::Init();
    EXPECT_EQ(TimeOnline::UTCValue().Format("%F %R"), "2020-01-01 10:00");
}

}  // namespace
}  // namespace redoubt
