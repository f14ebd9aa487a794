// A named node of the scene tree. It owns its components and its children. Destroying it empties every
// handle to them at once, but the memory lasts to the end of the frame, so a running handler is safe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vuzevoz {

class GameObject final : public Tracked {
 public:
  GameObject(World& owner, GameObject* parentObject, std::string objectName);

  std::string name;
  std::string tag;
  Vec2 scale{1, 1};
  // The extent of a user-interface element, centred on its position.
  Vec2 size{};

  [[nodiscard]] World& GetWorld() const { return world; }

  // For recipes only: what is added wakes when the screen, or the copy of the template, is complete.
  GameObject& AddChild(std::string childName, Vec2 at = {}, Vec2 childSize = {});
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  [[nodiscard]] Handle<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  // The shown components of a type on this object and below it, in drawing order.
  template <class T>
  [[nodiscard]] std::vector<T*> AllShown() const {
    std::vector<T*> all;
    VisitShown([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  [[nodiscard]] GameObject* Parent() const { return parent; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
  [[nodiscard]] bool IsWithin(const GameObject& ancestor) const;
  // Keeps the world position.
  void SetParent(GameObject& newParent);
  // Later siblings are drawn on top.
  void SetSiblingIndex(int index);

  [[nodiscard]] bool ActiveSelf() const { return active; }
  [[nodiscard]] bool ActiveInHierarchy() const;
  void SetActive(bool on);

  [[nodiscard]] Vec3 Position() const;
  [[nodiscard]] Vec2 WorldScale() const;
  [[nodiscard]] Box Bounds() const { return {Position(), size * WorldScale()}; }
  void SetPosition(Vec3 position);
  void SetLocalPosition(Vec2 position);
  // SetPosition for what moves once in each physics step: the picture glides there until the next step.
  void StepTo(Vec3 position);
  [[nodiscard]] Vec2 DrawnLocalPosition() const;

  // Delivers a value to the first component that exposes a message of that name.
  void SendMessage(const std::string& message, int value);

  void KeepAcrossScreens() { kept = true; }
  void Destroy();
  void DestroyAfter(Seconds delay);

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  void VisitShown(const std::function<void(Component&)>& visit) const;

  World& world;
  GameObject* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> children;
  Vec3 localPosition{};
  Vec3 steppedFrom{};
  std::uint64_t steppedAt = 0;
  bool active = true;
  bool kept = false;
  bool doomed = false;
};

// A recipe for an object that is made during play.
struct Template {
  std::string name;
  Vec3 position{};
  std::function<void(GameObject&)> build;
};

}  // namespace vuzevoz
