#pragma once

#include <string_view>

#include "battle/pool/PoolTag.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace redoubt {

/// Marks the root of a pooled template. Its siblings start afresh in `OnEnable` or on `OnInit`.
class Object_Pool : public Component {
public:
    PoolTag Tag() const { return _tag; }
    void ReturnPool();

    /// After the object has been placed and enabled, with the text it was taken for, if any.
    Signal<std::string_view> OnInit;
    /// Before it is deactivated.
    Signal<> OnReturn;

private:
    friend class PoolCtrl;

    PoolTag _tag{};
    bool idle_ = false;
};

}  // namespace redoubt
