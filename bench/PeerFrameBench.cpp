/*
 * Runs bench scenes on Box2D and Detour directly and times whole frames of them. RunPeer builds a
 * PeerWorld from a scene, lets it settle, then times its Frame calls. Within a frame the scene's
 * steering sets crowd targets, the bodies step, their positions go into the crowd, and the crowd's
 * new velocities go back to the bodies for the next frame. Body, agent and scene unit share one
 * index throughout. The navigation mesh is built in the engine's shared NavWorld, so a run ends by
 * resetting the engine.
 */
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/FrameScenes.h"
#include "engine/core/EngineLoop.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"

// The libraries alone for the work of the characters and units frames: Box2D bodies and a DetourCrowd on
// the same mesh, stepped as the engine steps them (50 Hz physics against 60 fps frames, the same
// iterations, crowd parameters and avoidance settings, the crowd's velocities driving the bodies and the
// bodies' positions fed back to the crowd), with the same steering decisions. The floor variant has no
// trigger detection at all; the sensor variant adds the detection discs and the pads as native Box2D
// sensors and counts their contacts. The engine frames are held against the floor.
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float FIXED_STEP = 0.02f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Box2D lets two fixtures meet only if each one's mask holds the other's category. Detection discs
// and pads both list just BODY_BIT, so they sense bodies and rocks or units but never one another.
constexpr uint16 BODY_BIT = 0x1;
constexpr uint16 DETECT_BIT = 0x2;
constexpr uint16 PAD_BIT = 0x4;
constexpr float RETARGET_DISTANCE = 1.0f;

// Holds the number of sensor pairs touching now, not a running total: a begin adds one and the
// matching end takes it away. Two units inside each other's detection discs count as two, one for
// each disc.
struct SensorCounter : b2ContactListener {
    long Touching = 0;
    static bool Sensing(const b2Contact* contact) {
        return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    void BeginContact(b2Contact* contact) override { Touching += Sensing(contact) ? 1 : 0; }
    void EndContact(b2Contact* contact) override { Touching -= Sensing(contact) ? 1 : 0; }
};

// Detour objects come from its own allocator, so they must go back through the matching dtFree
// call rather than delete.
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

class PeerWorld {
public:
    PeerWorld(const Bench::FrameScene& scene, bool sensors) : _scene(scene), _world(b2Vec2(0.0f, 0.0f)) {
        _world.SetContactListener(&_counter);
        Engine::NavMesh::Build(scene.Ground, scene.Rocks, scene.NavSettings);
        // The crowd's init wants a non-const mesh, while the engine hands out a const one. The
        // mesh must be built before this line, and the query and the crowd both keep pointing at
        // it.
        dtNavMesh* mesh = const_cast<dtNavMesh*>(Engine::NavWorld::Instance().DetourMesh());
        _query.reset(dtAllocNavMeshQuery());
        _query->init(mesh, 4096);
        _crowd.reset(dtAllocCrowd());
        _crowd->init(scene.NavSettings.MaxAgents, 3.0f, mesh);
        // Starts from the library's defaults in slot 0 and changes four values. Agents use this
        // slot because Parameters leaves their obstacleAvoidanceType at zero.
        dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 1;
        _crowd->setObstacleAvoidanceParams(0, &avoidance);
        // Both filters must accept the same polygons: the crowd plans paths with its filter 0,
        // while _filter serves the nearest-polygon search and the dragging of targets in MoveTo.
        _crowd->getEditableFilter(0)->setIncludeFlags(1);
        _filter.setIncludeFlags(1);
        AddRocks();
        if (sensors) {
            AddPads();
        }
        for (const auto& unit : scene.Units) {
            AddUnit(unit, sensors);
        }
    }

    // The order matters: bodies move with the velocities of the previous frame, and the crowd then
    // plans from where collisions really left them. The crowd also moves its own agents in update,
    // but the body positions overwrite that in the next frame.
    void Frame(int frame) {
        Steer(frame);
        _accumulator += FRAME;
        // A frame adds about 0.0167 s, so the first frame takes no step, the second reaches 0.033
        // and takes one, leaving 0.013. Over time this gives five steps to six frames.
        while (_accumulator >= FIXED_STEP) {
            _world.Step(FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
            _accumulator -= FIXED_STEP;
        }
        for (size_t i = 0; i < _bodies.size(); ++i) {
            dtCrowdAgent* agent = _crowd->getEditableAgent(_agents[i]);
            const b2Vec2 p = _bodies[i]->GetPosition();
            // The ground plane is x and z in the crowd but x and y in Box2D. The agent's height in
            // npos[1] is left to the crowd.
            agent->npos[0] = p.x;
            agent->npos[2] = p.y;
        }
        _crowd->update(FRAME, nullptr);
        for (size_t i = 0; i < _bodies.size(); ++i) {
            const float* v = _crowd->getAgent(_agents[i])->vel;
            _bodies[i]->SetLinearVelocity(b2Vec2(v[0], v[2]));
        }
    }

    long SensorContacts() const { return _counter.Touching; }

private:
    static b2FixtureDef Fixture(const b2Shape& shape, bool sensor, uint16 category, uint16 mask) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = sensor;
        // Sensors weigh nothing, so adding a detection disc does not change how a unit's body
        // moves.
        def.density = sensor ? 0.0f : 1.0f;
        def.friction = 0.0f;
        def.filter.categoryBits = category;
        def.filter.maskBits = mask;
        return def;
    }

