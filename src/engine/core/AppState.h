#pragma once

#include <utility>

namespace redoubt {

/// Owns all the state that the code reaches statically. When it ends, that state is destroyed, newest
/// first, and the next scope starts from nothing: the game has restarted.
class AppScope {
public:
    AppScope();
    ~AppScope();
    AppScope(const AppScope&) = delete;
    AppScope& operator=(const AppScope&) = delete;

    /// Registers what to run when the current scope ends.
    static void AtEnd(void (*release)());
};

namespace detail {
template <class T>
inline T* appState = nullptr;
}

/// Creates the running app's one `T` from arguments. Must come before the first `AppState<T>()`.
template <class T, class... Args>
T& MakeAppState(Args&&... args) {
    detail::appState<T> = new T(std::forward<Args>(args)...);
    AppScope::AtEnd([] {
        delete detail::appState<T>;
        detail::appState<T> = nullptr;
    });
    return *detail::appState<T>;
}

/// The running app's one `T`, created on first use. This takes the place of every mutable static.
template <class T>
T& AppState() {
    if (!detail::appState<T>) [[unlikely]] {
        return MakeAppState<T>();
    }
    return *detail::appState<T>;
}

/// The running app's one `T` if it has been created, else null.
template <class T>
T* FindAppState() {
    return detail::appState<T>;
}

}  // namespace redoubt
