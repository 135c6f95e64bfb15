/*
 * Reads JSON text into a document that tables share, each table pointing at one value in it and
 * knowing the path there. Parsing refuses repeated keys and deep nesting; the typed getters check
 * a value before they return it. Looking a member up marks it as read, so that once a loader has
 * taken all it knows, `RequireAllRead` can name whatever is left. Broken rules end in `Fail`,
 * which throws an `AssetError` with file and path.
 */
#include "engine/core/Table.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Assets.h"
#include "engine/core/Failures.h"

namespace redoubt {
namespace {

using Json = nlohmann::ordered_json;

/// Values are copied by recursion, so a download nested without end would overflow the stack.
constexpr int kDeepestNesting = 64;

/// Follows the parse from object to list, so that a key written twice in one object, which the JSON library
/// would take silently with the last one winning, is named with where it stands.
class KeyWatch {
public:
    explicit KeyWatch(std::string_view file) : file_(file) {}

    // Keeps one `Open` for each object or list the parse is inside. In {"a": [1, {"b": 1, "b":
    // 2}]} the second "b" is reported as /a/1/b: "a" from the outer object, 1 from the list's
    // count, "b" from the inner object.
    void Watch(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        // Must come before the push below: a nested list or object is an item of the one around
        // it, not of itself.
        if (event == Event::object_start || event == Event::array_start || event == Event::value) CountItem();
        if (event == Event::object_start || event == Event::array_start)
            open_.push_back(Open{event == Event::object_start, {}, "", 0});
        if (event == Event::object_end || event == Event::array_end) open_.pop_back();
        if (event != Event::key) return;
        Open& object = open_.back();
        object.place = parsed.get<std::string>();
        if (!object.keys.insert(object.place).second)
            throw AssetError(file_, fmt::format("{} is written twice", Path()));
    }

private:
    struct Open {
        bool isObject;
        std::unordered_set<std::string> keys;
        /// The key last read, or the number of the item in a list.
        std::string place;
        int items = 0;
    };

    void CountItem() {
        // Only lists count; in an object the key event has already set the place.
        if (!open_.empty() && !open_.back().isObject)
            open_.back().place = std::to_string(open_.back().items++);
    }

    std::string Path() const {
        std::string path;
        for (const Open& open : open_) path += "/" + open.place;
        return path;
    }

    std::string_view file_;
    std::vector<Open> open_;
};

const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

}  // namespace

// Stays unchanged after the parse, so the address of a value can serve both as a table's pointer
// and as its mark in `read`.
struct Table::Document {
    std::string file;
    Json root;
    /// The members that have been looked up.
    mutable std::unordered_set<const Json*> read;
};

Table::Table(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

Table Table::Load(std::string_view asset) {
    return Parse(Assets::Read(asset), asset);
}

Table Table::Parse(std::string_view text, std::string_view fileName) {
    auto document = std::make_shared<Document>();
    document->file = fileName;
    KeyWatch keys(fileName);
    const auto watch = [fileName, &keys](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kDeepestNesting) throw AssetError(fileName, "it is nested too deeply");
        keys.Watch(event, parsed);
        return true;
    };
    // An `AssetError` thrown by the watch is no `Json::exception`, so it passes through with its
    // own message.
    try {
        document->root = Json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw AssetError(fileName, error.what());
    }
    // The table shares ownership of the document, which keeps the pointer to its root valid.
    return {document, &document->root, ""};
}

const std::string& Table::File() const {
    return document_->file;
}

// False as well for a value that is no object. Asking doesn't mark the member as read.
bool Table::Has(std::string_view key) const {
    return AsJson(value_).contains(key);
}

Table Table::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("has no \"{}\"", key));
    const Json& member = AsJson(value_).at(key);
    // Marks this member alone; what lies inside it must be looked up in its turn.
    document_->read.insert(&member);
    return {document_, &member, fmt::format("{}/{}", path_, key)};
}

std::vector<Table> Table::Items() const {
    Require(IsList(), "must be a list");
    std::vector<Table> items;
    for (const Json& item : AsJson(value_)) {
        // The size before the push is the item's index, so the first item of /waves is /waves/0.
        // Items aren't marked, as `RequireAllRead` looks into lists without asking.
        items.push_back({document_, &item, fmt::format("{}/{}", path_, items.size())});
    }
    return items;
}

