/*
 * Parses text with simple tags into measured pieces, and groups these into lines for a given
 * width. `Reader` goes through the text once and gives each word or picture the style in force at
 * that point. `Break` works only from the stored widths and sizes, so that the same pieces can be
 * broken again for other widths without reading the text anew.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Table.h"
#include "engine/core/TableReaders.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

using Piece = RichText::Piece;

constexpr std::string_view kSpriteTable = "data/text_sprites.json";

TextMap<std::string> ReadSpriteNames(const Table& table) {
    TextMap<std::string> pictures;
    for (const auto& [name, picture] : table.Members()) pictures.emplace(name, picture.PictureName());
    return pictures;
}

REGISTER_TABLE(kSpriteTable, ReadSpriteNames);

// A name that the table doesn't list is taken as the picture's own name.
Picture SpriteNamed(std::string_view name) {
    const auto& pictures = TableReaders::Records(kSpriteTable, ReadSpriteNames);
    const auto known = pictures.find(name);
    return Picture::Named(known != pictures.end() ? known->second : name);
}

// `next_` is the pattern for the coming piece: tags change its style, spaces and line breaks
// gather in it, and `Add` copies it out.
class Reader {
public:
    Reader(const Font& font, std::vector<Piece>& pieces) : base_(font), pieces_(pieces) { next_.font = font; }

    void Read(std::string_view text, bool readMarkup) {
        while (!text.empty()) {
            const auto tagEnd = readMarkup && text.front() == '<' ? text.find('>') : text.npos;
            if (tagEnd != text.npos && ReadTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else {
                // An unknown tag, or a `<` that is never closed, is shown as ordinary text.
                text.remove_prefix(ReadPlain(text));
            }
        }
    }

private:
    std::size_t ReadPlain(std::string_view text) {
        if (text.front() == ' ') {
            next_.spaceBefore += next_.font.Width(" ");
            return 1;
        }
        if (text.front() == '\n') {
            // A second line break in a row adds an empty piece to hold the blank line: "a\n\nb"
            // gives three lines. A single break at the end of the text adds none.
            if (next_.startsLine) Add({}, {}, 0);
            next_.startsLine = true;
            return 1;
        }
        // The search starts at the second character, so a `<` read as text is consumed and the
        // reading moves on.
        const std::string_view word = text.substr(0, text.find_first_of(" \n<", 1));
        Add(word, {}, next_.font.Width(word));
        return word.size();
    }

    // Tags don't nest: a closing one returns to the base style, not to the one before. In
    // `<size=20><size=30>x</size>y`, the y has the base size.
    bool ReadTag(std::string_view tag) {
        const auto equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string value = equals == tag.npos ? "" : ReplaceAll(tag.substr(equals + 1), "\"", "");

        if (name == "sprite" || name == "sprite name") {
            Add({}, SpriteNamed(value), next_.font.size * RichText::kPictureScale);
        } else if (name == "color" || name == "/color") {
            next_.color = value.empty() ? std::nullopt : Color::Parse(value);
        } else if (name == "size" || name == "/size") {
            next_.font.size = static_cast<float>(ParseNumber(value).value_or(base_.size));
        } else if (name == "b" || name == "/b") {
            next_.font.weight = name == "b" ? FontWeight::heavy : base_.weight;
        } else {
            return false;
        }
        return true;
    }

    void Add(std::string_view text, Picture picture, float width) {
        Piece& piece = pieces_.emplace_back(next_);
        piece.text = text;
        piece.picture = picture;
        piece.width = width;
        // Space and line start belong to one piece only; colour, size and weight carry on to the
        // next.
        next_.spaceBefore = 0;
        next_.startsLine = false;
    }

    Font base_;
    std::vector<Piece>& pieces_;
    Piece next_;
};

}  // namespace

RichText::RichText(std::string_view text, const Font& font, bool readMarkup) {
    Reader(font, pieces_).Read(text, readMarkup);
}

// Fills lines greedily, one word at a time. A word is a run of pieces with no space or line start
// between them, so `<b>He</b>llo` stays together. A word wider than the line is not split but gets
// a line to itself.
std::vector<RichText::Line> RichText::Break(float width) const {
    std::vector<Line> lines;
    for (std::size_t first = 0; first < pieces_.size();) {
        Line word{first, first, 0, 0};
        do {
            word.width += pieces_[word.end].width;
            word.size = std::max(word.size, pieces_[word.end].font.size);
        } while (++word.end < pieces_.size() && pieces_[word.end].spaceBefore == 0 &&
                 !pieces_[word.end].startsLine);

        // For a width of 100, words of 60 and 50 with a space of 8 join to 118, so the second
        // starts a new line of width 50, without the space.
        const float joined = lines.empty() ? 0 : lines.back().width + pieces_[first].spaceBefore + word.width;
        if (lines.empty() || pieces_[first].startsLine || joined > width) {
            lines.push_back(word);
        } else {
            lines.back() = {lines.back().first, word.end, joined, std::max(lines.back().size, word.size)};
        }
        first = word.end;
    }
    return lines;
}

}  // namespace redoubt
