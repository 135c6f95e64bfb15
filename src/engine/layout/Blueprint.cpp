/*
 * Turns layout files into element trees that are ready to build. XmlReader parses the text as
 * written, Files keeps the parsed trees, and Finished works on a copy: it fills the root's
 * parameters, removes the slot, then resolves includes and styles downwards. Parameters go first,
 * because an include's attributes and children may use those of the file that writes them. Kept
 * trees stay unresolved, so a later use can expand them with other attributes.
 */
#include "engine/layout/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

constexpr int kDeepestInclude = 16;
constexpr std::string_view kParameterLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

/// Turns XML into blueprints as it is written, with no include or style resolved.
class XmlReader {
public:
    // Keeps views only, so the text and the file name must outlive the reader.
    XmlReader(std::string_view xml, std::string_view file) : xml_(xml), file_(file) {}

    Blueprint Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
        if (!result) throw AssetError(Place(result.offset), result.description());
        return Read(document.document_element());
    }

private:
    Blueprint Read(pugi::xml_node element) {
        Blueprint blueprint{element.name(), Attributes(Place(element.offset_debug())), {}};
        for (const pugi::xml_attribute item : element.attributes()) {
            // Set would silently replace the first of two equal names, so a repeat is caught
            // before it.
            if (blueprint.attributes.Has(item.name()))
                blueprint.attributes.Fail(item.name(), "is written twice");
            blueprint.attributes.Set({item.name(), item.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) blueprint.children.push_back(Read(child));
        }
        return blueprint;
    }

    /// "file:line" of an offset that is never before the one asked for last.
    std::string Place(std::size_t offset) {
        offset = std::clamp(offset, counted_, xml_.size());
        line_ += std::count(xml_.begin() + counted_, xml_.begin() + offset, '\n');
        counted_ = offset;
        return fmt::format("{}:{}", file_, line_);
    }

    std::string_view xml_, file_;
    std::size_t counted_ = 0, line_ = 1;
};

struct Files {
    const Blueprint& Get(const std::string& asset) {
        if (!read.contains(asset)) read.emplace(asset, XmlReader(Assets::Read(asset), asset).Read());
        return read.at(asset);
    }

    TextMap<Blueprint> read;
};

/// The named sets of attributes in "styles/*.xml".
struct Styles {
    Styles() {
        for (const std::string& file : Assets::List("styles", ".xml")) {
            for (const Blueprint& style : AppState<Files>().Get(file).children) {
                const bool isNew = named.emplace(style.attributes.Text("name"), style.attributes).second;
                if (!isNew) style.attributes.Fail("name", "is the name of another style");
            }
        }
    }

    /// Copies into `target` the styles that `user` names, later ones over earlier ones.
    void Apply(const Attributes& user, Attributes& target) const {
        const std::string names = user.Text("style", "");
        for (const std::string_view name : Words(names)) {
            const auto style = named.find(name);
            if (style == named.end()) user.Fail("style", "names an unknown style");
            // Styles named by this style go first, so that its own attributes win over them.
            Apply(style->second, target);
            for (const Attributes::Item& item : style->second.Items()) {
                // The name belongs to the style, not to its user. The items count as read, so a
                // style may hold attributes that one of its users has no use for.
                if (item.name != "name") target.Set({item.name, item.value, /*read=*/true});
            }
        }
    }

    TextMap<Attributes> named;
};

/// Replaces every "$name" below the root by the root's attribute of that name.
void FillParameters(Blueprint& element, const Attributes& parameters) {
    // Loops over a copy, because Set erases and appends in the list that is being filled.
    for (Attributes::Item item : std::vector(element.attributes.Items())) {
        for (auto at = item.value.find('$'); at != item.value.npos; at = item.value.find('$', at)) {
            const auto end =
                std::min(item.value.find_first_not_of(kParameterLetters, at + 1), item.value.size());
            // Fails for a parameter the root lacks, and marks a found one as read, so it is not
            // rejected later as unused.
            const std::string value = parameters.Text(item.value.substr(at + 1, end - at - 1));
            item.value.replace(at, end - at, value);
            // Goes on after the inserted value, so a $ inside it is not expanded. With a=10 and
            // b=20, "$a-$b" becomes "10-$b", then "10-20".
            at += value.size();
            element.attributes.Set(item);
        }
    }
    for (Blueprint& child : element.children) FillParameters(child, parameters);
}

