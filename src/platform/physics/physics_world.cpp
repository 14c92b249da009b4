/*
 * Runs the scene's 2D physics by mirroring registered components into a Box2D world and copying
 * the results back. Registering a component only records it; the Box2D body, fixture or joint is
 * made or rebuilt in the next step that finds it absent or out of date. That step pushes object
 * and component state into Box2D, simulates, writes positions and velocities back to the objects,
 * and then tells both sides about trigger contacts. The scene works in pixels and degrees, Box2D
 * in metres and radians, so values are converted on each crossing. The entries hold plain
 * pointers, so a component has to be removed before it is destroyed.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"

namespace wumbly {

namespace {

constexpr float kPpm = PhysicsWorld::kPixelsPerMetre;
constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 180.f / kPi;
// A body moved by code by less than this (pixels, degrees) is where we left
// it: reading a position back through the hierarchy is not bit-exact.
constexpr float kMovedPixels = 0.01f, kTurnedDegrees = 0.01f;

// Scales only, with no shift or flip of an axis, so it serves velocities and gravity as well as
// positions.
b2Vec2 toMetres(Vec2 p) {
  return {p.x / kPpm, p.y / kPpm};
}
Vec2 toPixels(b2Vec2 p) {
  return {p.x * kPpm, p.y * kPpm};
}

b2BodyType box2dType(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Everything a fixture is built from; when it changes, the fixture is rebuilt.
struct ColliderShape {
  Affine2 toBody;  // collider space to the body's frame (position and rotation only)
  Vec2 offset;
  Vec2 size;     // boxes
  float radius;  // circles
  bool trigger;
  // The comparison is exact: the smallest difference in any field means a rebuild.
  bool operator==(const ColliderShape& o) const {
    return toBody.a == o.toBody.a && toBody.b == o.toBody.b && toBody.c == o.toBody.c &&
           toBody.d == o.toBody.d && toBody.tx == o.toBody.tx && toBody.ty == o.toBody.ty &&
           offset == o.offset && size == o.size && radius == o.radius && trigger == o.trigger;
  }
};

}  // namespace

// Box2D's objects are owned by the world member; the entries below only point at them, and a
// pointer must be nulled whenever Box2D frees what it names.
struct PhysicsWorld::Impl : b2ContactListener {
  struct BodyEntry {
    Rigidbody2D* rb;
    b2Body* body = nullptr;
    // The object's position and rotation as last read by syncBodies or writeBack; a later reading
    // that differs by more than the tolerance means that code moved the object.
    Vec2 placedAt{};
    float placedRotation = 0;
    // Box2D works out mass from the fixtures again when they, the type or the rotation lock
    // change, so the component's own mass has to be put back afterwards.
    bool massDirty = true;
  };
  struct ColliderEntry {
    Collider* collider;
    const BoxCollider* box;  // exactly one of these two, found once
    const CircleCollider* circle;
    Rigidbody2D* owner = nullptr;
    // Tells a null owner that was looked up (the collider belongs to the ground) from one not
    // looked up yet.
    bool ownerKnown = false;
    b2Fixture* fixture = nullptr;
    b2Body* fixtureBody = nullptr;
    ColliderShape shape{};
    // The stored shape has been dealt with. It is also true when the shape was too small for a
    // fixture, so such a collider is not tried again until its shape changes.
    bool built = false;
  };
  struct JointEntry {
    TargetJoint2D* joint;
    b2MouseJoint* mouse = nullptr;
    b2Body* body = nullptr;
  };
  struct TriggerPair {
    Collider* a;
    Collider* b;
  };

  explicit Impl(Engine& e) : engine(e), world(b2Vec2(0, 0)) {
    world.SetContactListener(this);
    // Left at the origin with no rotation, which is why shapeOf can take the identity as the
    // ground's frame.
    b2BodyDef def;
    def.type = b2_staticBody;
    ground = world.CreateBody(&def);
  }

  Engine& engine;
  b2World world;
  b2Body* ground;  // holds every static collider and anchors target joints
  std::vector<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  // Each collider's place in the vector above; the two must change together.
  std::unordered_map<const Collider*, std::size_t> colliderIndex;
  std::vector<JointEntry> joints;
  std::vector<TriggerPair> triggers;
  // Set when a body is added, removed or created; the next syncColliders then looks up every
  // collider's owner again.
  bool ownersStale = false;
  std::unordered_map<const SceneObject*, Affine2> parentMatrices;  // one step's cache

  // Box2D calls this in the middle of Step, while the world is locked against changes, so the pair
  // is only noted here and delivered once the step is over.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    triggers.push_back({reinterpret_cast<Collider*>(fa->GetUserData().pointer),
                        reinterpret_cast<Collider*>(fb->GetUserData().pointer)});
  }

  // Compares addresses without following them, so it also answers whether a body is registered.
  // The result points into the vector and does not outlive an add or a remove.
  BodyEntry* bodyOf(const Rigidbody2D* rb) {
    for (BodyEntry& b : bodies)
      if (b.rb == rb) return &b;
    return nullptr;
  }

  // The entry's owner must still be the one the fixture was built for, since it is used to find
  // the body whose mass changes.
  void destroyFixture(ColliderEntry& c) {
    if (!c.fixture) return;
    c.fixtureBody->DestroyFixture(c.fixture);
    if (c.fixtureBody != ground)
      if (BodyEntry* b = bodyOf(c.owner)) b->massDirty = true;
    c.fixture = nullptr;
    c.fixtureBody = nullptr;
    c.built = false;
  }

  // The nearest enabled body on the collider's object or above it.
  Rigidbody2D* findOwner(const Collider& c) {
    for (const SceneObject* o = &c.object(); o; o = o->parent())
      if (auto* rb = o->get<Rigidbody2D>(); rb && bodyOf(rb)) return rb;
    return nullptr;
  }

  Affine2 worldMatrixOf(const SceneObject& o) {
    const SceneObject* parent = o.parent();
    if (!parent) return o.localMatrix();
    auto it = parentMatrices.find(parent);
    // Siblings share one computation of their parent's matrix, so a thousand walls under one
    // object walk up the hierarchy once.
    if (it == parentMatrices.end()) it = parentMatrices.emplace(parent, parent->worldMatrix()).first;
    return it->second * o.localMatrix();
  }

  void syncBodies() {
    for (BodyEntry& b : bodies) {
      Rigidbody2D& rb = *b.rb;
      SceneObject& o = rb.object();
      const Vec2 at = o.position().xy();
      const float turn = o.rotation();
      if (!b.body) {
        b2BodyDef def;
        def.type = box2dType(rb.bodyType);
        def.position = toMetres(at);
        def.angle = turn / kDegrees;
        def.linearVelocity = toMetres(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ / kDegrees;
        def.bullet = rb.bullet;
        def.fixedRotation = rb.fixedRotation;
        b.body = world.CreateBody(&def);
        b.placedAt = at;
        b.placedRotation = turn;
        b.massDirty = true;
        // The new body may now take over colliders that have been attached to the ground or to
        // another body.
        ownersStale = true;
      } else if ((at - b.placedAt).length() > kMovedPixels ||
                 std::fabs(turn - b.placedRotation) > kTurnedDegrees) {
        // Code moved the object: the body goes there, keeping its velocity.
        b.body->SetTransform(toMetres(at), turn / kDegrees);
        // A sleeping body would otherwise stay asleep in its new place, and gravity would not act
        // on it.
        b.body->SetAwake(true);
        b.placedAt = at;
        b.placedRotation = turn;
      }
      b2Body& body = *b.body;
      if (body.GetType() != box2dType(rb.bodyType)) {
        body.SetType(box2dType(rb.bodyType));
        b.massDirty = true;
      }
      if (body.IsBullet() != rb.bullet) body.SetBullet(rb.bullet);
      if (body.IsFixedRotation() != rb.fixedRotation) {
        body.SetFixedRotation(rb.fixedRotation);
        b.massDirty = true;
      }
      body.SetLinearDamping(rb.linearDrag);
      body.SetAngularDamping(rb.angularDrag);
      body.SetGravityScale(rb.gravityScale);
      if (rb.velocitySet_) body.SetLinearVelocity(toMetres(rb.velocity_));
      if (rb.angularVelocitySet_) body.SetAngularVelocity(rb.angularVelocity_ / kDegrees);
      if ((rb.velocitySet_ && rb.velocity_ != Vec2{}) || (rb.angularVelocitySet_ && rb.angularVelocity_ != 0))
        body.SetAwake(true);
      // Only a velocity set by code since the last step is pushed; without this reset the stored
      // value would overwrite the simulated one each time.
      rb.velocitySet_ = rb.angularVelocitySet_ = false;
    }
  }

  ColliderShape shapeOf(ColliderEntry& c, b2Body* on) {
    const Collider& col = *c.collider;
    Affine2 frame;  // the body's frame in the world: identity for the ground
    if (on != ground) {
      const b2Vec2 p = on->GetPosition();
      frame = Affine2::trs(toPixels(p), on->GetAngle() * kDegrees, {1, 1});
    }
    // Zeroed first, so that the size of a circle or the radius of a box compares equal from step
    // to step.
    ColliderShape s{};
    // Takes collider space to the world and from there into the body's frame. With an unrotated
    // body at (200, 100) and an unrotated collider object at (230, 100), the shift left over is
    // (30, 0). The frame has no scale, so the object's scale stays in this matrix and ends up in
    // the fixture.
    s.toBody = frame.inverse() * worldMatrixOf(col.object());
    s.offset = col.offset;
    s.trigger = col.isTrigger;
    if (c.box) s.size = c.box->size;
    if (c.circle) s.radius = c.circle->radius;
    return s;
  }

  // Replaces the collider's fixture with one made from the given shape. It may leave the collider
  // with none, and the shape is stored before that is decided.
  void build(ColliderEntry& c, b2Body* on, const ColliderShape& s) {
    destroyFixture(c);
    c.shape = s;
    c.built = true;
    b2FixtureDef def;
    def.isSensor = s.trigger;
    def.friction = 0.4f;
    def.restitution = 0;
    def.density = 1;
    // The way back from a fixture to its collider, read in BeginContact.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c.collider);
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (c.box) {
      const Vec2 h = s.size * 0.5f;
      // Corners 0 to 1 span the width and 0 to 3 the height, which the thinness test below relies
      // on. A size of 40 by 20 with offset (5, 0) runs from x = -15 to 25 before the matrix is
      // applied.
      const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      b2Vec2 corners[4];
      for (int i = 0; i < 4; ++i) corners[i] = toMetres(s.toBody.apply(s.offset + local[i]));
      // Box2D cannot hold a box thinner than its own tolerance; such a
      // collider touches nothing, as a zero-sized one would.
      const float w = (toPixels(corners[1]) - toPixels(corners[0])).length() / kPpm;
      const float hgt = (toPixels(corners[3]) - toPixels(corners[0])).length() / kPpm;
      if (w < 4 * b2_linearSlop || hgt < 4 * b2_linearSlop) return;
      polygon.Set(corners, 4);
      def.shape = &polygon;
    } else if (c.circle) {
      // A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 10 under
      // scale (2, 0.5) becomes 20 pixels.
      const float scale = std::max(std::hypot(s.toBody.a, s.toBody.b), std::hypot(s.toBody.c, s.toBody.d));
      const float r = s.radius * scale / kPpm;
      if (r < 2 * b2_linearSlop) return;
      circle.m_p = toMetres(s.toBody.apply(s.offset));
      circle.m_radius = r;
      def.shape = &circle;
    } else {
      return;  // a shape this world does not know
    }
    // Box2D copies the shape, so the local polygon and circle may go out of scope.
    c.fixture = on->CreateFixture(&def);
    c.fixtureBody = on;
    if (on != ground)
      if (BodyEntry* b = bodyOf(c.owner)) b->massDirty = true;
  }

  void syncColliders() {
    // Objects may have moved since the last step, so no matrix is carried over.
    parentMatrices.clear();
    for (ColliderEntry& c : colliders) {
      if (ownersStale || !c.ownerKnown) {
        Rigidbody2D* owner = findOwner(*c.collider);
        // Done before the owner is replaced, and needed even if the shape stays equal: a body at
        // the origin has the same frame as the ground, so the comparison below would leave the
        // fixture on the wrong body.
        if (owner != c.owner || !c.ownerKnown) destroyFixture(c);
        c.owner = owner;
        c.ownerKnown = true;
      }
      BodyEntry* b = c.owner ? bodyOf(c.owner) : nullptr;
      b2Body* on = b && b->body ? b->body : ground;
      const ColliderShape s = shapeOf(c, on);
      if (!c.built || !(s == c.shape)) build(c, on, s);
    }
    ownersStale = false;
  }

  void applyMasses() {
    for (BodyEntry& b : bodies) {
      if (!b.massDirty || !b.body) continue;
      b.massDirty = false;
      // Starts again from the mass the fixtures give, so the ratio below is taken from the shape
      // and not from an earlier override.
      b.body->ResetMassData();
      if (b.body->GetType() != b2_dynamicBody) continue;
      b2MassData md;
      b.body->GetMassData(&md);
      const float want = std::max(b.rb->mass, 1e-4f);
      if (md.mass > 0) {
        // Inertia grows in proportion to mass, which keeps the shape's way of turning: fixtures
        // weighing 2 with a wanted mass of 6 triple it.
        md.I *= want / md.mass;
        md.mass = want;
        b.body->SetMassData(&md);
      }
    }
  }

  void syncJoints() {
    for (JointEntry& j : joints) {
      TargetJoint2D& tj = *j.joint;
      auto* rb = tj.object().get<Rigidbody2D>();
      BodyEntry* b = rb ? bodyOf(rb) : nullptr;
      b2Body* body = b ? b->body : nullptr;
      // The object's body has gone or been replaced, so a joint to the old one is useless; a new
      // one is made below if there is a dynamic body.
      if (j.mouse && j.body != body) {
        world.DestroyJoint(j.mouse);
        j.mouse = nullptr;
      }
      if (!body || body->GetType() != b2_dynamicBody) continue;
      if (!j.mouse) {
        b2MouseJointDef def;
        def.bodyA = ground;
        def.bodyB = body;
        // Anchored at the body's centre, so the pull does not spin it.
        def.target = body->GetPosition();
        def.maxForce = tj.maxForce;
        // The ground holds every static collider: joined to it, the body
        // must still collide with them.
        def.collideConnected = true;
        j.mouse = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
        j.body = body;
        // A joint that was given no target holds the body where it is.
        if (!tj.hasTarget_) tj.setTarget(toPixels(body->GetPosition()));
      }
      // A damped spring: stiffness is m * omega^2 and damping 2 * m * ratio * omega. Mass 2,
      // frequency 5 and ratio 1 give omega of about 31.4, stiffness 1974 and damping 126. Both
      // depend on the mass, so applyMasses has to run first.
      const float m = body->GetMass();
      const float omega = 2 * kPi * tj.frequency;
      j.mouse->SetStiffness(m * omega * omega);
      j.mouse->SetDamping(2 * m * tj.dampingRatio * omega);
      j.mouse->SetMaxForce(tj.maxForce);
      const b2Vec2 target = toMetres(tj.target_);
      if (!(j.mouse->GetTarget() == target)) j.mouse->SetTarget(target);
    }
  }

  void writeBack() {
    for (BodyEntry& b : bodies) {
      if (!b.body || b.body->GetType() == b2_staticBody) continue;
      Rigidbody2D& rb = *b.rb;
      SceneObject& o = rb.object();
      const Vec3 was = o.position();
      const Vec2 at = toPixels(b.body->GetPosition());
      o.setPosition({at.x, at.y, was.z});
      if (!rb.fixedRotation) o.setRotation(b.body->GetAngle() * kDegrees);
      // Read back from the object instead of copied from the body, so that the next syncBodies
      // compares two readings of the same kind and does not take rounding for a move by code.
      b.placedAt = o.position().xy();
      b.placedRotation = o.rotation();
      rb.velocity_ = toPixels(b.body->GetLinearVelocity());
      rb.angularVelocity_ = b.body->GetAngularVelocity() * kDegrees;
    }
  }

  // Box2D frees a body's joints along with the body, which would leave the entries pointing at
  // freed memory. The entries themselves stay, so syncJoints can make a joint again later.
  void removeJointsOn(b2Body* body) {
    for (JointEntry& j : joints)
      if (j.mouse && j.body == body) {
        world.DestroyJoint(j.mouse);
        j.mouse = nullptr;
        j.body = nullptr;
      }
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

// Defined here because deleting the Impl needs its full type.
PhysicsWorld::~PhysicsWorld() = default;

// Adding twice has no effect. The fixture comes with the next step that has a body to simulate.
void PhysicsWorld::add(Collider& c) {
  if (impl_->colliderIndex.count(&c)) return;
  impl_->colliderIndex[&c] = impl_->colliders.size();
  impl_->colliders.push_back(
      {&c, dynamic_cast<const BoxCollider*>(&c), dynamic_cast<const CircleCollider*>(&c)});
}

void PhysicsWorld::remove(Collider& c) {
  auto it = impl_->colliderIndex.find(&c);
  if (it == impl_->colliderIndex.end()) return;
  const std::size_t i = it->second;
  impl_->destroyFixture(impl_->colliders[i]);
  impl_->colliderIndex.erase(it);
  // The last one takes its place: a scene of a thousand walls unloads in
  // linear time, and the order stays the same from run to run.
  auto& all = impl_->colliders;
  // Removing B from A, B, C, D leaves A, D, C, and D's index becomes 1. The last entry itself
  // needs no move.
  if (i + 1 != all.size()) {
    all[i] = all.back();
    impl_->colliderIndex[all[i].collider] = i;
  }
  all.pop_back();
}

// The Box2D body is made in the next step, from the position and settings the object has by then.
void PhysicsWorld::add(Rigidbody2D& b) {
  if (impl_->bodyOf(&b)) return;
  impl_->bodies.push_back({&b});
  impl_->ownersStale = true;
}

void PhysicsWorld::remove(Rigidbody2D& b) {
  auto& bodies = impl_->bodies;
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](const Impl::BodyEntry& e) { return e.rb == &b; });
  if (it == bodies.end()) return;
  if (it->body) {
    impl_->removeJointsOn(it->body);
    // Its colliders go with it; they fall back to being static, or to a body above.
    for (Impl::ColliderEntry& c : impl_->colliders)
      if (c.fixtureBody == it->body) {
        // Cleared without destroying, as DestroyBody below frees the fixtures. Resetting built
        // forces a rebuild even if the shape relative to the new body is the same.
        c.fixture = nullptr;
        c.fixtureBody = nullptr;
        c.built = false;
      }
    impl_->world.DestroyBody(it->body);
  }
  bodies.erase(it);
  impl_->ownersStale = true;
}

void PhysicsWorld::add(TargetJoint2D& j) {
  for (auto& e : impl_->joints)
    if (e.joint == &j) return;
  impl_->joints.push_back({&j});
}

void PhysicsWorld::remove(TargetJoint2D& j) {
  auto& joints = impl_->joints;
  auto it =
      std::find_if(joints.begin(), joints.end(), [&](const Impl::JointEntry& e) { return e.joint == &j; });
  if (it == joints.end()) return;
  // Null if the body was removed first, because removeJointsOn has cleared it.
  if (it->mouse) impl_->world.DestroyJoint(it->mouse);
  joints.erase(it);
}

// Registers a component under whichever kinds it matches; one that matches none is ignored.
void PhysicsWorld::add(Component& c) {
  if (auto* col = dynamic_cast<Collider*>(&c)) add(*col);
  if (auto* rb = dynamic_cast<Rigidbody2D*>(&c)) add(*rb);
  if (auto* j = dynamic_cast<TargetJoint2D*>(&c)) add(*j);
}

// A list of its own, so the caller can add or remove components while walking it.
std::vector<Component*> PhysicsWorld::members() const {
  std::vector<Component*> out;
  for (auto& b : impl_->bodies) out.push_back(b.rb);
  for (auto& c : impl_->colliders) out.push_back(c.collider);
  for (auto& j : impl_->joints) out.push_back(j.joint);
  return out;
}

// Counts bodies that exist in Box2D: one added since the last step is not included yet, and the
// ground never is.
int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& b : impl_->bodies) n += b.body != nullptr;
  return n;
}

void PhysicsWorld::deliverTrigger(Component& to, Collider& other) {
  to.onTriggerEnter(other);
}

void PhysicsWorld::step(double dt) {
  Impl& w = *impl_;
  // Static colliders alone never touch anything: nothing to do.
  if (w.bodies.empty()) return;
  w.world.SetGravity(toMetres(gravity));
  // The order matters: colliders need the bodies they attach to, masses need the finished
  // fixtures, and joints need the final masses.
  w.syncBodies();
  w.syncColliders();
  w.applyMasses();
  w.syncJoints();
  w.triggers.clear();
  // Eight velocity and three position iterations of the solver per step.
  w.world.Step(float(dt), 8, 3);
  // Comes before the trigger calls, so handlers see the positions and velocities after the step.
  w.writeBack();

  // Both sides hear of it, the trigger and what entered it. A handler may
  // destroy either object, so each delivery checks both are still there.
  const std::vector<Impl::TriggerPair> entered = std::move(w.triggers);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  w.triggers.clear();
  for (const Impl::TriggerPair& p : entered) {
    const Weak<Component> a = p.a->weak(), b = p.b->weak();
    for (int side = 0; side < 2; ++side) {
      Collider& self = side == 0 ? *p.a : *p.b;
      Collider& other = side == 0 ? *p.b : *p.a;
      if (!a || !b) break;
      // A handler may add or remove components on this object, so the loop walks weak copies
      // instead of the live list. One that has been destroyed or disabled by the time its turn
      // comes is skipped.
      std::vector<Weak<Component>> listeners;
      for (auto& c : self.object().components()) listeners.push_back(c->weak());
      for (const Weak<Component>& l : listeners) {
        if (!a || !b) break;
        if (Component* c = l.get(); c && c->isActiveAndEnabled()) deliverTrigger(*c, other);
      }
    }
  }
}

}  // namespace wumbly