    void AddRocks() {
        for (const auto& rock : _scene.Rocks) {
            b2BodyDef def;
            def.position.Set(rock.Center.x, rock.Center.z);
            // Laying z onto Box2D's y axis reverses the sense of a right-handed turn about the
            // vertical, hence the minus sign.
            def.angle = -glm::radians(rock.YawDegrees);
            b2PolygonShape box;
            // SetAsBox takes half extents: a rock 4 wide and 2 deep passes 2 and 1. The body stays
            // static, which is the default type.
            box.SetAsBox(rock.Size.x * 0.5f, rock.Size.z * 0.5f);
            const b2FixtureDef fixture = Fixture(box, false, BODY_BIT, BODY_BIT | DETECT_BIT);
            _world.CreateBody(&def)->CreateFixture(&fixture);
        }
    }

    void AddPads() {
        for (const glm::vec3& pad : _scene.Pads) {
            b2BodyDef def;
            def.position.Set(pad.x, pad.z);
            b2PolygonShape box;
            box.SetAsBox(1.0f, 1.0f);
            const b2FixtureDef fixture = Fixture(box, true, PAD_BIT, BODY_BIT);
            _world.CreateBody(&def)->CreateFixture(&fixture);
        }
    }

    void AddUnit(const Bench::FrameUnit& unit, bool sensors) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(unit.Home.x, unit.Home.z);
        b2Body* body = _world.CreateBody(&def);
        b2CircleShape disc;
        disc.m_radius = _scene.BodyRadius;
        const b2FixtureDef solid = Fixture(disc, false, BODY_BIT, BODY_BIT | DETECT_BIT | PAD_BIT);
        body->CreateFixture(&solid);
        if (sensors) {
            b2CircleShape detect;
            detect.m_radius = _scene.DetectRadius;
            const b2FixtureDef sensor = Fixture(detect, true, DETECT_BIT, BODY_BIT);
            body->CreateFixture(&sensor);
        }
        b2MassData mass;
        body->GetMassData(&mass);
        // Gives each unit a mass of 1 whatever its radius, so units push each other equally. This
        // has to follow the solid fixture, since attaching a fixture with density recomputes the
        // body's mass.
        mass.I = mass.mass > 0.0f ? mass.I / mass.mass : 0.5f;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
        _bodies.push_back(body);

        const float position[3] = {unit.Home.x, 0.0f, unit.Home.z};
        // The agent index is stored at the same position as the body, so the two vectors must grow
        // together. The scene's MaxAgents has to cover its units.
        _agents.push_back(_crowd->addAgent(position, &Parameters(_scene.Speed)));
    }

    // Refills one shared struct and returns a reference to it, so the result holds only until the
    // next call. That is enough here because the crowd copies the parameters. With a radius of 0.5
    // the query range is 3 and the path optimisation range 15.
    dtCrowdAgentParams& Parameters(float speed) {
        _params = dtCrowdAgentParams{};
        _params.radius = _scene.AgentRadius;
        _params.height = _scene.AgentHeight;
        _params.maxAcceleration = _scene.Acceleration;
        _params.maxSpeed = speed;
        _params.collisionQueryRange = _params.radius * 6.0f;
        _params.pathOptimizationRange = _params.radius * 30.0f;
        _params.separationWeight = 1.0f;
        _params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                              DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        return _params;
    }

