#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Deep copies of score objects. C++ has no run-time reflection, so each class type says how it
// is copied:
//   - a member `std::shared_ptr<Base> Clone() const` (virtual in a class family) copies an object
//     held by pointer by its own clone operation;
//   - otherwise a member `void CopyDeclaredMembers(const T& source)` sets, on a default-made T,
//     the deep copies of the members T itself declares (members of its bases keep what the
//     constructor gave them);
//   - any other type (numbers, enumerations, texts, plain structures) is copied by value.
// Lists and maps follow the containers' rule: an empty one gives none, not an empty copy; list
// items are deep-copied in order, map values are shared.
class TransExpV2 {
  public:
    template <class T>
    static std::optional<T> DeepCopy(const T& source) {
        if constexpr (IsSharedPtr<T>::value) {
            if (!source)
                return std::nullopt;
            return CopyPointee(*source);
        } else if constexpr (IsVector<T>::value) {
            return DeepCopyArray(source);
        } else if constexpr (IsMap<T>::value) {
            return DeepCopyGenericType(source);
        } else if constexpr (HasCopyDeclaredMembers<T>) {
            T copy{};
            copy.CopyDeclaredMembers(source);
            return copy;
        } else {
            return source;
        }
    }

    template <class T>
    static std::optional<std::vector<T>> DeepCopyArray(const std::vector<T>& source) {
        if (source.empty())
            return std::nullopt;
        std::vector<T> copy;
        copy.reserve(source.size());
        // An item whose copy is none (a null pointer, an empty inner list) stays empty.
        for (const T& item : source)
            copy.push_back(DeepCopy(item).value_or(T{}));
        return copy;
    }

    template <class Map>
    static std::optional<Map> DeepCopyGenericType(const Map& source) {
        if (source.empty())
            return std::nullopt;
        return Map(source.begin(), source.end());
    }

  private:
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class... A>
    struct IsMap<std::map<A...>> : std::true_type {};
    template <class... A>
    struct IsMap<std::unordered_map<A...>> : std::true_type {};

    template <class T>
    static constexpr bool HasClone = requires(const T& t) {
        t.Clone();
    };
    template <class T>
    static constexpr bool HasCopyDeclaredMembers = requires(T& t, const T& s) {
        t.CopyDeclaredMembers(s);
    };

    template <class T>
    static std::optional<std::shared_ptr<T>> CopyPointee(const T& source) {
        if constexpr (HasClone<T>) {
            return std::shared_ptr<T>(source.Clone());
        } else {
            auto copy = DeepCopy(source);
            if (!copy)
                return std::nullopt;
            return std::make_shared<T>(std::move(*copy));
        }
    }
};
