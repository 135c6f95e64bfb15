#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "framework/actors/Singleton.h"

namespace redoubt {

/// Runs web requests as routines that outlive scenes. While there is no instance, a request is dropped and
/// never calls back.
class Downloader : public SingletonGame<Downloader> {
public:
    using OnProgress = std::function<void(float)>;
    using OnBody = std::function<void(std::optional<std::string>)>;

    /// Start hook.
    static void CreateInstance();

    /// Hands over nothing after an error, and for a body that is empty or a web page.
    static RoutineHandle Download(const std::string& url, OnProgress onProgress, OnBody onResult);
    /// As `Download`, for a document that is parsed within a frame and so must be small: a longer one is
    /// abandoned as soon as it passes the size.
    static RoutineHandle DownloadText(const std::string& url, OnBody onResult);
    /// Calls back with true when the upload failed.
    static RoutineHandle Upload(const std::string& url, const HttpForm& form,
                                std::function<void(bool)> onDone);
    /// Hands over one header of the answer to a GET, whatever its status.
    static RoutineHandle ReadHeader(const std::string& url, std::string name, OnBody onResult);

    HttpLimits limits;

private:
    using OnDone = std::function<void(HttpRequest&)>;

    static RoutineHandle Send(const std::string& url, const std::optional<HttpForm>& form,
                              OnProgress onProgress, OnDone onDone, std::size_t mostBytes = SIZE_MAX);
    static Routine Follow(std::unique_ptr<HttpRequest> request, OnProgress onProgress, OnDone onDone);
};

}  // namespace redoubt