/// Puts `content` in the place of the `<slot/>`, if there is one.
bool FillSlot(Blueprint& element, const std::vector<Blueprint>& content) {
    auto& children = element.children;
    const auto slot = std::ranges::find(children, "slot", &Blueprint::tag);
    if (slot == children.end()) {
        // A slot among the direct children wins over a deeper one, and the search stops at the
        // first one filled, so the content is placed once.
        return std::ranges::any_of(children, [&](Blueprint& child) { return FillSlot(child, content); });
    }
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
}

// Expands one include into a copy of the named file's root. The include's attributes replace the
// root's before parameters are filled, so a width of 100 on the root is a default, and an include
// with a width of 50 turns $width into 50. Components among the include's children join the root;
// the others fill the slot, or go last if there is none.
Blueprint Included(const Blueprint& include) {
    const Attributes& given = include.attributes;
    const std::string file = fmt::format("layouts/{}.xml", given.Text("layout"));
    if (!Assets::Exists(file)) given.Fail("layout", "names no file");
    Blueprint root = AppState<Files>().Get(file);

    Attributes merged(given.Origin());
    for (const Attributes::Item& item : root.attributes.Items()) merged.Set(item);
    for (const Attributes::Item& item : given.Items()) {
        if (item.name != "layout") merged.Set(item);
    }
    root.attributes = std::move(merged);
    FillParameters(root, root.attributes);

    std::vector<Blueprint> content;
    for (const Blueprint& child : include.children) {
        (child.IsComponent() ? root.children : content).push_back(child);
    }
    if (!FillSlot(root, content)) root.children.insert(root.children.end(), content.begin(), content.end());
    return root;
}

void Resolve(Blueprint& element, int depth) {
    // A file's root may be an include itself, hence the loop. Depths 0 to 16 pass, so an endless
    // chain of includes fails at depth 17.
    for (; element.tag == "include"; ++depth) {
        if (depth > kDeepestInclude) element.attributes.Fail("layout", "includes itself");
        element = Included(element);
    }
    if (element.attributes.Has("style")) {
        // Styles go in first and the element's own attributes over them. Copied items keep their
        // read marks.
        Attributes styled(element.attributes.Origin());
        AppState<Styles>().Apply(element.attributes, styled);
        for (const Attributes::Item& item : element.attributes.Items()) styled.Set(item);
        element.attributes = std::move(styled);
    }
    for (Blueprint& child : element.children) Resolve(child, depth);
}

void CollectValues(const Blueprint& element, std::string_view tag, std::string_view attribute,
                   std::set<std::string>& values) {
    if (element.tag == tag) {
        for (const Attributes::Item& item : element.attributes.Items()) {
            // The trees are unresolved here, so a value that starts with a parameter is not known
            // yet.
            if (item.name == attribute && !item.value.empty() && !item.value.starts_with('$'))
                values.insert(item.value);
        }
    }
    for (const Blueprint& child : element.children) CollectValues(child, tag, attribute, values);
}

Blueprint Finished(Blueprint root) {
    FillParameters(root, root.attributes);
    // A layout used by itself gets no content, so this just removes the slot.
    FillSlot(root, {});
    Resolve(root, 0);
    return root;
}

}  // namespace

Blueprint Blueprint::Load(std::string_view name) {
    return Finished(AppState<Files>().Get(fmt::format("layouts/{}.xml", name)));
}

Blueprint Blueprint::Parse(std::string_view xml, std::string_view fileName) {
    return Finished(XmlReader(xml, fileName).Read());
}

std::set<std::string> Blueprint::ValuesWritten(std::string_view tag, std::string_view attribute) {
    std::set<std::string> values;
    for (const std::string& file : Assets::List("layouts", ".xml"))
        CollectValues(AppState<Files>().Get(file), tag, attribute, values);
    return values;
}

}  // namespace redoubt