std::vector<std::pair<std::string, Table>> Table::Members() const {
    Require(AsJson(value_).is_object(), "must be an object");
    std::vector<std::pair<std::string, Table>> members;
    // Going through `operator[]` marks all the members as read, so a loader that lists them
    // accepts any key here.
    for (const auto& member : AsJson(value_).items())
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Table::IsNumber() const {
    return AsJson(value_).is_number();
}

bool Table::IsList() const {
    return AsJson(value_).is_array();
}

bool Table::Bool() const {
    Require(AsJson(value_).is_boolean(), "must be true or false");
    return AsJson(value_).get<bool>();
}

int Table::Int() const {
    const double number = Double();
    // 3.0 passes as 3. 2.5 is cut to 2 and fails the comparison, and so does 1e10, which `ToInt`
    // holds at the largest int.
    Require(ToInt(number) == number, "must be a whole number");
    return ToInt(number);
}

float Table::Float() const {
    return static_cast<float>(Double());
}

double Table::Double() const {
    Require(IsNumber(), "must be a number");
    return AsJson(value_).get<double>();
}

std::string Table::Text() const {
    Require(AsJson(value_).is_string(), "must be a text");
    return AsJson(value_).get<std::string>();
}

Vec2 Table::Vector2() const {
    const std::vector<float> v = Floats();
    Require(v.size() == 2, "must hold two numbers");
    return {v[0], v[1]};
}

Vec3 Table::Vector3() const {
    const std::vector<float> v = Floats();
    Require(v.size() == 3, "must hold three numbers");
    return {v[0], v[1], v[2]};
}

std::vector<float> Table::Floats() const {
    return Map([](const Table& item) { return item.Float(); });
}

std::vector<int> Table::Ints() const {
    return Map([](const Table& item) { return item.Int(); });
}

int Table::IntAtLeast(int least) const {
    const int number = Int();
    Require(number >= least, fmt::format("must be {} or more", least));
    return number;
}

std::vector<int> Table::IntsAtLeast(int least) const {
    return Map([least](const Table& item) { return item.IntAtLeast(least); });
}

float Table::FloatAtLeast(float least) const {
    const float number = Float();
    Require(number >= least, fmt::format("must be {} or more", least));
    return number;
}

float Table::FloatAbove(float bound) const {
    const float number = Float();
    // Unlike `FloatAtLeast`, this refuses the bound itself: with a bound of 0, a 0 fails.
    Require(number > bound, fmt::format("must be more than {}", bound));
    return number;
}

std::string Table::PictureName() const {
    return RequirePicture(Text());
}

// Returns the name so that the check can wrap it where it is used. The name may be one the caller
// has put together; a failure is still reported at this table's path.
std::string Table::RequirePicture(std::string name) const {
    Require(Assets::Exists(Assets::PictureFile(name)),
            fmt::format("names \"{}\", which is no picture", name));
    return name;
}

// Only a member's exact name will do: neither its number nor another case of its letters is found.
int Table::EnumValue(const EnumTable& members) const {
    const std::optional<int> value = members.Value(Text());
    if (!value) Fail(fmt::format("\"{}\" is no {}", Text(), members.TypeName()));
    return *value;
}

// Call it after the last lookup, since a member not yet read counts as unknown. With "speed" read
// and "sped" not, it fails with "/sped means nothing here". Plain values have nothing inside and
// end the descent.
void Table::RequireAllRead() const {
    const Json& value = AsJson(value_);
    if (value.is_array()) {
        for (const Table& item : Items()) item.RequireAllRead();
        return;
    }
    if (!value.is_object()) return;
    for (const auto& member : value.items()) {
        // Built by hand, because `operator[]` would mark the member as read and the check below
        // could then never fail.
        const Table inside{document_, &member.value(), fmt::format("{}/{}", path_, member.key())};
        inside.Require(document_->read.contains(&member.value()), "means nothing here");
        inside.RequireAllRead();
    }
}

void Table::RequireKeysIn(const EnumTable& members) const {
    Require(AsJson(value_).is_object(), "must be an object");
    for (const auto& member : AsJson(value_).items()) {
        // Tests whether there is a value, not what it is, so a member numbered 0 is accepted.
        if (!members.Value(member.key()))
            Fail(fmt::format("has \"{}\", which is no {}", member.key(), members.TypeName()));
    }
}

// `what` ends the message, so it should be a plural. Only the keys are checked, and none is marked
// as read.
void Table::RequireKeysAmong(const std::set<std::string>& names, std::string_view what) const {
    Require(AsJson(value_).is_object(), "must be an object");
    for (const auto& member : AsJson(value_).items()) {
        if (!names.contains(member.key()))
            Fail(fmt::format("has \"{}\", which is none of the {}", member.key(), what));
    }
}

void Table::Require(bool holds, std::string_view rule) const {
    // The rule's text is built by the caller even when the check holds.
    if (!holds) Fail(rule);
}

void Table::Fail(std::string_view problem) const {
    // The root has an empty path, hence the words in its place. Otherwise a message reads like
    // "/speed must be a number", after the file's name.
    throw AssetError(document_->file, fmt::format("{} {}", path_.empty() ? "the table" : path_, problem));
}

}  // namespace redoubt
