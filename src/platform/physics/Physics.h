// Box colliders, the queries on them and their contacts. Nothing is simulated: objects move themselves.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"

namespace vuzevoz {

class Physics;

class BoxCollider final : public Component {
 public:
  BoxCollider(Physics& owner, Box shape) : offset(shape.centre), size(shape.size), physics(owner) {}

  // In the object's own units.
  Vec2 offset;
  Vec2 size;
  bool enabled = true;
  // Whether the object's components hear OnCollisionEnter.
  bool reportsContacts = false;

  [[nodiscard]] Box Bounds() const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  Physics& physics;
  std::vector<Handle<BoxCollider>> touching;
};

class Physics {
 public:
  // Says which objects a query may find.
  using Filter = std::function<bool(const GameObject&)>;

  [[nodiscard]] Handle<GameObject> OverlapPoint(Vec2 point, const Filter& accepts) const;
  // The first collider on the way from `from` to `to`.
  [[nodiscard]] Handle<GameObject> Linecast(Vec2 from, Vec2 to, const Filter& accepts) const;
  // From left to right, and then from the bottom up.
  [[nodiscard]] std::vector<GameObject*> OverlapCircle(Vec2 centre, float radius,
                                                       const Filter& accepts) const;

  void ReportContacts();

 private:
  friend class BoxCollider;
  [[nodiscard]] std::vector<BoxCollider*> Touching(const Box& area, const Filter& accepts) const;

  // Those whose objects are on.
  std::vector<BoxCollider*> colliders;
};

}  // namespace vuzevoz
