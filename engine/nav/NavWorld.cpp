/*
 * Builds a navigation mesh from boxes with Recast and moves agents over it with a Detour crowd.
 * Build works in local owners and installs mesh, query and crowd together once all have succeeded,
 * then places the registered agents. An agent's _crowdIndex ties it to its crowd slot and is -1
 * while it has none. Each frame Update takes in transforms that moved, settles arrival and
 * avoidance, steps the crowd and writes the result back. _syncedVersion remembers the transform
 * version last seen, so that moves made elsewhere stand out.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// Set on walkable polygons; the query filter and the crowd's filter accept only polygons that
// carry this bit.
constexpr unsigned short WALKABLE_FLAG = 1;
// A search that runs out of nodes still gives the best partial path found so far.
constexpr int MAX_QUERY_NODES = 4096;
// A longer corridor is cut at its far end, so CalculatePath sees a last polygon other than the
// goal and reports Partial.
constexpr int MAX_PATH_POLYS = 256;
constexpr int MAX_CORNERS = 64;  // of calculated paths
// Agents may be this large; the crowd needs an upper bound.
constexpr float MAX_AGENT_RADIUS = 3.0f;
// Paths are straightened along their corridors and re-planned locally every half second; the per-frame
// visibility shortcut is left out, it costs a sixth of the crowd's time for little gain on open ground.
constexpr unsigned char AGENT_UPDATE_FLAGS =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
// A transform found this far from where the crowd left the agent was moved by code: the agent is re-placed
// there instead of walked there.
constexpr float TELEPORT_DISTANCE = 1.0f;
// A new destination this close to the current one adjusts the path instead of searching a new one.
constexpr float RETARGET_DISTANCE = 1.0f;
// Destinations and warps reach this far from the mesh.
constexpr float PLACEMENT_REACH = 2.0f;
// Half width of the first, small search box; its half height is twice this.
constexpr float NEAR_REACH = 0.5f;
// An agent that arrived walks again only when its destination is this much further than its stopping
// distance.
constexpr float ARRIVAL_MARGIN = 0.05f;

// Makes the Recast free function part of the pointer's type, so that each early return in Build
// releases the intermediate data with the right call.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The four corners of a box's footprint, counter-clockwise seen from above, at the given height.
std::array<glm::vec3, 4> Footprint(const NavBox& box, float y) {
    // The axes match WorldNavBox's atan2(x, z): at yaw 90 right is (0, 0, -1) and forward is (1,
    // 0, 0).
    const float yaw = glm::radians(box.YawDegrees);
    const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
    const glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    const glm::vec3 hx = right * (box.Size.x * 0.5f);
    const glm::vec3 hz = forward * (box.Size.z * 0.5f);
    const glm::vec3 c(box.Center.x, y, box.Center.z);
    return {c - hx - hz, c - hx + hz, c + hx + hz, c + hx - hz};
}

// Measured on the ground plane, so an object whose origin sits above the mesh is not counted as
// far from it.
float Distance2D(const float* a, const glm::vec3& b) {
    return std::hypot(a[0] - b.x, a[2] - b.z);
}

glm::vec3 Vec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Turns the shorter way round by at most maxDelta degrees. From 350 toward 10 the difference of
// -340 becomes 20, so a maxDelta of 5 gives 355. The result is not wrapped into a range.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    if (std::abs(delta) <= maxDelta) {
        return target;
    }
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

}  // namespace

NavWorld& NavWorld::Instance() {
    static NavWorld world;
    return world;
}

NavWorld::NavWorld() {
    // This filter serves the query and the dragging of path ends; the crowd searches with its own,
    // which Build sets.
    _filter.setIncludeFlags(WALKABLE_FLAG);
    _filter.setExcludeFlags(0);
    // Added once, when the first use creates the singleton. It stays through Clear and Build, and
    // Update returns at once while there is no crowd.
    EngineLoop::AddHook(EngineLoop::Phase::Update, [] { Instance().Update(Time::DeltaTime()); });
}

// ---- Building ----

bool NavWorld::Build(const std::vector<NavBox>& walkable, const std::vector<NavBox>& obstacles,
                     const NavMeshBuildSettings& settings) {
    // The old mesh goes first, so a failed build leaves no mesh at all. Registered agents stay
    // listed, without a slot.
    Clear();
    _settings = settings;
    if (walkable.empty()) {
        Log::Warning("The navigation mesh has no walkable ground");
        return false;
    }
    // Two triangles for each walkable top face.
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const NavBox& box : walkable) {
        // Index of the box's first corner. Each corner takes three floats, so the third box finds
        // 24 of them and starts at corner 8.
        const int base = static_cast<int>(vertices.size() / 3);
        for (const glm::vec3& corner : Footprint(box, box.Center.y + box.Size.y * 0.5f)) {
            vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
        }
        // The winding makes the normals point up, and Recast judges the slope by them; wound the
        // other way the ground would not be walkable. For a unit box at yaw 0 the edges (0, 0, 1)
        // and (1, 0, 1) have the cross product (0, 1, 0).
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentMaxSlope;
    // Recast counts these in cells. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through where it does not fit. The defaults give 20 cells of height, 4
    // of climb and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    // Border edges longer than 12 world units are split; that is 60 cells at the default cell
    // size.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells: isolated regions below the first are dropped, and regions below the
    // second are merged into a neighbour where possible. At the default cell size 400 cells cover
    // 16 square units.
    config.minRegionArea = 4;
    config.mergeRegionArea = 400;
    // Detour's limit; dtCreateNavMeshData refuses polygons with more vertices.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the ground for the agents, and a margin around it.
    config.bmin[0] -= 1.0f;
    config.bmin[1] -= 1.0f;
    config.bmin[2] -= 1.0f;
    config.bmax[0] += 1.0f;
    // A single flat box has bounds of no height at all; with the default agent the grid then
    // reaches from 1 below the ground to 3 above it.
    config.bmax[1] += settings.AgentHeight + 1.0f;
    config.bmax[2] += 1.0f;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    Heightfield heightfield(rcAllocHeightfield());
    CompactHeightfield compact(rcAllocCompactHeightfield());
    ContourSet contours(rcAllocContourSet());
    PolyMesh polyMesh(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // Zero is the unwalkable area. Marking changes only the triangles within the slope limit, so
    // the rest stay unwalkable.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    // From here ok carries the result along: after a failure the later stages are skipped, and one
    // check below handles them all.
    bool ok = rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin,
                                  config.bmax, config.cs, config.ch);
    if (ok) {
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                                triangles.data(), triangleCount, areas.data());
        ok = rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(),
                                  triangleCount, *heightfield, config.walkableClimb);
    }
    if (ok) {
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
        // Ground with too little room above it is lost. Under another walkable face 1.5 higher
        // there are about 15 free cells where the default agent needs 20.
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);
        ok = rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield,
                                       *compact);
    }
    if (ok) {
        for (const NavBox& obstacle : obstacles) {
            // With the defaults an obstacle 1 high standing at y = 0 blocks ground from -0.5 to
            // 3.0, so its own top is closed to agents as well.
            const float bottom = obstacle.Center.y - obstacle.Size.y * 0.5f;
            const float top = obstacle.Center.y + obstacle.Size.y * 0.5f;
            std::vector<float> corners;
            // Marking reads only x and z of the corners and takes the height range separately, so
            // the footprint's height of 0 does not matter.
            for (const glm::vec3& corner : Footprint(obstacle, 0.0f)) {
                corners.insert(corners.end(), {corner.x, corner.y, corner.z});
            }
            // The ground the obstacle stands on lies just below its bottom.
            rcMarkConvexPolyArea(&context, corners.data(), 4, bottom - settings.AgentMaxClimb - config.ch,
                                 top + settings.AgentHeight, RC_NULL_AREA, *compact);
        }
        // Obstacles must be marked before the erosion, which then keeps the agent's radius away
        // from them as it does from outer edges. Each stage reads what the one before it made, and
        // the chain stops at the first failure.
        ok = rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
             rcBuildDistanceField(&context, *compact) &&
             rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
             rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                             *contours) &&
             rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh) &&
             rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                   config.detailSampleMaxError, *detail);
    }
    // The stages can succeed and still leave no polygon, for example when the ground is a strip
    // 0.6 wide and the erosion takes 0.4 from both sides.
    if (!ok || polyMesh->npolys == 0) {
        Log::Warning("The navigation mesh could not be built from {0} walkable boxes", walkable.size());
        return false;
    }
    for (int i = 0; i < polyMesh->npolys; ++i) {
        // Detour filters by flags rather than by Recast's areas, and a polygon with no flag set is
        // passed by neither filter.
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in config.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("The navigation mesh data could not be made ({0} polygons)", polyMesh->npolys);
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds and frees it when it is
    // destroyed. After a failure it still belongs to this method, hence the dtFree.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("The navigation mesh could not be initialised");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (dtStatusFailed(query->init(mesh.get(), MAX_QUERY_NODES)) ||
        !crowd->init(std::max(settings.MaxAgents, 1), MAX_AGENT_RADIUS, mesh.get())) {
        Log::Error("The navigation crowd could not be made");
        return false;
    }
    // A cheap avoidance setting: many agents walk at once.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    // The avoidance sampler tries 5 directions on 2 rings in a single pass, with no finer one
    // after it.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Parameters gives agents avoidance type 0 and filter type 0, so both must be set up in slot
    // 0.
    crowd->getEditableFilter(0)->setIncludeFlags(WALKABLE_FLAG);

    // Query and crowd hold plain pointers to the mesh. Moving the owners leaves the mesh at its
    // address, so those pointers stay good.
    _mesh = std::move(mesh);
    _query = std::move(query);
    _crowd = std::move(crowd);
    // Covers agents enabled before there was a mesh and those that lost their slot in Clear. Place
    // also asks again for the destination they kept.
    for (NavMeshAgent* agent : _agents) {
        Place(*agent);
    }
    return true;
}

void NavWorld::Clear() {
    for (NavMeshAgent* agent : _agents) {
        // The indices belong to the crowd about to go. The destination fields are left alone, so
        // that the next build can send the agents on.
        agent->_crowdIndex = -1;
    }
    // Crowd and query point to the mesh, so they are released before it.
    _crowd.reset();
    _query.reset();
    _mesh.reset();
}

// Searches a box that reaches horizontal along x and z and vertical along y from the position.
// False without a mesh or when the box holds no walkable polygon; point is written only on
// success.
bool NavWorld::Nearest(const glm::vec3& position, float horizontal, float vertical, dtPolyRef& ref,
                       glm::vec3& point) const {
    if (!_query) {
        return false;
    }
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {horizontal, vertical, horizontal};
    float nearest[3];
    ref = 0;
    // The search also reports success when it found nothing and then leaves ref at 0, so the
    // status alone is not enough.
    if (dtStatusFailed(_query->findNearestPoly(center, extents, &_filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    point = Vec(nearest);
    return true;
}

bool NavWorld::NearestOnMesh(const glm::vec3& position, dtPolyRef& ref, glm::vec3& point) const {
    // Most positions lie on the mesh: a small search box first is much cheaper.
    return Nearest(position, NEAR_REACH, NEAR_REACH * 2.0f, ref, point) ||
           Nearest(position, PLACEMENT_REACH, _settings.AgentHeight, ref, point);
}

std::optional<glm::vec3> NavWorld::SamplePosition(const glm::vec3& position, float maxDistance) const {
    dtPolyRef ref = 0;
    glm::vec3 point;
    // The vertical reach is at least the agent's height, so that a small maxDistance still finds
    // the ground under a raised point.
    if (!Nearest(position, maxDistance, std::max(maxDistance, _settings.AgentHeight), ref, point)) {
        return std::nullopt;
    }
    // The search box is square and reaches past maxDistance at its corners: with a distance of 1,
    // a point offset by (0.9, 0.9) is 1.27 away and is refused.
    if (std::hypot(point.x - position.x, point.z - position.z) > maxDistance) {
        return std::nullopt;
    }
    return point;
}

// ---- Agents ----

void NavWorld::Register(NavMeshAgent& agent) {
    // Guards against a second entry in the list; Place in turn does nothing for an agent that
    // already has a slot.
    if (!agent._registered) {
        agent._registered = true;
        _agents.push_back(&agent);
    }
    Place(agent);
}

// The list holds plain pointers, so an agent has to leave it before it is destroyed. Its
// destination is kept, and registering it again takes up the walk.
void NavWorld::Unregister(NavMeshAgent& agent) {
    Unplace(agent);
    agent._registered = false;
    _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

dtCrowdAgentParams NavWorld::Parameters(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params{};
    // The crowd was initialised for radii up to this maximum and sizes its searches by it, so a
    // larger agent is held to the limit.
    params.radius = std::clamp(agent._radius, 0.01f, MAX_AGENT_RADIUS);
    params.height = agent._height;
    params.maxAcceleration = std::max(agent._acceleration, 0.0f);
    // A stopped or arrived agent keeps its path and brakes.
    params.maxSpeed = (agent._stopped || agent._arrived) ? 0.0f : std::max(agent._speed, 0.0f);
    // With the default radius of 0.5 the crowd looks for neighbours and walls within 3 units.
    params.collisionQueryRange = params.radius * 6.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 1.0f;
    params.updateFlags = AGENT_UPDATE_FLAGS;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

// Sends the agent's fields to its crowd slot. Without a slot there is nothing to do, as Place
// reads the fields afresh.
void NavWorld::ApplyParameters(NavMeshAgent& agent) {
    if (_crowd && agent._crowdIndex >= 0) {
        const dtCrowdAgentParams params = Parameters(agent);
        _crowd->updateAgentParameters(agent._crowdIndex, &params);
    }
}

// Gives the agent a crowd slot at the nearest mesh point. When it is too far from the mesh or the
// crowd is full, the index stays -1 and the frame update passes the agent over.
void NavWorld::Place(NavMeshAgent& agent) {
    if (!_crowd || agent._crowdIndex >= 0) {
        return;
    }
    Transform* transform = agent.GetTransform();
    dtPolyRef ref = 0;
    glm::vec3 point;
    if (!NearestOnMesh(transform->Position(), ref, point)) {
        Log::Warning("The agent {0} is not near the navigation mesh", agent.Name());
        return;
    }
    const float position[3] = {point.x, point.y, point.z};
    const dtCrowdAgentParams params = Parameters(agent);
    agent._crowdIndex = _crowd->addAgent(position, &params);
    if (agent._crowdIndex < 0) {
        Log::Error("The navigation crowd is full ({0} agents)", _settings.MaxAgents);
        return;
    }
    // The transform is not moved to the mesh point here. Noting its version keeps FollowTransform
    // from taking the present placement for a new move.
    agent._syncedVersion = transform->WorldVersion();
    // Has to come after the slot is assigned, because SetDestination refuses an agent without one.
    if (agent._hasDestination) {
        SetDestination(agent, agent._destination);
    }
}

// Gives the slot back but keeps the destination, so that a following Place resumes the walk. A
// caller that wants the agent to stay put must clear _hasDestination itself, as Warp does.
void NavWorld::Unplace(NavMeshAgent& agent) {
    agent._remainingKnown = false;
    if (_crowd && agent._crowdIndex >= 0) {
        _crowd->removeAgent(agent._crowdIndex);
    }
    agent._crowdIndex = -1;
}

// A small move of the target drags the end of the present path, a larger one requests a new
// search. When the target is too far from the mesh, the old destination and path stay in force.
bool NavWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    if (!_crowd || agent._crowdIndex < 0) {
        Log::Warning("SetDestination on the agent {0}, which is not on the navigation mesh", agent.Name());
        return false;
    }
    dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(agent._crowdIndex);
    const float wanted[3] = {target.x, target.y, target.z};
    // While a request is pending the corridor does not lead to the wanted target yet, so only a
    // finished path may be dragged.
    const bool hasPath = HasPath(agent) && !PathPending(agent);
    if (hasPath && dtVdist2D(crowdAgent->targetPos, wanted) <= RETARGET_DISTANCE) {
        // A target that moved a little (a walking character): drag the end of the path along the mesh.
        agent._destination = target;
        agent._remainingKnown = false;
        // The end slides along the mesh surface and may stop at an edge short of the wanted point.
        // The crowd's target point and polygon are therefore read back from the corridor, and both
        // together, as the crowd plans again from them.
        crowdAgent->corridor.moveTargetPosition(wanted, _query.get(), &_filter);
        dtVcopy(crowdAgent->targetPos, crowdAgent->corridor.getTarget());
        crowdAgent->targetRef = crowdAgent->corridor.getLastPoly();
        UpdateArrival(agent);
        return true;
    }
    dtPolyRef ref = 0;
    glm::vec3 point;
    if (!NearestOnMesh(target, ref, point)) {
        Log::Warning("The destination of {0} is not near the navigation mesh", agent.Name());
        return false;
    }
    // Reported while the new path is pending.
    agent._lastRemaining = hasPath ? RemainingDistance(agent) : std::numeric_limits<float>::infinity();
    agent._hasDestination = true;
    // Keeps the point asked for, not the nearest mesh point, so that a rebuilt mesh can be
    // searched for it afresh.
    agent._destination = target;
    agent._remainingKnown = false;
    const float position[3] = {point.x, point.y, point.z};
    _crowd->requestMoveTarget(agent._crowdIndex, ref, position);
    // The request is pending now, so this clears _arrived and gives a braking agent its speed
    // back.
    UpdateArrival(agent);
    return true;
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
    agent._remainingKnown = false;
    agent._hasDestination = false;
    agent._arrived = false;
    agent._lastRemaining = std::numeric_limits<float>::infinity();
    if (_crowd && agent._crowdIndex >= 0) {
        _crowd->resetMoveTarget(agent._crowdIndex);
        // With _arrived cleared the agent's maximum speed may be above zero again, and the crowd
        // has to be told.
        ApplyParameters(agent);
    }
}

bool NavWorld::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    dtPolyRef ref = 0;
    glm::vec3 point;
    // Checked before anything changes, so a failed warp leaves the agent with its place and path.
    if (!NearestOnMesh(position, ref, point)) {
        Log::Warning("Warp of {0} to a point away from the navigation mesh", agent.Name());
        return false;
    }
    // Removing the agent drops its corridor. The destination must be cleared before Place below,
    // which would request it again.
    Unplace(agent);
    agent._hasDestination = false;
    agent._arrived = false;
    agent._lastRemaining = std::numeric_limits<float>::infinity();
    Transform* transform = agent.GetTransform();
    transform->SetPosition(point);
    if (auto* body = agent.GetComponent<Rigidbody>()) {
        // The old velocity would otherwise carry the body away from the new point.
        body->SetVelocity(glm::vec3(0.0f));
    }
    // A disabled agent only has its transform moved; it gets its slot when it is enabled.
    if (agent.IsActiveAndEnabled()) {
        Place(agent);
    }
    return true;
}

// True in the states between a request and its answer; false without a slot.
bool NavWorld::PathPending(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0) {
        return false;
    }
    const unsigned char state = _crowd->getAgent(agent._crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Also true while a path is still being searched, so callers that need a finished one check
// PathPending as well.
bool NavWorld::HasPath(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0 || !agent._hasDestination) {
        return false;
    }
    const unsigned char state = _crowd->getAgent(agent._crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_VALID || PathPending(agent);
}

float NavWorld::PathLength(const dtCrowdAgent& crowdAgent) const {
    // The crowd keeps the next few corners of the path; the end of the path beyond them counts as the crow
    // flies (exact for paths of few corners, close for the rest).
    const float* target = crowdAgent.corridor.getTarget();
    // With no corners known the straight line to the target stands in for the path.
    if (crowdAgent.ncorners == 0) {
        return dtVdist(crowdAgent.npos, target);
    }
    float length = 0.0f;
    const float* from = crowdAgent.npos;
    // For an agent at (0, 0, 0) with a corner at (3, 0, 0) and the end at (3, 0, 4), the legs 3
    // and 4 add up to 7.
    for (int i = 0; i < crowdAgent.ncorners; ++i) {
        const float* corner = &crowdAgent.cornerVerts[i * 3];
        if (crowdAgent.cornerFlags[i] & DT_STRAIGHTPATH_END) {
            // The end may have moved with the destination since the corners were found.
            return length + dtVdist(from, target);
        }
        length += dtVdist(from, corner);
        from = corner;
    }
    return length + dtVdist(from, target);
}

// Zero also stands for an agent without a slot or destination, so it does not by itself mean
// arrival.
float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0 || !agent._hasDestination) {
        return 0.0f;
    }
    const dtCrowdAgent* crowdAgent = _crowd->getAgent(agent._crowdIndex);
    if (PathPending(agent) || crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return agent._lastRemaining;
    }
    // The length is worked out on the first request and then kept; Steer clears the mark every
    // frame, and changes of path or place do so in between.
    if (!agent._remainingKnown) {
        agent._remainingCache = PathLength(*crowdAgent);
        agent._remainingKnown = true;
    }
    return agent._remainingCache;
}

bool NavWorld::CalculatePath(const NavMeshAgent& agent, const glm::vec3& target, NavMeshPath& path) const {
    // Cleared first, so that each failure below leaves an invalid path without corners.
    path.Clear();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start;
    glm::vec3 end;
    // Also fails when there is no mesh, so _query can be used below without a check of its own.
    if (!NearestOnMesh(agent.GetTransform()->Position(), startRef, start) ||
        !NearestOnMesh(target, endRef, end)) {
        return false;
    }
    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    const float from[3] = {start.x, start.y, start.z};
    float to[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(
            _query->findPath(startRef, endRef, from, to, &_filter, polys, &polyCount, MAX_PATH_POLYS)) ||
        polyCount == 0) {
        return false;
    }
    // When the goal cannot be reached, findPath succeeds with a corridor to the polygon it found
    // closest to it.
    const bool complete = polys[polyCount - 1] == endRef;
    if (!complete) {
        // The nearest reachable point of the last polygon.
        _query->closestPointOnPoly(polys[polyCount - 1], to, to, nullptr);
    }
    float corners[MAX_CORNERS * 3];
    unsigned char flags[MAX_CORNERS];
    dtPolyRef cornerPolys[MAX_CORNERS];
    int count = 0;
    _query->findStraightPath(from, to, polys, polyCount, corners, flags, cornerPolys, &count, MAX_CORNERS);
    for (int i = 0; i < count; ++i) {
        path._corners.push_back(Vec(&corners[i * 3]));
    }
    path._status = complete ? NavMeshPath::Status::Complete : NavMeshPath::Status::Partial;
    return true;
}

glm::vec3 NavWorld::Velocity(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0) {
        return glm::vec3(0.0f);
    }
    return Vec(_crowd->getAgent(agent._crowdIndex)->vel);
}

// ---- Frame ----

void NavWorld::FollowTransform(NavMeshAgent& agent) {
    Transform* transform = agent.GetTransform();
    // An unchanged version means that nothing has moved the object since the last sync, which is
    // the usual case without a body.
    if (transform->WorldVersion() == agent._syncedVersion) {
        return;
    }
    agent._syncedVersion = transform->WorldVersion();
    agent._remainingKnown = false;
    dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(agent._crowdIndex);
    const glm::vec3 position = transform->Position();
    // A body found 0.3 from the crowd's position has made a step; one found 5 away was put there.
    if (Distance2D(crowdAgent->npos, position) <= TELEPORT_DISTANCE) {
        // Physics moved the body a step: the crowd walks its corridor there in its next update.
        crowdAgent->npos[0] = position.x;
        // Only x and z are taken over. The height stays that of the mesh, whatever the height of
        // the object's origin.
        crowdAgent->npos[2] = position.z;
        return;
    }
    // Code put the object elsewhere: place the agent there and keep its destination.
    Unplace(agent);
    // When the new spot is away from the mesh, the agent stays without a slot until it is enabled
    // again, warped or a mesh is built.
    Place(agent);
}

// Decides whether the agent should brake for its stopping distance. Without such a distance
// _arrived stays false, and the crowd's own slowing at the end of a path does the work.
void NavWorld::UpdateArrival(NavMeshAgent& agent) {
    bool arrived = false;
    if (agent._hasDestination && agent._stoppingDistance > 0.0f && !PathPending(agent) && HasPath(agent)) {
        // Brake early enough to come to rest at the stopping distance; once braking, a small margin keeps
        // the agent from starting again while it slows down.
        const float speed = glm::length(Velocity(agent));
        // The distance needed to stop is v * v / (2 * a). At speed 3.5 and acceleration 8 it is
        // 12.25 / 16, about 0.77, so with a stopping distance of 1 braking starts 1.77 before the
        // end.
        const float braking =
            agent._acceleration > 0.0f ? speed * speed / (2.0f * agent._acceleration) : 0.0f;
        const float margin = agent._arrived ? ARRIVAL_MARGIN : 0.0f;
        arrived = RemainingDistance(agent) <= agent._stoppingDistance + braking + margin;
    }
    // The crowd learns of the new speed limit only on a change, not every frame.
    if (arrived != agent._arrived) {
        agent._arrived = arrived;
        ApplyParameters(agent);
    }
}

void NavWorld::AvoidOnlyWhenMoving(NavMeshAgent& agent) {
    dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(agent._crowdIndex);
    // The crowd samples an avoiding velocity for every walking agent. For one that had no desired speed nor
    // velocity after the last update and gets no speed in this one (stopped, arrived, or without a target,
    // whose desired speed the crowd keeps), every sample is the zero velocity: skipping the sampling leaves
    // its new velocity the same, zero. Its neighbours still avoid it.
    const bool noTarget = crowdAgent->targetState == DT_CROWDAGENT_TARGET_NONE;
    const bool stays = crowdAgent->desiredSpeed == 0.0f && crowdAgent->dvel[0] == 0.0f &&
                       crowdAgent->dvel[1] == 0.0f && crowdAgent->dvel[2] == 0.0f &&
                       (noTarget || crowdAgent->params.maxSpeed == 0.0f);
    // ApplyParameters puts the full flags back, so this has to run after UpdateArrival and again
    // each frame.
    crowdAgent->params.updateFlags =
        stays ? AGENT_UPDATE_FLAGS & ~DT_CROWD_OBSTACLE_AVOIDANCE : AGENT_UPDATE_FLAGS;
}

Rigidbody* NavWorld::BodyOf(NavMeshAgent& agent) {
    // Components are only ever added after the ones an object has, so the body found last stays the
    // object's first one for as long as it lives.
    if (Rigidbody* body = agent._body.Get(); body != nullptr && body->Owner() == agent.Owner()) {
        return body;
    }
    // Null is never taken as a lasting answer: an agent without a body searches on each call and
    // so finds one added later.
    Rigidbody* body = agent.GetComponent<Rigidbody>();
    agent._body = Ref<Rigidbody>(body);
    return body;
}

// Writes the crowd's result to the object. An active body receives only the velocity and is moved
// by physics; otherwise the transform takes the crowd's position directly.
void NavWorld::Steer(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* crowdAgent = _crowd->getAgent(agent._crowdIndex);
    // The agent has moved along its path, so the kept distance no longer holds.
    agent._remainingKnown = false;
    Transform* transform = agent.GetTransform();
    const glm::vec3 velocity = Vec(crowdAgent->vel);
    if (Rigidbody* body = BodyOf(agent); body != nullptr && body->IsActiveAndEnabled()) {
        body->SetVelocity(velocity);
    } else {
        transform->SetPosition(Vec(crowdAgent->npos));
    }
    // At 0.01 units per second or less (squared, 1e-4) the direction means little, so the object
    // keeps its heading.
    if (velocity.x * velocity.x + velocity.z * velocity.z > 1e-4f && agent._angularSpeed > 0.0f) {
        const float current = transform->EulerAngles().y;
        const float wanted = glm::degrees(std::atan2(velocity.x, velocity.z));
        // The two angles come in different ranges, 0 to 360 and -180 to 180, and are compared
        // modulo 360: 350 and -10 count as the same heading.
        const float turned = MoveTowardsAngle(current, wanted, agent._angularSpeed * deltaTime);
        // The rotation is replaced by a pure yaw, so pitch and roll are lost while the agent
        // walks.
        transform->SetRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0, 1, 0)));
    }
    // Must follow the writes above, or they would look like outside moves next frame. A physics
    // step afterwards raises the version again, and FollowTransform then takes in where the body
    // went.
    agent._syncedVersion = transform->WorldVersion();
}

void NavWorld::Update(float deltaTime) {
    // With no time passed nothing moves, and transforms changed meanwhile are taken in by the next
    // update that runs.
    if (!_crowd || deltaTime <= 0.0f) {
        return;
    }
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex >= 0) {
            FollowTransform(*agent);
        }
    }
    for (NavMeshAgent* agent : _agents) {
        // Checked again, since FollowTransform may have taken the agent's slot away.
        if (agent->_crowdIndex >= 0) {
            UpdateArrival(*agent);
            AvoidOnlyWhenMoving(*agent);
        }
    }
    // Runs after the loops above, so that it works with current positions, speed limits and flags
    // for all agents at once.
    _crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex >= 0) {
            Steer(*agent, deltaTime);
        }
    }
}

}  // namespace Engine
