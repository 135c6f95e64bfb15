/*
 * Keeps a table from names to functions that add a component to a node.
 */
#include "engine/layout/ComponentTypes.h"

#include "engine/core/Text.h"

namespace redoubt {
namespace {

/// Filled before `main` and constant afterwards.
TextMap<ComponentTypes::Factory>& Factories() {
    // Made at first use, because registrations in different files run in no fixed order.
    static TextMap<ComponentTypes::Factory> factories;
    return factories;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, Factory factory) {
    // The first registration of a name stays; a second one returns false.
    return Factories().emplace(name, factory).second;
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace redoubt
