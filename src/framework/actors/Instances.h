#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/AppState.h"

namespace redoubt {

/// The objects of one singleton class that exist, active or not, and which of them is the instance.
/// It needs no more than a forward declaration of the class.
template <class T>
class Instances {
public:
    /// The object chosen last, else the oldest; null when none exists.
    static T* Current() {
        const List& list = AppState<List>();
        return list.objects.empty() ? nullptr : list.objects.front();
    }
    static T& Required() {
        T* current = Current();
        if (!current) throw std::logic_error(std::string("no instance of ") + typeid(T*).name());
        return *current;
    }

    static void Add(T* object) { AppState<List>().objects.push_back(object); }
    static void Remove(T* object) {
        if (List* list = FindAppState<List>()) std::erase(list->objects, object);
    }
    static void Choose(T* object) {
        Remove(object);
        auto& objects = AppState<List>().objects;
        objects.insert(objects.begin(), object);
    }

private:
    struct List {
        std::vector<T*> objects;
    };
};

}  // namespace redoubt
