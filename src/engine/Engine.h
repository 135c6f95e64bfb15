#pragma once

namespace redoubt {

/// The order of things within a step, and how real time is cut into steps.
class Engine {
public:
    /// One frame, as game code knows it.
    static void Step();
    /// Runs the steps that fit into that much more real time; what is left over counts toward the next call.
    static void Advance(double realSeconds);
};

}  // namespace redoubt
