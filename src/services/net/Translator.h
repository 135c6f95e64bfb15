#pragma once

#include <functional>
#include <optional>
#include <string>

namespace redoubt {

/// Machine translation through the translation host.
class Translator {
public:
    using OnText = std::function<void(std::optional<std::string>)>;

    /// Hands back the text unchanged when the download fails, and nothing when the answer makes no sense.
    static void Translate(const std::string& text, const std::string& targetLanguage, OnText onResult);
};

}  // namespace redoubt
