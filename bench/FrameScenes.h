#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavMesh.h"

// The layouts and steering of the frame benchmarks, shared by the engine frames and the libraries-alone
// peers so that both do the same work.
namespace Bench {

struct FrameUnit {
    glm::vec3 Home;
};

// What a unit does this frame: walk to the target (when Move), and brake (when Stop).
struct SteerChoice {
    bool Move = false;
    glm::vec3 Target{0.0f};
    bool Stop = false;
};

struct FrameScene {
    std::vector<Engine::NavBox> Ground;
    std::vector<Engine::NavBox> Rocks;
    std::vector<glm::vec3> Pads;  // 2 x 2 static triggers
    Engine::NavMeshBuildSettings NavSettings;
    float BodyRadius = 0.4f;
    float DetectRadius = 3.0f;
    float AgentRadius = 0.4f;
    float AgentHeight = 2.0f;
    float Speed = 3.0f;
    float Acceleration = 8.0f;
    std::vector<FrameUnit> Units;
    // (unit index, frame, where it is, its remaining distance) -> what it does; called when no path is
    // pending.
    std::function<SteerChoice(size_t, int, const glm::vec3&, float)> Steer;
};

// The point the chasers of the characters frame follow: four targets circling the map.
inline glm::vec3 CirclingTarget(size_t unit, int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    const float angle = t * 0.3f + static_cast<float>(unit % 8) * 0.785f;
    return {20.0f * std::cos(angle), 0.0f, 20.0f * std::sin(angle)};
}

// The navigation settings of a scene with that many agents: the crowd's own capacity fits the game's
// crowds, far smaller than these.
inline Engine::NavMeshBuildSettings CrowdFor(int agents) {
    Engine::NavMeshBuildSettings settings;
    settings.MaxAgents = std::max(settings.MaxAgents, agents);
    return settings;
}

// 200 characters on a 60 x 60 map of 36 tiles with three rocks and 50 pads. Half chase a circling target
// and stop within 2 units; the other half stroll between their home and its mirror.
inline FrameScene CharactersScene(int count) {
    FrameScene scene;
    scene.NavSettings = CrowdFor(count);
    for (int x = -3; x < 3; ++x) {
        for (int z = -3; z < 3; ++z) {
            scene.Ground.push_back({{x * 10.0f + 5.0f, -0.5f, z * 10.0f + 5.0f}, {10, 1, 10}, 0});
        }
    }
    scene.Rocks = {{{12, 1, 12}, {3, 2, 3}, 0}, {{-15, 1, 8}, {4, 2, 2}, 30}, {{5, 1, -18}, {2, 2, 6}, 0}};
    for (int i = 0; i < 50; ++i) {
        scene.Pads.push_back({std::fmod(i * 7.3f, 50.0f) - 25.0f, 0, std::fmod(i * 3.7f, 50.0f) - 25.0f});
    }
    for (int i = 0; i < count; ++i) {
        scene.Units.push_back({{std::fmod(i * 2.9f, 50.0f) - 25.0f, 0, std::fmod(i * 1.7f, 50.0f) - 25.0f}});
    }
    const std::vector<FrameUnit> units = scene.Units;
    scene.Steer = [units](size_t i, int frame, const glm::vec3& here, float remaining) {
        if (i % 2 == 0) {
            return SteerChoice{true, CirclingTarget(i, frame), remaining <= 2.0f};
        }
        if (remaining >= 0.5f) {
            return SteerChoice{};
        }
        const glm::vec3 home = units[i].Home;
        const bool atHome = glm::length(here - home) < 1.0f;
        return SteerChoice{true, atHome ? -home : home, false};
    };
    return scene;
}

// How far the units map reaches at a count: 60 x 60 for 200 units, growing with the count so that the
// density stays the same.
inline float UnitsMapScale(int count) {
    return std::sqrt(static_cast<float>(count) / 200.0f);
}

inline constexpr int UNITS_ALLIES = 10;

// The units frames and their peers time the same frames in every run: the chasers close in round the
// circling player as the frames go on, so a run that happened to time more frames would time a denser fight.
inline constexpr int UNITS_TIMED_FRAMES = 300;

// The units frame's ground: one square; the player circles the middle within 8 units, ten allies stand on
// a ring, the enemies start spread over the map.
inline glm::vec3 UnitsPlayerAt(int frame) {
    const float angle = static_cast<float>(frame) / 60.0f * 0.5f;
    return {8.0f * std::cos(angle), 0, 8.0f * std::sin(angle)};
}

inline glm::vec3 UnitsAllyAt(int ally, int count) {
    const float angle = static_cast<float>(ally) * 6.2832f / UNITS_ALLIES;
    const float ring = 20.0f * UnitsMapScale(count);
    return {ring * std::cos(angle), 0, ring * std::sin(angle)};
}

inline glm::vec3 UnitsEnemyHome(int enemy, int count) {
    const float side = 50.0f * UnitsMapScale(count);
    return {std::fmod(enemy * 2.9f, side) - side * 0.5f, 0, std::fmod(enemy * 1.7f, side) - side * 0.5f};
}

inline Engine::NavMeshBuildSettings UnitsNavSettings(int count) {
    return CrowdFor(count + 2 * (UNITS_ALLIES + 1));
}

inline Engine::NavBox UnitsGround(int count) {
    const float side = 60.0f * UnitsMapScale(count);
    return {{0, -0.5f, 0}, {side, 1, side}, 0};
}

// The enemies of the units frame with the game's balance (speed 2.5, attack range 4, detection 8, agent
// radius 0.35): half go for the circling player, half for the nearest ally, each stopping within its attack
// range. The player and the allies are units that stand (the peer does not walk the player).
inline FrameScene UnitsScene(int count) {
    FrameScene scene;
    scene.Ground = {UnitsGround(count)};
    scene.NavSettings = UnitsNavSettings(count);
    scene.BodyRadius = 0.35f;
    scene.DetectRadius = 8.0f;
    scene.AgentRadius = 0.35f;
    scene.AgentHeight = 1.8f;
    scene.Speed = 2.5f;
    scene.Acceleration = 20.0f;
    std::vector<glm::vec3> allies;
    for (int a = 0; a < UNITS_ALLIES; ++a) {
        allies.push_back(UnitsAllyAt(a, count));
    }
    for (int i = 0; i < count; ++i) {
        scene.Units.push_back({UnitsEnemyHome(i, count)});
    }
    scene.Units.push_back({UnitsPlayerAt(0)});
    for (const glm::vec3& ally : allies) {
        scene.Units.push_back({ally});
    }
    constexpr float ATTACK_RANGE = 4.0f;
    const size_t enemies = static_cast<size_t>(count);
    scene.Steer = [allies, enemies](size_t i, int frame, const glm::vec3& here, float) {
        if (i >= enemies) {
            return SteerChoice{false, {}, true};
        }
        glm::vec3 target = UnitsPlayerAt(frame);
        if (i % 2 == 1) {
            float nearest = INFINITY;
            for (const glm::vec3& ally : allies) {
                if (const float d = glm::length(ally - here); d < nearest) {
                    nearest = d;
                    target = ally;
                }
            }
        }
        return SteerChoice{true, target, glm::length(target - here) <= ATTACK_RANGE};
    };
    return scene;
}

}  // namespace Bench
