#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactGrid.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// A Box2D body that colliders hang on: either a rigid body's, or the static body of an object whose
// colliders have no rigid body.
struct PhysicsColliderRecord;

struct PhysicsBodyRecord {
    b2Body* Body = nullptr;
    SceneObject* Object = nullptr;         // the object whose transform the body follows
    Transform* ObjectTransform = nullptr;  // its transform, kept at hand for the steps
    Rigidbody* Rigid = nullptr;            // null for a static body
    uint64_t SyncedVersion = 0;
    // The colliders on the body.
    std::vector<PhysicsColliderRecord*> Riders;
    size_t Index = 0;  // in PhysicsWorld::_bodies
};

// A collider as the world knows it: its fixtures or shapes and the placement they were built for.
struct PhysicsColliderRecord {
    struct Piece {
        ColliderShapePart::Kind Shape;
        glm::vec2 Center;  // on the body, in body space
        glm::vec2 Half;    // discs: radius in x
        float Angle;       // relative to the body, radians
    };
    Collider* Owner = nullptr;
    // The collider's object and its transform, read at every step; both live at least as long as the record.
    SceneObject* Object = nullptr;
    const Transform* OwnTransform = nullptr;
    uint64_t Id = 0;
    uint64_t Order = 0;  // when it joined the world
    size_t Index = 0;    // in PhysicsWorld::_colliders
    PhysicsBodyRecord* Body = nullptr;
    // A solid's pieces are Box2D fixtures; a trigger's are shapes of its own placed on the body, matched by
    // the world alone: Box2D never sees them.
    std::vector<b2Fixture*> Fixtures;
    std::vector<std::unique_ptr<b2Shape>> Shapes;
    std::vector<Piece> Pieces;
    uint64_t ObjectVersion = 0;  // of the collider's transform, when the pieces were last checked
    // The largest local stamp between the collider's transform and the body's, at the same time: unchanged,
    // the collider still sits where it did on the body.
    uint64_t ChainStamp = 0;
    glm::vec3 Scale{1.0f};  // the collider's scale the pieces were built for
    uint32_t Layer = 0;
    bool Trigger = false;
    // For a trigger: the colliders it touched at the last step, sorted by id, for the pairs it keeps (with
    // solids, and with triggers of a larger id). A record stays valid while it is listed: a collider leaving
    // the world is taken out of every list.
    struct Contact {
        uint64_t Id;
        PhysicsColliderRecord* Record;
    };
    std::vector<Contact> Touching;
    // The trigger pass that last found this collider, and the last one whose trigger listed it as touching
    // already, so that a pass tells new contacts from kept ones without sorting what it found.
    uint64_t FoundInPass = 0;
    uint64_t ListedInPass = 0;
    // In how many triggers' Touching lists this collider is, so that one leaving the world looks through
    // the lists only when it is in some.
    int ListedBy = 0;
    // Where the body stood at the last trigger pass, and whether the collider moved or changed since: two
    // colliders that both stayed as they were still touch as they did, and are not tested again.
    b2Transform Placed{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    bool Changed = true;  // built, rebuilt or moved to another layer since the last pass
    bool Moved = true;
    // The pieces as the trigger pass saw them at the last pass, worked out again only when the collider
    // moved or changed; emptied with the fixtures, whose shapes they point at.
    std::vector<ContactGrid::Entry> Entries;
};

// The one physics world behind Collider, Rigidbody and Physics: Box2D on the ground plane (world X,Z are
// Box2D x,y; a yaw of a degrees about Y is a Box2D angle of -a). Box2D resolves solid contacts only; trigger
// contacts are found here after each step, so the rules in Physics.h hold for every kind of pair.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);

    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void ApplyBodySettings(Rigidbody& rigidbody);

    void Step(float seconds);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                         bool hitTriggers);

    bool LayersCollide(uint32_t a, uint32_t b) const;
    void SetLayersCollide(uint32_t a, uint32_t b, bool collide);
    void SetCollisionMatrix(const LayerCollisionMatrix& matrix);
    void ResetSettings();

