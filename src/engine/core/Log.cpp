/*
 * Writes each message as one line to standard error, after a prefix for its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace redoubt {
namespace {

void Write(const char* prefix, std::string_view message) {
    // The length is passed because a view needn't end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Info(std::string_view message) {
    Write("", message);
}

void Log::Warning(std::string_view message) {
    Write("warning: ", message);
}

void Log::Error(std::string_view message) {
    Write("error: ", message);
}

}  // namespace redoubt
