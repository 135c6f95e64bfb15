/*
 * Builds, searches and rearranges the scene tree, and works out where its nodes lie in the world.
 * A change of activity, parent or order is first made in the node's own fields and then passed to
 * Lifecycle, which runs the hooks. Destroying a node only marks and queues it, so it keeps its
 * slot among its siblings until Lifecycle detaches it. Components find their node through a chain
 * of Construction objects, the innermost of which is shared state.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

namespace redoubt {
namespace {

struct Constructions {
    const Node::Construction* innermost = nullptr;
};

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null if demangling
    // fails.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace

// A component's constructor may add further components. Each Construction remembers the one around
// it and puts it back at its end, so they must end in reverse order, as locals do.
Node::Construction::Construction(Node& owner, const Attributes& attributes)
    : node(owner), settings(attributes), outer(std::exchange(AppState<Constructions>().innermost, this)) {}

Node::Construction::~Construction() {
    AppState<Constructions>().innermost = outer;
}

const Node::Construction& Node::Construction::Current() {
    const Construction* current = AppState<Constructions>().innermost;
    if (!current) throw std::logic_error("a component is made by Node::Add or by a layout");
    return *current;
}

Node::Node(std::string name, Node* parent) : parent_(parent), name_(std::move(name)) {}

// The children are destroyed after this body, so components can still refer to them while they go.
Node::~Node() {
    // In the reverse order of construction, so that no component outlives what it refers to.
    while (!components_.empty()) components_.pop_back();
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active == active_ || destroyed_) return;
    active_ = active;
    AppState<Lifecycle>().Refresh(*this);
}

void Node::Destroy() {
    if (destroyed_) return;
    // Set before Refresh, so that an OnDisable hook that calls Destroy or SetActive on this node
    // has no effect.
    destroyed_ = true;
    active_ = false;
    AppState<Lifecycle>().Refresh(*this);
    AppState<Lifecycle>().DeleteLater(*this);
}

void Node::DestroyChildren() {
    // Destroy leaves the vector as it is, but a hook may append to it; the index copes with that
    // and reaches the new child too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
}

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name), this));
    // A node starts inactive, so `true` counts as a change and refreshes it, while `false` returns
    // at once.
    child.SetActive(active);
    return child;
}

void Node::SetParent(Node& parent) {
    // Detach looks in the old parent's list, so it must come before parent_ changes. The root has
    // no parent and cannot be moved.
    std::unique_ptr<Node> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    AppState<Lifecycle>().Refresh(*this);
}

void Node::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C. Too large an
    // index means the end.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    AppState<Lifecycle>().Refresh(*this);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node* Node::Find(std::string_view name) const {
    // Only the first match for the outer name is tried: if the first "row" has no "icon", a second
    // "row" is not searched.
    if (const auto slash = name.find('/'); slash != name.npos) {
        const Node* outer = Find(name.substr(0, slash));
        return outer ? outer->Find(name.substr(slash + 1)) : nullptr;
    }
    Node* own = Search(name, false);
    return own ? own : Search(name, true);
}

Node& Node::Require(std::string_view name) const {
    Node* found = Find(name);
    if (!found) throw AssetError(source, fmt::format("{} has no node \"{}\"", name_, name));
    return *found;
}

std::vector<Node*> Node::FindAll(std::string_view name) const {
    std::vector<Node*> all;
    for (const auto& child : children_) {
        // Visit passes over destroyed nodes but does enter class roots, unlike the first search in
        // Find.
        child->Visit([&](Node& node) {
            if (node.name_ == name) all.push_back(&node);
        });
    }
    return all;
}

Affine Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    Vec2 scaleAbove;
    return WorldPosition(scaleAbove);
}

// Takes the point out through each ancestor by scaling, turning and then moving it, an order that
// must be kept. A local (1, 0) under a parent at (5, 0) with scale 2 and no rotation becomes (2,
// 0), then (7, 0).
Vec2 Node::WorldPosition(Vec2& scaleAbove) const {
    Vec2 point = place + position;
    scaleAbove = {1, 1};
    for (const Node* above = parent_; above; above = above->parent_) {
        point *= above->scale;
        scaleAbove *= above->scale;
        if (above->rotation != 0) point = Rotated(point, above->rotation);
        point += above->place + above->position;
    }
    return point;
}

void Node::SetWorldPosition(Vec2 point) {
    // The inverse gives the point in the parent's space, where `position` counts from `place`.
    position = (parent_ ? parent_->WorldTransform().Inverse() * point : point) - place;
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // On an inactive node the component waits for the Refresh that first activates it.
    if (activeInTree_) AppState<Lifecycle>().Wake(added);
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the slot is erased, or the erase would delete the node.
    // parent_ stays set, which SetSiblingIndex relies on.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

// Goes depth first, so a match deep inside the first child comes before the second child itself. A
// class root's own name is compared before its inside is skipped, so the root can be found from
// outside.
Node* Node::Search(std::string_view name, bool enterClasses) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (child->isClassRoot && !enterClasses) continue;
        if (Node* found = child->Search(name, enterClasses)) return found;
    }
    return nullptr;
}

void Node::FailMissing(const std::type_info& type) const {
    throw AssetError(source, fmt::format("{} has no {}", Path(), NameOf(type)));
}

}  // namespace redoubt