private:
    struct Pair {
        uint64_t A;  // the smaller collider id
        uint64_t B;
        friend bool operator<(const Pair& x, const Pair& y) { return x.A != y.A ? x.A < y.A : x.B < y.B; }
        friend bool operator==(const Pair& x, const Pair& y) { return x.A == y.A && x.B == y.B; }
    };
    class SolidFilter : public b2ContactFilter {
    public:
        explicit SolidFilter(const PhysicsWorld& world) : _world(world) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const PhysicsWorld& _world;
    };

    PhysicsWorld();
    PhysicsBodyRecord* BodyFor(const Collider& collider);
    PhysicsBodyRecord* StaticBodyFor(SceneObject& object);
    PhysicsBodyRecord* NewBody(SceneObject& object, b2BodyType type);
    void DeleteBody(PhysicsBodyRecord* record);
    void Attach(PhysicsColliderRecord& record, PhysicsBodyRecord* body);
    void Detach(PhysicsColliderRecord& record);
    std::vector<PhysicsColliderRecord::Piece> ComputePieces(const PhysicsColliderRecord& record) const;
    // Builds the collider's pieces on its body: fixtures for a solid, shapes for a trigger.
    void BuildFixtures(PhysicsColliderRecord& record);
    void DestroyFixtures(PhysicsColliderRecord& record);
    void UpdateMass(PhysicsBodyRecord& body);
    void RehomeColliders(SceneObject& root);
    void SyncFromTransforms();
    void WriteBack();
    // Finds the trigger contacts of this step; the pairs that began and ended are added to the lists.
    void FindContacts(std::vector<Pair>& enters, std::vector<Pair>& exits);
    using Grids = std::array<ContactGrid, 33>;
    using GridFlags = std::array<bool, std::tuple_size_v<Grids>>;
    // Bit n stands for grid n.
    using GridMask = uint64_t;
    static_assert(std::tuple_size_v<Grids> <= 64);
    static GridMask FilledGrids(const Grids& grids);
    // The grids whose colliders the layer may meet.
    GridMask GridsMet(uint32_t layer) const;
    // Finds which of the trigger's contacts still touch (marked with the pass) and the colliders in the
    // grids it touches now that it did not touch before, each once, into _found; only the grids in `filled`
    // hold any.
    void FindTouching(PhysicsColliderRecord& trigger, Grids& grids, GridMask filled);
    // Ends the trigger's contacts that no longer touch and adds the new ones in _found. A trigger that
    // stayed looked only at the colliders that moved: it keeps its contacts with the ones that stayed too.
    void UpdateTouching(PhysicsColliderRecord& trigger, std::vector<Pair>& enters, std::vector<Pair>& exits);
    // Fills both sets of grids and tells each collider whether it moved since the last pass. A grid whose
    // colliders all stayed as they were is kept as it is.
    void FillGrids();
    // Fills again the grids marked, in one walk over the colliders: each grid of `all` with every collider
    // on its layers, each grid of `moved` with the ones that moved.
    void RefillGrids(const GridFlags& all, const GridFlags& moved);
    static size_t GridOf(uint32_t layer);
    // The collider's grid no longer holds what it should (the collider moved, changed, left or lost its
    // pieces): it is filled again at the next pass.
    void MarkGridStale(const PhysicsColliderRecord& record);
    void DropContacts(PhysicsColliderRecord& record);
    bool PairAlive(const Pair& pair) const;
    void Deliver(const Pair& pair, bool enter);
    void DeliverTo(PhysicsColliderRecord& self, const PhysicsColliderRecord& other, bool enter);
    bool IsBehaviour(const Component& component);
    // The object's live behaviours, in their order on it.
    void AddListeners(const SceneObject& object, std::vector<Ref<Behaviour>>& listeners);
    PhysicsColliderRecord* Find(uint64_t id) const;
    // The triggers on the ray before the given fraction of it; best is left alone when none is nearer.
    void RaycastTriggers(const b2RayCastInput& ray, uint32_t layerMask, PhysicsColliderRecord*& best,
                         float& fraction, b2Vec2& normal) const;
    void OverlapTriggers(const b2CircleShape& disc, uint32_t layerMask,
                         std::vector<PhysicsColliderRecord*>& found) const;
    void RefilterAll();

    SolidFilter _filter;
    std::unique_ptr<b2World> _world;
    std::vector<std::unique_ptr<PhysicsColliderRecord>> _colliders;
    std::unordered_map<uint64_t, PhysicsColliderRecord*> _byId;
    std::vector<std::unique_ptr<PhysicsBodyRecord>> _bodies;
    std::unordered_map<SceneObject*, PhysicsBodyRecord*> _staticBodies;
    std::vector<PhysicsColliderRecord*> _found;
    // Per component type: whether it is a behaviour.
    std::unordered_map<const std::type_info*, bool> _behaviourTypes;
    // The listeners of the deliveries under way, one list per depth (a handler may step the world), kept
    // for their storage.
    std::vector<std::unique_ptr<std::vector<Ref<Behaviour>>>> _listeners;
    size_t _deliveryDepth = 0;
    // How many colliders have left the world: a delivery tells from it whether its two sides may be gone.
    uint64_t _removals = 0;
    uint64_t _pass = 0;
    // The fixtures of each layer in a grid of their own (the last for layers past 31), so that a trigger
    // looks only at the layers it meets: crowds of large detection spheres that ignore one another never
    // see one another.
    static constexpr size_t GRID_COUNT = std::tuple_size_v<Grids>;
    Grids _grids;
    // Grids to fill again at the next pass: one of their colliders moved, changed or left since the last.
    // The entries of a stale grid may point at shapes gone since; it is not looked into before it is filled.
    GridFlags _staleGrids{};
    // The same for only the colliders that moved or changed since the last pass.
    Grids _movedGrids;
    // Set when the layers' rules change: every pair is tested again at the next pass.
    bool _retestAll = true;
    std::array<uint32_t, 32> _collides{};
    uint64_t _nextOrder = 1;
};

}  // namespace Engine
