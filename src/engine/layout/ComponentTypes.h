#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Lets layouts name a component, as `class="Type"` or as a `<Type/>` inside a node. Goes in its .cpp file.
#define REGISTER_COMPONENT(Type) REGISTER_ELEMENT(#Type, Type)

/// Lets layouts write `<tag>` for a node that carries the component. Tags of nodes are in lower case.
#define REGISTER_ELEMENT(tag, Type) \
    static const bool kRegistered##Type = ::redoubt::ComponentTypes::Register<Type>(tag)

namespace redoubt {

/// The components that layouts can ask for by name.
class ComponentTypes {
public:
    using Factory = void (*)(Node&, const Attributes&);

    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, [](Node& node, const Attributes& settings) { node.AddWith<T>(settings); });
    }
    static bool Register(std::string_view name, Factory factory);
    /// Null for a name that nothing registered.
    static Factory Find(std::string_view name);
};

}  // namespace redoubt
