/*
 * Keeps a list of the colliders that are switched on and answers queries in two steps: Touching
 * picks the enabled boxes that meet an area and pass the filter, and box2d then settles the exact
 * shape where a box is not enough. ReportContacts uses the same search, and compares what each
 * collider touches now with what it touched last time, so that only new contacts are reported.
 */
#include "platform/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace vuzevoz {
namespace {

// Shapes are built in world coordinates, so box2d has nothing left to transform.
const b2Transform identity{{0, 0}, b2Rot(0)};

b2PolygonShape Shape(const BoxCollider& collider) {
  const Box box = collider.Bounds();
  b2PolygonShape shape;
  shape.SetAsBox(box.size.x / 2, box.size.y / 2, {box.centre.x, box.centre.y}, 0);
  return shape;
}

}  // namespace

Box BoxCollider::Bounds() const {
  const Vec2 scale = Object().WorldScale();
  return {Vec2(Position()) + offset * scale, size * scale};
}

void BoxCollider::OnEnable() { physics.colliders.push_back(this); }

void BoxCollider::OnDisable() {
  std::erase(physics.colliders, this);
  // Forgotten, so that a collider switched on again reports even the contacts it had before.
  touching.clear();
}

// The result keeps the order in which the colliders were switched on, and OverlapPoint takes the
// first.
std::vector<BoxCollider*> Physics::Touching(const Box& area, const Filter& accepts) const {
  std::vector<BoxCollider*> found;
  for (BoxCollider* collider : colliders) {
    if (collider->enabled && collider->Bounds().Touches(area) && accepts(collider->Object())) {
      found.push_back(collider);
    }
  }
  return found;
}

Handle<GameObject> Physics::OverlapPoint(Vec2 point, const Filter& accepts) const {
  const auto found = Touching({point, {}}, accepts);
  return found.empty() ? nullptr : &found.front()->Object();
}

Handle<GameObject> Physics::Linecast(Vec2 from, Vec2 to, const Filter& accepts) const {
  b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
  Handle<GameObject> nearest;
  // The search area is the box around the segment: from (1, 5) to (4, 1) it has its centre at
  // (2.5, 3) and a size of (3, 4).
  for (const BoxCollider* collider : Touching({(from + to) / 2.0F, glm::abs(to - from)}, accepts)) {
    if (b2RayCastOutput hit{}; Shape(*collider).RayCast(&hit, ray, identity, 0)) {
      // The ray is cut off at each hit, so a later collider can't replace it from farther away.
      ray.maxFraction = hit.fraction;
      nearest = &collider->Object();
    }
  }
  return nearest;
}

std::vector<GameObject*> Physics::OverlapCircle(Vec2 centre, float radius, const Filter& accepts) const {
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = radius;

  std::vector<GameObject*> found;
  for (const BoxCollider* collider : Touching({centre, Vec2(2 * radius)}, accepts)) {
    const b2PolygonShape shape = Shape(*collider);
    // A box can meet the square around the circle at a corner and still miss the circle.
    if (b2TestOverlap(&shape, 0, &circle, 0, identity, identity)) found.push_back(&collider->Object());
  }
  std::ranges::stable_sort(found, {}, [](const GameObject* object) {
    const Vec3 position = object->Position();
    return std::pair(position.x, position.y);
  });
  return found;
}

void Physics::ReportContacts() {
  // Gathered first, since a handler may switch colliders on and off.
  std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> begun;
  for (BoxCollider* collider : colliders) {
    if (!collider->reportsContacts) continue;
    // Emptied before the test of `enabled`, so a disabled collider starts afresh as well.
    const auto before = std::exchange(collider->touching, {});
    if (!collider->enabled) continue;
    const auto isAnother = [collider](const GameObject& object) { return &object != &collider->Object(); };
    for (const Handle<BoxCollider> other : Touching(collider->Bounds(), isAnother)) {
      collider->touching.push_back(other);
      if (std::ranges::find(before, other) == before.end()) begun.emplace_back(collider, other);
    }
  }

  for (const auto& contact : begun) {
    // An earlier handler may have removed either collider or disabled the first, so each pair is
    // tested just before its turn.
    if (!contact.first || !contact.second || !contact.first->enabled) continue;
    GameObject& other = contact.second->Object();
    for (const auto& component : contact.first->Object().Components()) {
      if (component->Alive()) Guarded([&] { component->OnCollisionEnter(other); });
    }
  }
}

}  // namespace vuzevoz
