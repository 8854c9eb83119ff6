#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/TypeInfo.h"

namespace engine {

// Every component class the content may name. Filled once at start-up by the engine's and the
// game's registration functions; a class registers itself by its Describe function:
//   static void Describe(TypeBuilder<MyComponent>& b) { b.Field("m_Speed", &MyComponent::m_Speed);
//   }
class ComponentRegistry {
 public:
  template <class T>
  void Register(std::string_view name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->updates = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    byType_[std::type_index(typeid(T))] = info.get();
    types_[info->name] = std::move(info);
  }

  template <class T>
  const TypeInfo* FindType() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second;
  }

  const TypeInfo* Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second.get();
  }
  const std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() const {
    return types_;
  }

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine
