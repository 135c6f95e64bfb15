/*
 * Reads an indented score file into a tree of ScoreLines. The constructor sorts a line's text into
 * words and settings, and ReadFile hangs the line under its parent. Text and Number mark the
 * settings they are asked for, even on a const line, so RequireAllRead makes sense only after a
 * line's readers are done.
 */
#include "ScoreLine.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Text.h"

namespace redoubt {

ScoreLine::ScoreLine(std::string place, std::string_view text)
    : place_(std::move(place)), indent_(text.find_first_not_of(' ')) {
    for (const std::string_view word : Words(text)) {
        // Split at the first equals sign, so a value may hold others. If a setting is repeated,
        // the last value wins.
        const std::size_t equals = word.find('=');
        if (equals == word.npos) {
            words_.emplace_back(word);
        } else {
            settings_[std::string(word.substr(0, equals))].value = word.substr(equals + 1);
        }
    }
    if (words_.empty()) Fail("the line needs a keyword");
}

std::vector<ScoreLine> ScoreLine::ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": the file is missing or can't be read");

    std::vector<ScoreLine> lines;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        const std::string_view content = std::string_view(text).substr(0, text.find("//"));
        // Blank and comment lines are skipped but still counted, which keeps the numbers in errors
        // true to the file.
        if (Trim(content).empty()) continue;
        ScoreLine line(fmt::format("{}:{}", path, number), content);
        // Goes down through the latest line of each level while that one is indented less. With
        // indents 0, 2, 4, 2 the fourth line becomes a sibling of the second.
        std::vector<ScoreLine>* siblings = &lines;
        while (!siblings->empty() && siblings->back().indent_ < line.indent_)
            siblings = &siblings->back().children_;
        siblings->push_back(std::move(line));
    }
    return lines;
}

const std::string& ScoreLine::Name() const {
    if (words_.size() < 2) Fail(fmt::format("\"{}\" needs a name", Keyword()));
    return words_[1];
}

std::optional<std::string> ScoreLine::Text(const std::string& setting) const {
    const auto found = settings_.find(setting);
    if (found == settings_.end()) return std::nullopt;
    // Marked as soon as it is asked for, whether or not the value then proves usable.
    found->second.read = true;
    return found->second.value;
}

float ScoreLine::Number(const std::string& setting, std::optional<float> fallback) const {
    const std::optional<std::string> text = Text(setting);
    // The fallback covers only a missing setting; one that is there but isn't a number still
    // fails.
    if (!text && fallback) return *fallback;
    const std::optional<double> number = ParseNumber(text.value_or(""));
    if (!number) Fail(fmt::format("\"{}\" needs a number", setting));
    return static_cast<float>(*number);
}

void ScoreLine::RequireAllRead() const {
    for (const auto& [name, setting] : settings_) {
        if (!setting.read) Fail(fmt::format("unknown setting \"{}\"", name));
    }
    for (const ScoreLine& child : children_) child.RequireAllRead();
}

void ScoreLine::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", place_, problem));
}

}  // namespace redoubt
