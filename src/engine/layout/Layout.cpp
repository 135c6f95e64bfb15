/*
 * Builds nodes from blueprints, which it keeps by name after their first use. Build sets a node's
 * own values, then adds its element's component, its child nodes, the components written as
 * children and its class, in that order; BuildChild and Build call each other down the tree.
 * Reading leaves marks on the attributes, and RejectUnread turns one that was never read into an
 * error.
 */
#include "engine/layout/Layout.h"

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {
namespace {

struct Blueprints {
    TextMap<Blueprint> named;
};

const Blueprint& BlueprintOf(std::string_view name) {
    auto& named = AppState<Blueprints>().named;
    const auto known = named.find(name);
    return (known != named.end() ? known : named.emplace(name, Blueprint::Load(name)).first)->second;
}

void AddComponent(std::string_view type, Node& node, const Attributes& settings) {
    const ComponentTypes::Factory factory = ComponentTypes::Find(type);
    if (!factory) throw AssetError(settings.Origin(), "there is no element or class " + std::string(type));
    factory(node, settings);
}

void RejectUnread(const Attributes& attributes) {
    for (const Attributes::Item& item : attributes.Items()) {
        if (!item.read) attributes.Fail(item.name, "means nothing here");
    }
}

bool StartsActive(const Blueprint& blueprint) {
    return blueprint.attributes.Bool("active", true);
}

Node& BuildChild(const Blueprint& blueprint, Node& parent);

void Build(const Blueprint& blueprint, Node& node) {
    const Attributes& attributes = blueprint.attributes;
    node.source = attributes.Origin();
    node.position = attributes.Vector("position", Vec2{0, 0});
    node.scale = attributes.Vector("scale", Vec2{1, 1});
    node.rotation = attributes.Float("rotation", 0);
    node.opacity = attributes.Float("opacity", 1);
    node.tag = attributes.Text("tag", "");
    node.isClassRoot = attributes.Has("class");

    if (blueprint.tag != "node") AddComponent(blueprint.tag, node, attributes);
    for (const Blueprint& child : blueprint.children) {
        // A child gets its active state only after everything below it is built.
        if (!child.IsComponent()) BuildChild(child, node).SetActive(StartsActive(child));
    }
    // Components take a second pass, so the child nodes all exist by then, wherever the components
    // are written in the file.
    for (const Blueprint& child : blueprint.children) {
        if (!child.IsComponent()) continue;
        AddComponent(child.tag, node, child.attributes);
        RejectUnread(child.attributes);
    }
    // Comes last, when the children and the other components are in place.
    if (node.isClassRoot) AddComponent(attributes.Text("class"), node, attributes);

    // Only marks the attribute as read: StartsActive reads it after this call, if at all, which is
    // too late for the check below.
    attributes.Has("active");
    RejectUnread(attributes);
}

Node& BuildChild(const Blueprint& blueprint, Node& parent) {
    const Attributes& attributes = blueprint.attributes;
    // The name falls back to the class, then to the tag: a node with the class Shop and no name is
    // called Shop.
    Node& node = parent.AddChild(attributes.Text("name", attributes.Text("class", blueprint.tag)), false);
    Build(blueprint, node);
    return node;
}

}  // namespace

Node& Layout::Instantiate(std::string_view name, Node& parent) {
    const Blueprint& blueprint = BlueprintOf(name);
    Node& node = BuildChild(blueprint, parent);
    node.SetActive(StartsActive(blueprint));
    return node;
}

Node& Layout::InstantiateInactive(std::string_view name, Node& parent) {
    return BuildChild(BlueprintOf(name), parent);
}

void Layout::Fill(std::string_view name, Node& root) {
    // Builds into a node that exists already, so its position, scale, tag and the like are
    // overwritten.
    Build(BlueprintOf(name), root);
}

void Layout::Preload(std::string_view name) {
    BlueprintOf(name);
}

std::set<std::string> Layout::ValuesWritten(std::string_view tag, std::string_view attribute) {
    return Blueprint::ValuesWritten(tag, attribute);
}

void Layout::Define(std::string_view name, std::string_view xml) {
    // A name already known keeps its blueprint, so a definition has to come before the name is
    // first used.
    AppState<Blueprints>().named.emplace(name, Blueprint::Parse(xml, name));
}

}  // namespace redoubt