    // The scene's own steering decisions, taken through the crowd as the agents take them: a destination
    // close to the last one drags the path's end, a farther one asks for a new path; a unit within its
    // stopping distance brakes.
    void Steer(int frame) {
        for (size_t i = 0; i < _bodies.size(); ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(_agents[i]);
            const bool pending = agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                                 agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                                 agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
            // A new request would replace the one still being worked on, so a unit asked again on
            // every frame might never get its path.
            if (pending) {
                continue;
            }
            const glm::vec3 here(agent->npos[0], 0.0f, agent->npos[2]);
            const Bench::SteerChoice choice = _scene.Steer(i, frame, here, Remaining(*agent));
            MoveTo(i, choice.Target);
            SetStopped(i, choice.Stop);
        }
    }

    // Straight-line distance on the ground, not the length of the path. Without a valid target it
    // is infinite, so the unit does not look as if it had arrived.
    static float Remaining(const dtCrowdAgent& agent) {
        if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) {
            return INFINITY;
        }
        return dtVdist2D(agent.npos, agent.targetPos);
    }

    void MoveTo(size_t i, const glm::vec3& target) {
        dtCrowdAgent* agent = _crowd->getEditableAgent(_agents[i]);
        const float wanted[3] = {target.x, target.y, target.z};
        // A target that moved 0.4 since the last one is dragged along the existing corridor, while
        // one that moved 3 goes on to a full request below.
        if (agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
            dtVdist2D(agent->targetPos, wanted) <= RETARGET_DISTANCE) {
            agent->corridor.moveTargetPosition(wanted, _query.get(), &_filter);
            // The corridor may stop short of the wanted point, so the target it actually reached
            // is stored, and the next distance check starts from there.
            dtVcopy(agent->targetPos, agent->corridor.getTarget());
            agent->targetRef = agent->corridor.getLastPoly();
            return;
        }
        const float extents[3] = {2.0f, 2.0f, 2.0f};
        dtPolyRef ref = 0;
        float point[3];
        // The search can succeed and still find no polygon, which leaves ref at 0. In that case
        // the unit keeps its previous target.
        if (dtStatusSucceed(_query->findNearestPoly(wanted, extents, &_filter, &ref, point)) && ref != 0) {
            _crowd->requestMoveTarget(_agents[i], ref, point);
        }
    }

    void SetStopped(size_t i, bool stop) {
        const float speed = stop ? 0.0f : _scene.Speed;
        // Stopping sets the top speed to zero and keeps the target, so the unit can go on later
        // without a new path. The exact comparison works because the speed is always one of the
        // same two values.
        if (_crowd->getAgent(_agents[i])->params.maxSpeed != speed) {
            _crowd->updateAgentParameters(_agents[i], &Parameters(speed));
        }
    }

    const Bench::FrameScene& _scene;
    b2World _world;
    SensorCounter _counter;
    std::unique_ptr<dtCrowd, CrowdDeleter> _crowd;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    dtQueryFilter _filter;
    dtCrowdAgentParams _params{};
    std::vector<b2Body*> _bodies;
    std::vector<int> _agents;
    float _accumulator = 0.0f;
};

void RunPeer(benchmark::State& state, const Bench::FrameScene& scene, bool sensors) {
    PeerWorld world(scene, sensors);
    int frame = 0;
    // Two seconds of game time run untimed, so the first path requests and the initial crowding
    // stay out of the figures. The frame number carries on into the timed loop, so the steering
    // sees no jump.
    for (int i = 0; i < 120; ++i) {
        world.Frame(frame++);
    }
    for (auto _ : state) {
        world.Frame(frame++);
    }
    state.counters["sensor_contacts"] = static_cast<double>(world.SensorContacts());
    Engine::EngineLoop::Reset();
}

void BM_PeerCharactersFloor(benchmark::State& state) {
    RunPeer(state, Bench::CharactersScene(static_cast<int>(state.range(0))), false);
}
BENCHMARK(BM_PeerCharactersFloor)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PeerCharactersSensors(benchmark::State& state) {
    RunPeer(state, Bench::CharactersScene(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_PeerCharactersSensors)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PeerUnitsFloor(benchmark::State& state) {
    RunPeer(state, Bench::UnitsScene(static_cast<int>(state.range(0))), false);
}
// The fixed iteration count makes every size time the same stretch of frames, which matters
// because the scene changes as it runs.
BENCHMARK(BM_PeerUnitsFloor)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(Bench::UNITS_TIMED_FRAMES)
    ->Unit(benchmark::kMicrosecond);

void BM_PeerUnitsSensors(benchmark::State& state) {
    RunPeer(state, Bench::UnitsScene(static_cast<int>(state.range(0))), true);
}
// Only 200 units, to be set beside the floor run of the same size: the difference is the cost of
// the sensors.
BENCHMARK(BM_PeerUnitsSensors)
    ->Arg(200)
    ->Iterations(Bench::UNITS_TIMED_FRAMES)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
