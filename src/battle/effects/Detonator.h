#pragma once

#include "battle/pool/Object_Pool.h"

namespace redoubt {

/// Ends a pooled bomb, missile or satellite in an explosion of its own colour and sound.
class Detonator : public Component {
public:
    void Detonate(float radius = 1);

private:
    Object_Pool& objPool = Sibling<Object_Pool>();
    const Color tint_ = Settings().Colour("tint");
    const std::string sound_ = Settings().Text("sound");
};

}  // namespace redoubt
