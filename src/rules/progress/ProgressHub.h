#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Signal.h"

namespace redoubt {

/// Passes counts from wherever things happen to whoever keeps the score, so that neither knows the other.
/// A count that nobody listens for is lost.
template <class CountedKind>
class ProgressHub {
public:
    using Kind = CountedKind;

    static Signal<Kind, int>& OnProgress() { return AppState<Signal<Kind, int>>(); }

protected:
    static void Raise(Kind kind, int count) { OnProgress()(kind, count); }
};

}  // namespace redoubt
