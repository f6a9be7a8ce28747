/*
 * Runs physics on the ground plane: solid colliders become Box2D fixtures, while triggers are kept
 * as bare shapes outside Box2D. A step copies moved transforms into the bodies, simulates, writes
 * the result back, then looks the triggers up in per-layer grids and compares the findings with
 * each trigger's earlier contacts to get enters and exits. Handlers run after that search, and
 * since they may remove colliders, pairs travel as ids and are looked up again. Queries also copy
 * moved transforms in first, so they are right between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/core/EngineLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// Solver passes Box2D makes in one step, over velocities and then over overlaps. More passes
// separate crowded bodies better and cost more time.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Placements closer than this count as unchanged, so rounding does not rebuild shapes every step.
constexpr float PLACEMENT_TOLERANCE = 1e-4f;
// Rays without an end are cut here.
constexpr float LONGEST_RAY = 100000.0f;

// The yaw of a rotation about the vertical axis, in radians: the heading of its forward direction.
float Yaw(const glm::quat& rotation) {
    // Callers negate the result to get a Box2D angle. A yaw of 90 degrees turns forward from +Z to
    // +X, which on the plane is (0, 1) to (1, 0), a turn of -90 degrees.
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    if (std::abs(forward.x) < 1e-6f && std::abs(forward.z) < 1e-6f) {
        // Looking straight up or down: take the heading of the up direction instead.
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        // The factor forward.y picks the sign. Looking straight down (forward.y = -1) the up
        // direction points along the heading, and looking straight up (forward.y = 1) it points
        // against it.
        return std::atan2(-up.x * forward.y, -up.z * forward.y);
    }
    return std::atan2(forward.x, forward.z);
}

// World Z becomes Box2D's y and the height is dropped. WriteBack undoes this mapping and takes the
// height from the transform.
b2Vec2 Ground(const glm::vec3& v) {
    return b2Vec2(v.x, v.z);
}

glm::vec2 Rotate(const glm::vec2& v, float b2Angle) {
    const float c = std::cos(b2Angle);
    const float s = std::sin(b2Angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Absolute values, so that a mirrored (negative) scale still gives a positive disc size.
float MaxAbs(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

bool Near(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x - b.x) <= PLACEMENT_TOLERANCE && std::abs(a.y - b.y) <= PLACEMENT_TOLERANCE;
}

float AngleDifference(float a, float b) {
    // fmod leaves a value between -2 pi and 2 pi, and the branches fold it to the short way round.
    // For 3.1 and -3.1 the difference 6.2 becomes about -0.083, so the angles count as 0.083
    // apart.
    float d = std::fmod(a - b, 2.0f * b2_pi);
    if (d > b2_pi) {
        d -= 2.0f * b2_pi;
    } else if (d < -b2_pi) {
        d += 2.0f * b2_pi;
    }
    return std::abs(d);
}

// Compares by position in the list, which works because both lists follow the order of ShapeParts.
bool SamePieces(const std::vector<PhysicsColliderRecord::Piece>& a,
                const std::vector<PhysicsColliderRecord::Piece>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Shape != b[i].Shape || !Near(a[i].Center, b[i].Center) || !Near(a[i].Half, b[i].Half) ||
            AngleDifference(a[i].Angle, b[i].Angle) > PLACEMENT_TOLERANCE) {
            return false;
        }
    }
    return true;
}

// The pointer was stored by BuildFixtures. It stays good while _colliders grows or is reordered,
// since the records are held by unique_ptr and do not move themselves.
PhysicsColliderRecord* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsColliderRecord*>(fixture->GetUserData().pointer);
}

// The largest local stamp from a collider's transform up to its body's, the body's own not counted (it
// moves the whole body). A chain that no longer reaches the body runs to the top: one on it was reparented,
// which raised its stamp.
uint64_t ChainStamp(const Transform& collider, const Transform& body) {
    // Comparing this value with the one kept at the last build tells whether anything between
    // collider and body changed. When both are on the same object the loop does not run and the
    // result is 0.
    uint64_t stamp = 0;
    for (const Transform* t = &collider; t != nullptr && t != &body; t = t->Parent()) {
        stamp = std::max(stamp, t->LocalStamp());
    }
    return stamp;
}

// A layer past 31 has no bit, so no mask finds it, not even ALL_LAYERS. The range test must come
// first, as a shift by 32 or more is undefined.
bool InMask(uint32_t layer, uint32_t mask) {
    return layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

// Box2D asks this before it makes a contact between two fixtures. The answer comes from the layers
// copied into the records, so a change of layer or matrix takes effect for existing contacts only
// through Refilter.
bool PhysicsWorld::SolidFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Only solids are fixtures: triggers are matched by the world itself.
    return _world.LayersCollide(RecordOf(a)->Layer, RecordOf(b)->Layer);
}

// Built on the first call, and with it the hook that steps it: until something uses the world, the
// engine loop has no physics step to run.
PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

// The gravity is zero because the plane is horizontal: a pull along it would push every dynamic
// body sideways.
PhysicsWorld::PhysicsWorld() : _filter(*this), _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _world->SetContactFilter(&_filter);
    // Fills the layer matrix before anything can read it.
    ResetSettings();
    EngineLoop::AddHook(EngineLoop::Phase::FixedStep, [] { Instance().Step(Time::FixedDeltaTime()); });
}

// ---- Layers ----

bool PhysicsWorld::LayersCollide(uint32_t a, uint32_t b) const {
    // Layers past 31 have no row in the matrix and meet everything. GridsMet follows the same
    // rule, and the two must agree.
    if (a >= 32 || b >= 32) {
        return true;
    }
    // One row is enough, because the writers of the matrix set or clear both (a, b) and (b, a).
    return (_collides[a] & (1u << b)) != 0;
}

void PhysicsWorld::SetLayersCollide(uint32_t a, uint32_t b, bool collide) {
    if (a >= 32 || b >= 32) {
        return;
    }
    if (collide) {
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    } else {
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    }
    // Box2D and the trigger pass both keep earlier answers, so without this a pair at rest would
    // stay as it was until one side moved.
    RefilterAll();
}

void PhysicsWorld::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
    // Starts from every pair colliding, then only clears bits. An exclusive layer that lists a
    // partner therefore cannot bring back a pair that is ignored, or one that the partner's own
    // exclusive entry leaves out.
    _collides.fill(0xFFFFFFFFu);
    const auto ignore = [this](uint32_t a, uint32_t b) {
        if (a < 32 && b < 32) {
            _collides[a] &= ~(1u << b);
            _collides[b] &= ~(1u << a);
        }
    };
    for (const auto& pair : matrix.Ignored) {
        ignore(pair.A, pair.B);
    }
    for (const auto& exclusive : matrix.Exclusive) {
        // For layer 11 with [10], kept is 1 << 10, so the loop below clears layer 11 against all
        // 31 others, itself included, and leaves only the pair 11 and 10.
        uint32_t kept = 0;
        for (const uint32_t layer : exclusive.With) {
            kept |= layer < 32 ? 1u << layer : 0u;
        }
        for (uint32_t other = 0; other < 32; ++other) {
            if ((kept & (1u << other)) == 0) {
                ignore(exclusive.Layer, other);
            }
        }
    }
    RefilterAll();
}

void PhysicsWorld::ResetSettings() {
    SetCollisionMatrix({});
}

void PhysicsWorld::RefilterAll() {
    // Makes the next FillGrids count every collider as moved, so that triggers at rest are matched
    // against everything again. The loop below does the same for solid pairs, which Box2D tracks
    // itself.
    _retestAll = true;
    for (const auto& record : _colliders) {
        for (b2Fixture* fixture : record->Fixtures) {
            fixture->Refilter();
        }
    }
}

// ---- Bodies ----

PhysicsBodyRecord* PhysicsWorld::NewBody(SceneObject& object, b2BodyType type) {
    // Makes the Box2D body and its record at the object's present place. The caller fills in Rigid
    // for a rigid body; left null, the record stands for a static body, which Detach deletes with
    // its last collider.
    Transform* transform = object.GetTransform();
    b2BodyDef def;
    def.type = type;
    def.position = Ground(transform->Position());
    def.angle = -Yaw(transform->Rotation());
    auto record = std::make_unique<PhysicsBodyRecord>();
    record->Body = _world->CreateBody(&def);
    record->Object = &object;
    record->ObjectTransform = transform;
    // The body already stands where the transform is, so the next SyncFromTransforms has nothing
    // to teleport.
    record->SyncedVersion = transform->WorldVersion();
    // Its own slot in _bodies, which DeleteBody needs to remove it without a search. Whoever
    // reorders _bodies must keep this right.
    record->Index = _bodies.size();
    PhysicsBodyRecord* raw = record.get();
    _bodies.push_back(std::move(record));
    return raw;
}

// Expects that no collider rides on the body any more and, for a static one, that _staticBodies
// has forgotten it, as the record is freed here.
void PhysicsWorld::DeleteBody(PhysicsBodyRecord* record) {
    _world->DestroyBody(record->Body);
    // Copied first, because the assignment below frees the record. The last body takes the free
    // slot: with five bodies, deleting slot 1 moves the body of slot 4 there and sets its Index to
    // 1.
    const size_t index = record->Index;
    if (index + 1 != _bodies.size()) {
        _bodies[index] = std::move(_bodies.back());
        _bodies[index]->Index = index;
    }
    _bodies.pop_back();
}

PhysicsBodyRecord* PhysicsWorld::StaticBodyFor(SceneObject& object) {
    // All static colliders on one object share one body, made for the first and deleted by Detach
    // with the last.
    if (auto it = _staticBodies.find(&object); it != _staticBodies.end()) {
        return it->second;
    }
    PhysicsBodyRecord* record = NewBody(object, b2_staticBody);
    _staticBodies.emplace(&object, record);
    return record;
}

PhysicsBodyRecord* PhysicsWorld::BodyFor(const Collider& collider) {
    // Starts at the collider's own object, so the nearest rigid body wins. One without a record is
    // not in the world and is passed over, and the search goes on above it.
    for (SceneObject* object = collider.Owner(); object != nullptr; object = object->Parent()) {
        if (auto* rigidbody = object->GetComponent<Rigidbody>(); rigidbody != nullptr && rigidbody->_record) {
            return rigidbody->_record;
        }
    }
    return StaticBodyFor(*collider.Owner());
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    // Does nothing for a rigid body already in the world, so a repeated call cannot make a second
    // body.
    if (rigidbody._record != nullptr || rigidbody.Owner() == nullptr) {
        return;
    }
    PhysicsBodyRecord* record =
        NewBody(*rigidbody.Owner(), rigidbody.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    record->Rigid = &rigidbody;
    // Must be set before RehomeColliders, which finds bodies through this pointer.
    rigidbody._record = record;
    ApplyBodySettings(rigidbody);
    // The velocity stored while there was no body, including the one RemoveBody saved, so a body
    // that leaves and returns goes on at its old speed.
    record->Body->SetLinearVelocity(Ground(rigidbody._pendingVelocity));
    // Colliders on or below the object may ride on a static body or on a rigid body further up.
    // Those for which this one is now the nearest move over.
    RehomeColliders(*rigidbody.Owner());
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (record == nullptr) {
        return;
    }
    const b2Vec2 velocity = record->Body->GetLinearVelocity();
    rigidbody._pendingVelocity = glm::vec3(velocity.x, 0.0f, velocity.y);
    // Cleared before the colliders look for a new body, or BodyFor would hand them the one that is
    // leaving.
    rigidbody._record = nullptr;
    // Its colliders fall back to a rigid body further up or to static bodies of their own.
    const std::vector<PhysicsColliderRecord*> riders = record->Riders;
    // Walks a copy, as Detach erases from Riders. The record's Rigid is still set, which keeps
    // Detach from deleting the body with its last rider: DeleteBody below does that once.
    for (PhysicsColliderRecord* rider : riders) {
        Detach(*rider);
        // The collider's contacts survive the move to another body, since only DropContacts clears
        // them. No exit or fresh enter comes from the change itself.
        if (rider->Owner->IsActiveAndEnabled()) {
            Attach(*rider, BodyFor(*rider->Owner));
        } else {
            // Going away in the same deactivation; its own OnDisable finds it gone.
            RemoveCollider(*rider->Owner);
        }
    }
    DeleteBody(record);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (record == nullptr) {
        return;
    }
    b2Body* body = record->Body;
    body->SetType(rigidbody.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    body->SetFixedRotation(rigidbody.FixedRotation());
    body->SetLinearDamping(rigidbody.Drag());
    // Without the bullet flag Box2D sweeps a dynamic body against static and kinematic ones, but
    // not against other dynamic ones.
    body->SetBullet(false);
    // Comes last, because a change of type or of fixed rotation makes Box2D work the mass out
    // again from the fixtures, which would lose the rigid body's own mass.
    UpdateMass(*record);
}

// Box2D derives mass from the fixtures' area, so this must run after every change to them to put
// the Rigidbody's mass back.
void PhysicsWorld::UpdateMass(PhysicsBodyRecord& record) {
    if (record.Rigid == nullptr || record.Body->GetType() != b2_dynamicBody) {
        return;
    }
    // Undoes the mass set by the last call, so that the inertia read below is that of the present
    // fixtures.
    record.Body->ResetMassData();
    b2MassData data;
    record.Body->GetMassData(&data);
    // Kept above zero, since Box2D would take a mass of zero or less as 1.
    const float mass = std::max(record.Rigid->Mass(), 1e-4f);
    // The inertia keeps the shape's proportions: fixtures of mass 4 and inertia 8 on a body of
    // mass 2 give 8 * 2 / 4 = 4. Without fixtures there is nothing to scale, and half the mass
    // stands in.
    data.I = data.mass > 0.0f ? data.I * mass / data.mass : mass * 0.5f;
    data.mass = mass;
    // The body turns about its object's origin wherever its colliders sit. The inertia from
    // GetMassData is already about that point, so it needs no shift.
    data.center = b2Vec2(0.0f, 0.0f);
    record.Body->SetMassData(&data);
}

void PhysicsWorld::RehomeColliders(SceneObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(false)) {
        PhysicsColliderRecord* record = collider->_record;
        if (record == nullptr) {
            continue;
        }
        // Asked for each collider afresh, as a nested rigid body may be nearer than root's. A
        // collider whose body stays the same is not rebuilt.
        PhysicsBodyRecord* body = BodyFor(*collider);
        if (body != record->Body) {
            Detach(*record);
            Attach(*record, body);
        }
    }
}

// ---- Colliders ----

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._record != nullptr || collider.Owner() == nullptr) {
        return;
    }
    auto record = std::make_unique<PhysicsColliderRecord>();
    record->Owner = &collider;
    record->Object = collider.Owner();
    record->OwnTransform = collider.Owner()->GetTransform();
    record->Id = collider.InstanceId();
    // Counts joins and is not used again, so a collider that is disabled and enabled goes to the
    // end of the order OverlapSphere returns.
    record->Order = _nextOrder++;
    record->Index = _colliders.size();
    record->Layer = collider.Layer();
    // Layer and Trigger must be in place before Attach: Trigger decides between fixtures and bare
    // shapes.
    record->Trigger = collider.IsTrigger();
    PhysicsColliderRecord* raw = record.get();
    collider._record = raw;
    _colliders.push_back(std::move(record));
    _byId.emplace(raw->Id, raw);
    // Building marks the record as changed, so the next step matches it against everything and
    // reports what it already overlaps.
    Attach(*raw, BodyFor(collider));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    PhysicsColliderRecord* record = collider._record;
    if (record == nullptr) {
        return;
    }
    // Tells a delivery in progress that a collider left, so that it checks its two sides again.
    ++_removals;
    // Must come before the record is freed: the fixtures carry its address, and so does the body's
    // list of riders.
    Detach(*record);
    // Its contacts end without an exit.
    DropContacts(*record);
    const uint64_t id = record->Id;
    _byId.erase(id);
    collider._record = nullptr;
    // Filling the gap with the last record changes the order of _colliders. Results that need a
    // stable order are therefore sorted, by Order in OverlapSphere and by pair in Step.
    const size_t index = record->Index;
    if (index + 1 != _colliders.size()) {
        _colliders[index] = std::move(_colliders.back());
        _colliders[index]->Index = index;
    }
    _colliders.pop_back();
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    PhysicsColliderRecord* record = collider._record;
    if (record == nullptr) {
        return;
    }
    // A mere change of size or centre skips this and keeps the contacts, so the next step sends an
    // exit only if the pair has really come apart.
    if (record->Trigger != collider.IsTrigger()) {
        // Becoming a trigger or a solid starts the collider's contacts afresh, without exits.
        DropContacts(*record);
        record->Trigger = collider.IsTrigger();
    }
    // DestroyFixtures empties both the fixtures and the bare shapes, so it is right whichever kind
    // the collider had before Trigger changed.
    DestroyFixtures(*record);
    BuildFixtures(*record);
}

// Takes the record out of every contact list, its own and those of other triggers. The lists hold
// plain pointers, so none may be left once the record is freed.
void PhysicsWorld::DropContacts(PhysicsColliderRecord& record) {
    for (const PhysicsColliderRecord::Contact& contact : record.Touching) {
        --contact.Record->ListedBy;
    }
    record.Touching.clear();
    if (record.ListedBy == 0) {
        return;
    }
    // ListedBy is the number of triggers that list this record. It lets the scan stop early: when
    // two triggers list it, the loop ends as soon as the second entry is erased, however many
    // colliders follow.
    int listed = std::exchange(record.ListedBy, 0);
    for (const auto& other : _colliders) {
        if (listed == 0) {
            break;
        }
        auto& touching = other->Touching;
        // Binary search relies on Touching being sorted by id, which UpdateTouching maintains.
        const auto it = std::lower_bound(
            touching.begin(), touching.end(), record.Id,
            [](const PhysicsColliderRecord::Contact& contact, uint64_t id) { return contact.Id < id; });
        if (it != touching.end() && it->Id == record.Id) {
            touching.erase(it);
            --listed;
        }
    }
}

// Expects a record without a body, either new or just detached. Otherwise the old body would keep
// it among its riders.
void PhysicsWorld::Attach(PhysicsColliderRecord& record, PhysicsBodyRecord* body) {
    record.Body = body;
    body->Riders.push_back(&record);
    BuildFixtures(record);
}

void PhysicsWorld::Detach(PhysicsColliderRecord& record) {
    PhysicsBodyRecord* body = record.Body;
    if (body == nullptr) {
        return;
    }
    // Needs record.Body, so it runs before the pointer is cleared.
    DestroyFixtures(record);
    record.Body = nullptr;
    body->Riders.erase(std::find(body->Riders.begin(), body->Riders.end(), &record));
    // A static body exists only for its colliders and goes with the last one. A rigid body stays
    // without any until RemoveBody. After this call the caller must not use the old body unless it
    // knows that it stayed.
    if (body->Riders.empty() && body->Rigid == nullptr) {
        _staticBodies.erase(body->Object);
        DeleteBody(body);
    } else {
        UpdateMass(*body);
    }
}

std::vector<PhysicsColliderRecord::Piece> PhysicsWorld::ComputePieces(
    const PhysicsColliderRecord& record) const {
    // Expresses each shape part in the body's space, where Box2D wants it. Works from the
    // transforms, not from the Box2D body, which may lag behind them until the next sync.
    const Transform* own = record.Owner->GetTransform();
    const Transform* bodyTransform = record.Body->Object->GetTransform();
    const glm::vec3 bodyPosition = bodyTransform->Position();
    const float bodyAngle = -Yaw(bodyTransform->Rotation());
    const float ownAngle = -Yaw(own->Rotation());
    const glm::vec3 scale = own->LossyScale();
    const float discScale = MaxAbs(scale);

    std::vector<PhysicsColliderRecord::Piece> pieces;
    for (const ColliderShapePart& part : record.Owner->ShapeParts()) {
        const glm::vec3 world = own->TransformPoint(part.Center);
        PhysicsColliderRecord::Piece piece;
        piece.Shape = part.Shape;
        // Turns the world offset back by the body's angle. For a body with a yaw of 90 degrees
        // (angle -90), a part 2 units along world X gives (0, 2), which is 2 units straight ahead
        // of the body.
        piece.Center = Rotate(glm::vec2(world.x - bodyPosition.x, world.z - bodyPosition.z), -bodyAngle);
        piece.Angle = ownAngle - bodyAngle;
        if (part.Shape == ColliderShapePart::Kind::Disc) {
            // The largest component counts even when it is the vertical one: a radius of 0.5 under
            // scale (1, 3, 2) becomes 1.5.
            piece.Half = glm::vec2(part.HalfExtents.x * discScale, 0.0f);
        } else {
            // The part's depth along Z goes into Half.y, in line with Ground. The absolute values
            // keep a mirrored box from getting negative sizes.
            piece.Half =
                glm::vec2(part.HalfExtents.x * std::abs(scale.x), part.HalfExtents.z * std::abs(scale.z));
        }
        pieces.push_back(piece);
    }
    return pieces;
}

void PhysicsWorld::BuildFixtures(PhysicsColliderRecord& record) {
    // Expects Fixtures and Shapes to be empty, as the loop below only appends. The values stored
    // next are what SyncFromTransforms compares with to decide whether a rebuild is due.
    record.Pieces = ComputePieces(record);
    record.ObjectVersion = record.Owner->GetTransform()->WorldVersion();
    record.ChainStamp = ChainStamp(*record.Owner->GetTransform(), *record.Body->Object->GetTransform());
    record.Scale = record.Owner->GetTransform()->LossyScale();
    record.Layer = record.Owner->Layer();
    // Makes the next FillGrids work out the grid entries again, even if the body has not moved.
    record.Changed = true;
    for (const auto& piece : record.Pieces) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2Shape* shape = nullptr;
        if (piece.Shape == ColliderShapePart::Kind::Disc) {
            circle.m_p = b2Vec2(piece.Center.x, piece.Center.y);
            // A collider scaled to zero still needs a shape with some size, so radii and half
            // sides are raised to Box2D's slop.
            circle.m_radius = std::max(piece.Half.x, b2_linearSlop);
            shape = &circle;
        } else {
            box.SetAsBox(std::max(piece.Half.x, b2_linearSlop), std::max(piece.Half.y, b2_linearSlop),
                         b2Vec2(piece.Center.x, piece.Center.y), piece.Angle);
            shape = &box;
        }
        if (record.Trigger) {
            // A trigger gets its own copy of the shape, since the one above lives only for this
            // turn of the loop. Without a fixture Box2D never lets it block anything.
            record.Shapes.push_back(piece.Shape == ColliderShapePart::Kind::Disc
                                        ? std::unique_ptr<b2Shape>(std::make_unique<b2CircleShape>(circle))
                                        : std::unique_ptr<b2Shape>(std::make_unique<b2PolygonShape>(box)));
            continue;
        }
        b2FixtureDef def;
        // CreateFixture clones the shape, so pointing at a local is fine.
        def.shape = shape;
        // Equal density makes the raw mass follow the area, which gives UpdateMass the right
        // spread of inertia. Zero friction lets bodies slide along each other without being slowed
        // or turned.
        def.density = 1.0f;
        def.friction = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
        record.Fixtures.push_back(record.Body->Body->CreateFixture(&def));
    }
    UpdateMass(*record.Body);
}

void PhysicsWorld::DestroyFixtures(PhysicsColliderRecord& record) {
    // Its grid holds its pieces: the grid is filled again before the next look into it.
    MarkGridStale(record);
    // The entries point at the shapes destroyed below.
    record.Entries.clear();
    for (b2Fixture* fixture : record.Fixtures) {
        record.Body->Body->DestroyFixture(fixture);
    }
    record.Fixtures.clear();
    record.Shapes.clear();
}

// ---- Stepping ----

void PhysicsWorld::SyncFromTransforms() {
    // Bodies whose transform code moved since the last step are teleported there.
    for (const auto& body : _bodies) {
        // Bodies come before colliders, so that a collider moved along with its body finds the
        // body already in place and can skip the rebuild.
        const Transform* transform = body->ObjectTransform;
        if (transform->WorldVersion() != body->SyncedVersion) {
            body->Body->SetTransform(Ground(transform->Position()), -Yaw(transform->Rotation()));
            // Remembered so that the body is not set again by each query and step until the
            // transform next changes. Setting the transform leaves the body's velocity as it is.
            body->SyncedVersion = transform->WorldVersion();
        }
    }
    // Colliders that moved on their body (an animated child), were scaled or changed layer are rebuilt.
    for (const auto& record : _colliders) {
        const uint32_t layer = record->Object->Layer();
        if (layer != record->Layer) {
            // Marks the grid of the old layer, so it has to come before Layer changes. The grid of
            // the new layer is marked by FillGrids, because Changed is set.
            MarkGridStale(*record);
            record->Layer = layer;
            record->Changed = true;
            for (b2Fixture* fixture : record->Fixtures) {
                fixture->Refilter();
            }
        }
        const Transform* own = record->OwnTransform;
        const uint64_t version = own->WorldVersion();
        // The usual way out: a collider whose transform stayed as it was needs no further look.
        if (version == record->ObjectVersion) {
            continue;
        }
        // A collider below its body that moved only because the body's object moved (nothing between the two
        // changed) keeps its placement on the body; so does one on the body's object whose scale stayed.
        const Transform* bodyTransform = record->Body->ObjectTransform;
        // True for every static collider, as its body is on its own object. When code moves one,
        // the loop above has teleported the body, and unless its scale changed too the pieces
        // still fit and are kept.
        const bool sameObject = own == bodyTransform;
        const uint64_t chainStamp = ChainStamp(*own, *bodyTransform);
        const bool carried = !sameObject && chainStamp == record->ChainStamp;
        const bool sameScale = sameObject && own->LossyScale() == record->Scale;
        record->ObjectVersion = version;
        record->ChainStamp = chainStamp;
        // A collider on its own rigid body's object always stays with it; any other may have been put under
        // another rigid body, or out from under one.
        const bool onOwnBody = sameObject && record->Body->Rigid != nullptr;
        // A carried collider can skip the search, since reparenting raises a stamp in its chain
        // and it would then not count as carried.
        if (!carried && !onOwnBody) {
            if (PhysicsBodyRecord* body = BodyFor(*record->Owner); body != record->Body) {
                // May delete the old static body, while BodyFor may have made a new one. Both
                // change _bodies but not _colliders, so this loop can go on. Attach builds the
                // pieces for the new body, hence the continue.
                Detach(*record);
                Attach(*record, body);
                continue;
            }
        }
        if (carried || sameScale) {
            continue;
        }
        // Catches changes that do not show on the plane, such as a child that only bobs up and
        // down. Pieces stay those of the last build, so many small moves add up against them and
        // lead to a rebuild once they pass the tolerance.
        if (!SamePieces(ComputePieces(*record), record->Pieces)) {
            DestroyFixtures(*record);
            BuildFixtures(*record);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& body : _bodies) {
        // Static bodies are not moved by a step, so only rigid ones have anything to report.
        if (body->Rigid == nullptr) {
            continue;
        }
        Transform* transform = body->ObjectTransform;
        const b2Vec2 position = body->Body->GetPosition();
        const glm::vec3 current = transform->Position();
        // An unchanged transform is not written, because each write gives it a new version and
        // makes its colliders be looked at again. The height stays what the scene set.
        if (std::abs(current.x - position.x) > 1e-6f || std::abs(current.z - position.y) > 1e-6f) {
            transform->SetPosition(glm::vec3(position.x, current.y, position.y));
        }
        if (!body->Rigid->FixedRotation()) {
            const float angle = body->Body->GetAngle();
            if (AngleDifference(angle, -Yaw(transform->Rotation())) > 1e-6f) {
                // Replaces the whole rotation by a pure yaw, so a freely turning body does not
                // keep any tilt. The sign undoes the negation of NewBody.
                transform->SetRotation(glm::angleAxis(-angle, glm::vec3(0, 1, 0)));
            }
        }
        // The write above is the world's own. Without this the next sync would take it for a move
        // by code and teleport the body.
        body->SyncedVersion = transform->WorldVersion();
    }
}

void PhysicsWorld::Step(float seconds) {
    // The order matters: moves made by code must reach the bodies before they are simulated, and
    // contacts are searched where the bodies ended up.
    SyncFromTransforms();
    _world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    WriteBack();

    std::vector<Pair> enters;
    std::vector<Pair> exits;
    FindContacts(enters, exits);
    // The pairs come out in the order of _colliders, which changes as colliders leave, so sorting
    // them makes the order of events repeatable.
    std::sort(enters.begin(), enters.end());
    std::sort(exits.begin(), exits.end());
    // The lists are complete before the first handler runs, and a pair holds ids, so a handler
    // that removes a collider cannot leave a bad pointer here. Exits go first: code hears that it
    // left one zone before it hears of the next.
    for (const Pair& pair : exits) {
        Deliver(pair, false);
    }
    for (const Pair& pair : enters) {
        Deliver(pair, true);
    }
}

namespace {

// A piece as the trigger pass sees it this step.
ContactGrid::Entry ContactEntry(const b2Shape& shape, const b2Transform& placement,
                                PhysicsColliderRecord& owner) {
    // The radius of -1 marks a piece that is not a disc until the circle case fills it in. Shape
    // and placement are kept by address, while the box and the disc's centre are copies that must
    // be worked out again when the body moves.
    ContactGrid::Entry entry{&shape,      &placement,    {},           &owner, owner.Body, owner.Id,
                             owner.Layer, owner.Trigger, {0.0f, 0.0f}, -1.0f};
    shape.ComputeAABB(&entry.Box, placement, 0);
    if (shape.GetType() == b2Shape::e_circle) {
        entry.DiscCenter = b2Mul(placement, static_cast<const b2CircleShape&>(shape).m_p);
        entry.DiscRadius = shape.m_radius;
    }
    return entry;
}

// Works out the collider's pieces where they stand now, by their exact boxes (the broad phase's boxes are
// fattened for moving bodies).
void RefreshEntries(PhysicsColliderRecord& record) {
    record.Entries.clear();
    for (b2Fixture* fixture : record.Fixtures) {
        record.Entries.push_back(
            ContactEntry(*fixture->GetShape(), fixture->GetBody()->GetTransform(), record));
    }
    for (const auto& shape : record.Shapes) {
        record.Entries.push_back(ContactEntry(*shape, record.Body->Body->GetTransform(), record));
    }
}

float SegmentDistanceSquared(const b2Vec2& point, const b2Vec2& a, const b2Vec2& b) {
    // The nearest point is a + t * edge with t held to the segment. For a = (0, 0), b = (4, 0) and
    // point (6, 3), t = 24 / 16 is cut to 1, so the distance to (4, 0) counts: 4 + 9 = 13. A
    // segment of no length uses a.
    const b2Vec2 edge = b - a;
    const float length = b2Dot(edge, edge);
    const float t = length > 0.0f ? std::clamp(b2Dot(point - a, edge) / length, 0.0f, 1.0f) : 0.0f;
    return b2DistanceSquared(point, a + t * edge);
}

// A disc against a convex polygon (the pads, the rocks), as Box2D's overlap test decides it (both shapes'
// radii count, and a gap under ten epsilons is a touch) but without its general distance search.
bool DiscTouchesPolygon(const ContactGrid::Entry& disc, const ContactGrid::Entry& polygon) {
    const auto* shape = static_cast<const b2PolygonShape*>(polygon.Shape);
    // Brought into the polygon's own space, where its vertices and normals are stored, so only one
    // point is transformed instead of all of them.
    const b2Vec2 center = b2MulT(*polygon.Placement, disc.DiscCenter);
    const float reach = disc.DiscRadius + shape->m_radius + 10.0f * b2_epsilon;
    bool inside = true;
    float nearest = b2_maxFloat;
    for (int i = 0; i < shape->m_count; ++i) {
        const b2Vec2& from = shape->m_vertices[i];
        const b2Vec2& to = shape->m_vertices[i + 1 < shape->m_count ? i + 1 : 0];
        const float separation = b2Dot(shape->m_normals[i], center - from);
        // One edge with the centre a full reach or more outside it is enough to keep the two
        // apart.
        if (separation >= reach) {
            return false;
        }
        if (separation > 0.0f) {
            inside = false;
            // The nearest boundary point lies on an edge the centre is outside of, so the other
            // edges need no measuring.
            nearest = std::min(nearest, SegmentDistanceSquared(center, from, to));
        }
    }
    // Needed at corners. For a box of half size 1 and a disc of radius 0.6 at (1.5, 1.5), each
    // separation is 0.5 and passes the test above, but the corner is 0.5 away squared, against a
    // squared reach of about 0.37: no contact.
    return inside || nearest < reach * reach;
}

bool IsPolygon(const ContactGrid::Entry& entry) {
    return entry.Shape->GetType() == b2Shape::e_polygon;
}

// Whether two pieces overlap; two discs (spheres, upright capsules) by their centres, a disc and a polygon
// by the polygon's edges, the rest by Box2D.
bool PiecesOverlap(const ContactGrid::Entry& a, const ContactGrid::Entry& b) {
    const bool discA = a.DiscRadius >= 0.0f;
    const bool discB = b.DiscRadius >= 0.0f;
    if (discA && discB) {
        const float reach = a.DiscRadius + b.DiscRadius;
        // Squares are compared to avoid a root, and discs that just touch count as overlapping.
        return b2DistanceSquared(a.DiscCenter, b.DiscCenter) <= reach * reach;
    }
    if (discA && IsPolygon(b)) {
        return DiscTouchesPolygon(a, b);
    }
    if (discB && IsPolygon(a)) {
        return DiscTouchesPolygon(b, a);
    }
    return b2TestOverlap(a.Shape, 0, b.Shape, 0, *a.Placement, *b.Placement);
}

}  // namespace

size_t PhysicsWorld::GridOf(uint32_t layer) {
    // Layers below 32 have a grid of their own and all higher ones share the last: layer 5 goes to
    // grid 5, layer 40 to the last grid.
    return std::min<size_t>(layer, GRID_COUNT - 1);
}

namespace {

// Compared exactly, without a tolerance, so that even the slowest drift refreshes the boxes.
bool SamePlacement(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace

void PhysicsWorld::MarkGridStale(const PhysicsColliderRecord& record) {
    // Goes by the layer in the record, which names the grid that holds its entries now. Call it
    // before that layer is changed.
    _staleGrids[GridOf(record.Layer)] = true;
}

void PhysicsWorld::FillGrids() {
    // Reading the flag also clears it, so a change of the matrix costs one full pass.
    const bool retestAll = std::exchange(_retestAll, false);
    GridFlags holdsMoved{};
    for (const auto& record : _colliders) {
        const b2Transform& placement = record->Body->Body->GetTransform();
        const bool changed = record->Changed || !SamePlacement(placement, record->Placed);
        // Moved stays set until the next call, and UpdateTouching relies on it. After a change of
        // the matrix alone every collider counts as moved, but its boxes are still right and are
        // not worked out again.
        record->Moved = retestAll || changed;
        record->Placed = placement;
        record->Changed = false;
        if (changed) {
            RefreshEntries(*record);
            MarkGridStale(*record);
        }
        holdsMoved[GridOf(record->Layer)] |= record->Moved;
    }
    // A grid of moved colliders is filled again whenever it held some or is to hold some now.
    GridFlags refillMoved{};
    for (size_t grid = 0; grid < GRID_COUNT; ++grid) {
        // A grid that held movers at the last step must be emptied even if nothing moves now. Its
        // entries are out of date and may point at shapes destroyed since.
        refillMoved[grid] = holdsMoved[grid] || !_movedGrids[grid].Empty();
    }
    // Runs after the loop above, since it copies the entries that the loop refreshed.
    RefillGrids(_staleGrids, refillMoved);
    _staleGrids.fill(false);
}

void PhysicsWorld::RefillGrids(const GridFlags& all, const GridFlags& moved) {
    const auto none = [](const GridFlags& flags) {
        return std::none_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
    };
    // In a step where nothing moved, was rebuilt or left, all the grids are kept as they are.
    if (none(all) && none(moved)) {
        return;
    }
    for (size_t grid = 0; grid < GRID_COUNT; ++grid) {
        if (all[grid]) {
            _grids[grid].Clear();
        }
        if (moved[grid]) {
            _movedGrids[grid].Clear();
        }
    }
    for (const auto& record : _colliders) {
        const size_t grid = GridOf(record->Layer);
        const bool intoAll = all[grid];
        // A moved collider goes into both kinds of grid: the full one, for triggers that moved
        // too, and the moved one, for triggers at rest.
        const bool intoMoved = moved[grid] && record->Moved;
        if (!intoAll && !intoMoved) {
            continue;
        }
        for (const ContactGrid::Entry& entry : record->Entries) {
            if (intoAll) {
                _grids[grid].Add(entry);
            }
            if (intoMoved) {
                _movedGrids[grid].Add(entry);
            }
        }
    }
}

PhysicsWorld::GridMask PhysicsWorld::FilledGrids(const Grids& grids) {
    // Bit n stands for grid n, so FindTouching can drop empty grids and layers that do not collide
    // with a single AND.
    GridMask filled = 0;
    for (size_t grid = 0; grid < GRID_COUNT; ++grid) {
        if (!grids[grid].Empty()) {
            filled |= GridMask{1} << grid;
        }
    }
    return filled;
}

PhysicsWorld::GridMask PhysicsWorld::GridsMet(uint32_t layer) const {
    // The last grid holds the layers past 31, which meet every layer.
    constexpr GridMask LAST_GRID = GridMask{1} << (GRID_COUNT - 1);
    // A row of the matrix is already a mask of the first 32 grids. For a layer past 31, (LAST_GRID
    // << 1) - 1 sets the bits of all the grids up to and including the last.
    return layer < 32 ? GridMask{_collides[layer]} | LAST_GRID : (LAST_GRID << 1) - 1;
}

void PhysicsWorld::FindContacts(std::vector<Pair>& enters, std::vector<Pair>& exits) {
    FillGrids();
    const GridMask filled = FilledGrids(_grids);
    const GridMask filledMoved = FilledGrids(_movedGrids);
    for (const auto& record : _colliders) {
        if (record->Trigger) {
            // Two colliders that both stayed put cannot start or stop touching, so a trigger at
            // rest needs to look only at the movers. One that moved has to look at everything.
            if (record->Moved) {
                FindTouching(*record, _grids, filled);
            } else {
                FindTouching(*record, _movedGrids, filledMoved);
            }
            // Has to follow its own FindTouching at once: both use _found and _pass, which the
            // next trigger overwrites.
            UpdateTouching(*record, enters, exits);
        }
    }
}

void PhysicsWorld::FindTouching(PhysicsColliderRecord& trigger, Grids& grids, GridMask filled) {
    // A new number for each trigger makes all marks left by earlier searches out of date, so they
    // need no clearing.
    const uint64_t pass = ++_pass;
    _found.clear();
    const GridMask met = filled & GridsMet(trigger.Layer);
    // Leaving here with _found empty and a new pass number is enough for UpdateTouching to end the
    // contacts that no longer hold.
    if (met == 0) {
        return;
    }
    // The colliders it touched at the last step are marked, so that a collider found again is told from a
    // new one as it is met.
    for (const PhysicsColliderRecord::Contact& contact : trigger.Touching) {
        contact.Record->ListedInPass = pass;
    }
    // Read once: the visits below write to records and to _found, which the compiler cannot tell apart
    // from the trigger.
    const void* const body = trigger.Body;
    const uint64_t id = trigger.Id;
    const uint32_t layer = trigger.Layer;
    std::vector<PhysicsColliderRecord*>& found = _found;
    for (const ContactGrid::Entry& own : trigger.Entries) {
        // Each turn takes the lowest set bit and then clears it: for a mask of 10100 in binary the
        // grids are 2, then 4.
        for (GridMask rest = met; rest != 0; rest &= rest - 1) {
            const auto grid = static_cast<size_t>(std::countr_zero(rest));
            // Every collider in a grid below the last is on that layer, and it collides.
            const bool layerKnown = grid + 1 < GRID_COUNT;
            grids[grid].Query(own.Box, [&](const ContactGrid::Entry& candidate) {
                // Pieces on one body never meet (the trigger's own among them). Of two triggers, the one
                // with the smaller id keeps the pair.
                if (candidate.Body == body || (candidate.OwnerIsTrigger && candidate.OwnerId < id) ||
                    (!layerKnown && !LayersCollide(layer, candidate.OwnerLayer)) ||
                    !PiecesOverlap(own, candidate)) {
                    return;
                }
                auto* other = static_cast<PhysicsColliderRecord*>(candidate.Owner);
                // A collider of several pieces, or one met by several pieces of the trigger, is
                // met more than once but counts once. FoundInPass tells UpdateTouching that an old
                // contact still holds, while only colliders not listed before go into _found.
                if (other->FoundInPass != pass) {
                    other->FoundInPass = pass;
                    if (other->ListedInPass != pass) {
                        found.push_back(other);
                    }
                }
            });
        }
    }
}

void PhysicsWorld::UpdateTouching(PhysicsColliderRecord& trigger, std::vector<Pair>& enters,
                                  std::vector<Pair>& exits) {
    const uint64_t pass = _pass;
    const uint64_t id = trigger.Id;
    // The smaller id goes first, so a pair has one form whichever side reports it.
    auto pair = [id](uint64_t other) { return Pair{std::min(id, other), std::max(id, other)}; };
    // The contacts still touching keep their order, moved up over the ones that ended, which leave.
    std::vector<PhysicsColliderRecord::Contact>& touching = trigger.Touching;
    // A trigger at rest searched only the movers, so a partner that did not move was not looked
    // for, and not finding it means nothing: that contact stays.
    const bool keepStill = !trigger.Moved;
    auto stillTouching = [pass, keepStill](const PhysicsColliderRecord& other) {
        return other.FoundInPass == pass || (keepStill && !other.Moved);
    };
    // Nothing is moved before the first contact that ended.
    size_t kept = 0;
    while (kept < touching.size() && stillTouching(*touching[kept].Record)) {
        ++kept;
    }
    // With contacts 3, 7 and 9 where 7 has ended and 5 is new, this loop leaves 3 and 9 and
    // reports the exit of 7. The merge below then gives 3, 5, 9.
    for (size_t index = kept; index < touching.size(); ++index) {
        const PhysicsColliderRecord::Contact contact = touching[index];
        if (stillTouching(*contact.Record)) {
            touching[kept++] = contact;
        } else {
            exits.push_back(pair(contact.Id));
            // Mirrors the increment below. The count must match the lists exactly, or DropContacts
            // would stop its scan too soon.
            --contact.Record->ListedBy;
        }
    }
    touching.resize(kept);
    // The new ones (few in a step) are sorted and merged in.
    if (_found.empty()) {
        return;
    }
    for (PhysicsColliderRecord* other : _found) {
        enters.push_back(pair(other->Id));
        touching.push_back({other->Id, other});
        ++other->ListedBy;
    }
    const auto byId = [](const PhysicsColliderRecord::Contact& a, const PhysicsColliderRecord::Contact& b) {
        return a.Id < b.Id;
    };
    // Taken after the appends, which may move the vector's storage and would invalidate an earlier
    // iterator.
    const auto middle = touching.begin() + static_cast<std::ptrdiff_t>(kept);
    std::sort(middle, touching.end(), byId);
    // Both halves are sorted by now, and the result must be as well, for the binary searches in
    // DropContacts and PairAlive.
    std::inplace_merge(touching.begin(), middle, touching.end(), byId);
}

// Null means that the collider has left the world. Code that runs after a handler should come
// through here and not keep a record pointer.
PhysicsColliderRecord* PhysicsWorld::Find(uint64_t id) const {
    const auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

bool PhysicsWorld::PairAlive(const Pair& pair) const {
    const PhysicsColliderRecord* a = Find(pair.A);
    const PhysicsColliderRecord* b = Find(pair.B);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // The trigger that keeps the pair: A when it is a trigger (it has the smaller id), else B.
    const PhysicsColliderRecord* keeper = a->Trigger ? a : b;
    const uint64_t other = keeper == a ? pair.B : pair.A;
    const auto it = std::lower_bound(
        keeper->Touching.begin(), keeper->Touching.end(), other,
        [](const PhysicsColliderRecord::Contact& contact, uint64_t id) { return contact.Id < id; });
    return it != keeper->Touching.end() && it->Id == other;
}

void PhysicsWorld::Deliver(const Pair& pair, bool enter) {
    // A handler may end either side (or the pair) before the other side hears of it.
    auto valid = [&] {
        PhysicsColliderRecord* a = Find(pair.A);
        PhysicsColliderRecord* b = Find(pair.B);
        // An enter needs the pair still listed, an exit needs it still gone. PairAlive is also
        // false when a side is missing, which would pass for a valid exit, hence the separate null
        // checks.
        return a != nullptr && b != nullptr && PairAlive(pair) == enter;
    };
    if (!valid()) {
        return;
    }
    // The records are looked up anew for each side, as a handler of the first may have freed
    // either of them.
    DeliverTo(*Find(pair.A), *Find(pair.B), enter);
    if (!valid()) {
        return;
    }
    DeliverTo(*Find(pair.B), *Find(pair.A), enter);
}

bool PhysicsWorld::IsBehaviour(const Component& component) {
    // Whether a component is a behaviour depends on its type alone: the cast is made once per type.
    const std::type_info* type = &typeid(component);
    auto it = _behaviourTypes.find(type);
    if (it == _behaviourTypes.end()) {
        it = _behaviourTypes.emplace(type, dynamic_cast<const Behaviour*>(&component) != nullptr).first;
    }
    return it->second;
}

// Adds to the list without clearing it, so that DeliverTo can gather from two objects. The
// static_cast relies on the IsBehaviour check before it.
void PhysicsWorld::AddListeners(const SceneObject& object, std::vector<Ref<Behaviour>>& listeners) {
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed() && IsBehaviour(*component)) {
            listeners.emplace_back(static_cast<Behaviour*>(component.get()));
        }
    }
}

void PhysicsWorld::DeliverTo(PhysicsColliderRecord& self, const PhysicsColliderRecord& other, bool enter) {
    // The behaviours that hear it, taken before any of them runs. A handler may run a step of its own, which
    // takes a list of the next depth.
    if (_listeners.size() <= _deliveryDepth) {
        _listeners.push_back(std::make_unique<std::vector<Ref<Behaviour>>>());
    }
    std::vector<Ref<Behaviour>>& listeners = *_listeners[_deliveryDepth];
    listeners.clear();
    AddListeners(*self.Object, listeners);
    // The second condition keeps the behaviours from hearing the event twice when collider and
    // rigid body are on the same object.
    if (self.Body->Rigid != nullptr && self.Body->Object != self.Object) {
        AddListeners(*self.Body->Object, listeners);
    }
    // From here on a handler may free both records, so the loop works with this handle and the
    // copied ids and does not touch self or other again.
    const Ref<Collider> otherCollider(other.Owner);
    const uint64_t selfId = self.Id;
    const uint64_t otherId = other.Id;
    // Both sides are in the world now; a handler can take one out only by removing a collider, so the two
    // are looked up again only after some collider left.
    uint64_t removalsSeen = _removals;
    bool bothInWorld = true;
    // A step run inside a handler now uses the next list. The lists are held by pointer, so adding
    // one does not move the list this loop is walking.
    ++_deliveryDepth;
    for (const auto& handle : listeners) {
        if (_removals != removalsSeen) {
            removalsSeen = _removals;
            bothInWorld = Find(selfId) != nullptr && Find(otherId) != nullptr;
        }
        Behaviour* behaviour = handle.Get();
        Collider* collider = otherCollider.Get();
        // A behaviour destroyed by an earlier handler is passed over while the rest still hear the
        // event. Once either collider has left the world, nobody further does.
        if (behaviour == nullptr || collider == nullptr || !bothInWorld) {
            continue;
        }
        if (enter) {
            behaviour->OnTriggerEnter(*collider);
        } else {
            behaviour->OnTriggerExit(*collider);
        }
    }
    --_deliveryDepth;
    // Handles kept past the delivery would keep the storage of components destroyed since.
    listeners.clear();
}

// ---- Queries ----

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a distance that is not a number is refused as well.
    if (length <= 0.0f || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const glm::vec3 unit = direction / length;
    const float horizontal = std::sqrt(unit.x * unit.x + unit.z * unit.z);
    // A vertical ray is a single point on the plane and has no direction to follow there.
    if (horizontal < 1e-6f) {
        return std::nullopt;
    }
    // Code may have moved transforms since the last step, and the ray should meet colliders where
    // they are now.
    SyncFromTransforms();
    // Also keeps the default, infinite distance out of the products below, where infinity times
    // zero would not be a number.
    const float distance = std::min(maxDistance, LONGEST_RAY);
    const b2Vec2 from = Ground(origin);
    const b2Vec2 to = Ground(origin + unit * distance);

    struct Callback : b2RayCastCallback {
        uint32_t Mask = 0;
        PhysicsColliderRecord* Best = nullptr;
        float Fraction = 1.0f;
        b2Vec2 Normal{0.0f, 0.0f};
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal,
                            float fraction) override {
            PhysicsColliderRecord* record = RecordOf(fixture);
            if (!InMask(record->Layer, Mask)) {
                // Box2D reads -1 as "ignore this fixture and go on", so a masked collider does not
                // shorten the ray.
                return -1.0f;
            }
            if (Best == nullptr || fraction < Fraction) {
                Best = record;
                Fraction = fraction;
                Normal = normal;
            }
            // Cuts the ray at this hit, so that Box2D goes on looking only for nearer ones.
            // Fixtures are not reported in order of distance.
            return fraction;
        }
    } callback;
    callback.Mask = layerMask;
    _world->RayCast(&callback, from, to);
    if (hitTriggers) {
        b2RayCastInput ray;
        ray.p1 = from;
        ray.p2 = to;
        ray.maxFraction = 1.0f;
        // Triggers are not in Box2D's world and are tried separately, on the same segment, so that
        // the fractions compare directly. The best solid hit goes in, and a trigger replaces it
        // only when strictly nearer.
        RaycastTriggers(ray, layerMask, callback.Best, callback.Fraction, callback.Normal);
    }
    if (callback.Best == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.HitCollider = callback.Best->Owner;
    // The fraction is the same on the plane as along the full ray. With direction (3, 4, 0) and a
    // distance of 10 the ground segment is 6 long, and a hit halfway gives a distance of 5, at 3
    // along X and 4 up.
    hit.Distance = callback.Fraction * distance;
    hit.Point = origin + unit * hit.Distance;
    hit.Normal = glm::vec3(callback.Normal.x, 0.0f, callback.Normal.y);
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) {
    // As in Raycast, brings bodies and shapes up to date. Whatever this moves is still noticed by
    // the next step, as FillGrids compares with the placements of the last one.
    SyncFromTransforms();
    b2CircleShape disc;
    disc.m_p = Ground(center);
    disc.m_radius = std::max(radius, 0.0f);
    // The disc's centre is already in world space, so its placement is the identity.
    b2Transform identity;
    identity.SetIdentity();

    struct Query : b2QueryCallback {
        const b2CircleShape* Disc = nullptr;
        const b2Transform* Identity = nullptr;
        uint32_t Mask = 0;
        std::vector<PhysicsColliderRecord*> Found;
        bool ReportFixture(b2Fixture* fixture) override {
            PhysicsColliderRecord* record = RecordOf(fixture);
            if (!InMask(record->Layer, Mask)) {
                return true;
            }
            // The broad phase reports by enlarged boxes, so each candidate is tested by its real
            // shape.
            if (b2TestOverlap(Disc, 0, fixture->GetShape(), 0, *Identity,
                              fixture->GetBody()->GetTransform())) {
                Found.push_back(record);
            }
            return true;
        }
    } query;
    query.Disc = &disc;
    query.Identity = &identity;
    query.Mask = layerMask;
    b2AABB box;
    box.lowerBound = disc.m_p - b2Vec2(disc.m_radius, disc.m_radius);
    box.upperBound = disc.m_p + b2Vec2(disc.m_radius, disc.m_radius);
    _world->QueryAABB(&query, box);
    if (hitTriggers) {
        OverlapTriggers(disc, layerMask, query.Found);
    }

    std::sort(
        query.Found.begin(), query.Found.end(),
        [](const PhysicsColliderRecord* a, const PhysicsColliderRecord* b) { return a->Order < b->Order; });
    // A collider of several pieces may be found several times. Sorting by Order, which is unique
    // to a record, puts the repeats side by side so that unique can drop them.
    query.Found.erase(std::unique(query.Found.begin(), query.Found.end()), query.Found.end());
    std::vector<Collider*> result;
    result.reserve(query.Found.size());
    for (PhysicsColliderRecord* record : query.Found) {
        result.push_back(record->Owner);
    }
    return result;
}

void PhysicsWorld::RaycastTriggers(const b2RayCastInput& ray, uint32_t layerMask,
                                   PhysicsColliderRecord*& best, float& fraction, b2Vec2& normal) const {
    // Goes through all colliders, as triggers are in no broad phase and the grids are brought up
    // to date only by a step.
    for (const auto& record : _colliders) {
        if (!record->Trigger || !InMask(record->Layer, layerMask)) {
            continue;
        }
        const b2Transform& placement = record->Body->Body->GetTransform();
        // Uses the shapes with the body's present placement and not the entries, whose boxes date
        // from the last step.
        for (const auto& shape : record->Shapes) {
            b2RayCastOutput hit;
            if (shape->RayCast(&hit, ray, placement, 0) && (best == nullptr || hit.fraction < fraction)) {
                best = record.get();
                fraction = hit.fraction;
                normal = hit.normal;
            }
        }
    }
}

void PhysicsWorld::OverlapTriggers(const b2CircleShape& disc, uint32_t layerMask,
                                   std::vector<PhysicsColliderRecord*>& found) const {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    disc.ComputeAABB(&box, identity, 0);
    for (const auto& record : _colliders) {
        if (!record->Trigger || !InMask(record->Layer, layerMask)) {
            continue;
        }
        const b2Transform& placement = record->Body->Body->GetTransform();
        for (const auto& shape : record->Shapes) {
            b2AABB bounds;
            shape->ComputeAABB(&bounds, placement, 0);
            // The boxes are compared first because that is much cheaper than the exact test. A
            // trigger with several overlapping shapes is added more than once, which OverlapSphere
            // sorts out.
            if (b2TestOverlap(box, bounds) && b2TestOverlap(&disc, 0, shape.get(), 0, identity, placement)) {
                found.push_back(record.get());
            }
        }
    }
}

}  // namespace Engine
