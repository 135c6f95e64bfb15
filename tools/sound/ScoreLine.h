#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// One line of a score: its words, its `name=value` settings, and the lines indented under it.
class ScoreLine {
public:
    /// The lines of a file that are not indented.
    static std::vector<ScoreLine> ReadFile(const std::string& path);

    const std::string& Keyword() const { return words_.front(); }
    /// The word after the keyword.
    const std::string& Name() const;
    std::span<const std::string> WordsFrom(std::size_t first) const {
        return std::span(words_).subspan(first);
    }
    const std::vector<ScoreLine>& Children() const { return children_; }

    std::optional<std::string> Text(const std::string& setting) const;
    float Number(const std::string& setting, std::optional<float> fallback = std::nullopt) const;
    /// Fails if this line, or one under it, has a setting that nothing asked for: most likely a typo.
    void RequireAllRead() const;

    /// Throws an error that names the file and the line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Setting {
        std::string value;
        mutable bool read = false;
    };

    ScoreLine(std::string place, std::string_view text);

    std::string place_;
    std::size_t indent_;
    std::vector<std::string> words_;
    std::map<std::string, Setting> settings_;
    std::vector<ScoreLine> children_;
};

/// What `name` stands for among the things of one kind that a score has defined.
template <class Thing>
const Thing& Defined(const std::map<std::string, Thing>& things, const std::string& name,
                     const ScoreLine& line) {
    const auto found = things.find(name);
    if (found == things.end()) line.Fail("\"" + name + "\" is not defined");
    return found->second;
}

}  // namespace redoubt
