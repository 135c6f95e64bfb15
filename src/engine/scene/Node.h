#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/layout/Attributes.h"

namespace redoubt {

class Component;
class Widget;

/// A named place in the scene tree. It owns its children and its components.
///
/// In the world, units are metres, y points up and rotation turns counter-clockwise. In the interface, units
/// are canvas pixels, y points down, and `position` is an offset from where the layout put the node.
class Node final : public Object {
public:
    /// Tells a component under construction which node it belongs to.
    struct Construction {
        Construction(Node& owner, const Attributes& attributes);
        ~Construction();
        static const Construction& Current();

        Node& node;
        const Attributes& settings;
        const Construction* outer;
    };

    Node(std::string name, Node* parent);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the scene's root down to this node, joined by "/".
    std::string Path() const;

    bool IsActive() const { return active_; }
    /// Whether this node and all above it are active.
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);
    /// Deactivates the node now and deletes it, with all below it, at the end of the step.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed_; }

    Node* Parent() const { return parent_; }
    /// In drawing order. Destroyed children stay, inactive, until the end of the step.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::string name, bool active = true);
    /// Makes this the last child of `parent`.
    void SetParent(Node& parent);
    void SetSiblingIndex(std::size_t index);
    bool IsInside(const Node& ancestor) const;

    /// The first node of that name below this one, or null; "row/icon" looks for one inside the other.
    /// Nodes inside another class's root are considered only when there is no other.
    Node* Find(std::string_view name) const;
    /// As `Find`, but a missing node is an `AssetError`.
    Node& Require(std::string_view name) const;
    std::vector<Node*> FindAll(std::string_view name) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return AddWith<T>(Attributes::None(), std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T& AddWith(const Attributes& settings, Args&&... args) {
        const Construction construction(*this, settings);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As `Get`, but a missing component is an `AssetError`. A `T` of `Node` gives the node itself.
    template <class T>
    T& As() {
        if constexpr (std::is_same_v<T, Node>) {
            return *this;
        } else {
            T* component = Get<T>();
            if (!component) FailMissing(typeid(T));
            return *component;
        }
    }
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// Every `T` on this node and below it, inactive ones included.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&all](Node& node) {
            if (T* component = node.Get<T>()) all.push_back(component);
        });
        return all;
    }
    /// Calls `visitor` with this node and all below it, parents first.
    template <class Visitor>
    void Visit(const Visitor& visitor) {
        if (destroyed_) return;
        visitor(*this);
        for (const auto& child : children_) child->Visit(visitor);
    }

    Affine LocalTransform() const { return Affine::From(place + position, rotation, scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    /// The same, with the scale of everything above the node, found in the same walk up the tree.
    Vec2 WorldPosition(Vec2& scaleAbove) const;
    void SetWorldPosition(Vec2 point);
    void SetScale(float uniform) { scale = {uniform, uniform}; }

    // What a walk up the tree reads of each node lies together, at its start.
    Vec2 position{0, 0};
    /// Where the interface's layout put this node's centre, from its parent's centre.
    Vec2 place{0, 0};
    Vec2 scale{1, 1};
    /// In degrees.
    float rotation = 0;

private:
    Node* parent_;

public:
    /// Multiplies the opacity of all that this node and those below it draw.
    float opacity = 1;
    std::string tag;

    /// The node's rectangle, if it is part of the interface.
    Widget* widget = nullptr;
    /// The layout that made this node, for error messages.
    std::string_view source;
    /// Whether a layout made this node the root of a class, whose inner names are its own.
    bool isClassRoot = false;

private:
    friend class Lifecycle;

    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    Node* Search(std::string_view name, bool enterClasses) const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = false, activeInTree_ = false, destroyed_ = false;
};

}  // namespace redoubt
