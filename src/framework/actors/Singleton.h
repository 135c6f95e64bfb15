#pragma once

#include "engine/scene/Scenes.h"
#include "framework/actors/GameActor.h"

namespace redoubt {

/// A manager that dies with its scene; the one created last is the instance. A subclass that overrides
/// `OnCreate` calls this one first. `Base` lets a class of another family, such as a panel, have an instance.
template <class T, class Base = GameActor>
class Singleton : public Base {
public:
    /// Null when no loaded scene has one.
    static T* instance() { return Instances<T>::Current(); }

protected:
    Singleton() { Instances<T>::Add(Self()); }
    ~Singleton() override { Instances<T>::Remove(Self()); }

    void OnCreate() override {
        Base::OnCreate();
        Instances<T>::Choose(Self());
    }

    // Only the address is wanted, also while the `T` is not yet or no longer whole.
    [[gnu::no_sanitize("vptr")]] T* Self() { return static_cast<T*>(this); }
};

/// A manager that lives for the whole run: the first one outlives its scene, later ones destroy their node.
template <class T>
class SingletonGame : public Singleton<T> {
protected:
    void OnCreate() override {
        if (this->instance() != this->Self()) return this->node.Destroy();
        if (!this->node.IsInside(Scenes::PersistentRoot())) this->node.SetParent(Scenes::PersistentRoot());
    }
};

/// A start hook's way to make a persistent manager, on a node of that name, unless one exists.
template <class T, class... Args>
T& CreatePersistent(std::string name, Args&&... args) {
    if (T* existing = T::instance()) return *existing;
    return Scenes::PersistentRoot().AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
}

}  // namespace redoubt
