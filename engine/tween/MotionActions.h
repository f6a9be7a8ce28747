#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

#include "engine/tween/TweenAction.h"

namespace Engine {

using Vector3Getter = std::function<glm::vec3()>;
using Vector3Setter = std::function<void(const glm::vec3&)>;

// Moves towards the end while hopping: numJumps arcs of height power on top of the straight path.
class JumpAction : public ITweenAction {
public:
    JumpAction(Vector3Getter getter, Vector3Setter setter, const glm::vec3& end, float power, int numJumps);
    void Begin(bool relative) override;
    void Apply(float progress) override;

private:
    Vector3Getter _getter;
    Vector3Setter _setter;
    glm::vec3 _start{0.0f};
    glm::vec3 _end;
    float _power;
    int _jumps;
};

// Swings out to start + punch and back, overshooting the other way by elasticity (0 to 1) on each back
// swing; vibrato is the number of swings. Ends exactly at the start value.
class PunchAction : public ITweenAction {
public:
    PunchAction(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, int vibrato,
                float elasticity);
    void Begin(bool relative) override;
    void Apply(float progress) override;

private:
    Vector3Getter _getter;
    Vector3Setter _setter;
    glm::vec3 _start{0.0f};
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
};

// Jitters around the start value through random offsets of up to strength on each axis; vibrato is the
// number of offsets per second, randomness (degrees, 0 to 180) how far each turns away from straight
// back. Optionally fades out, optionally snaps to whole numbers; ends exactly at the start value.
class ShakeAction : public ITweenAction {
public:
    struct Settings {
        float Duration = 1.0f;
        glm::vec3 Strength{1.0f};
        int Vibrato = 10;
        float Randomness = 90.0f;
        bool Snapping = false;
        bool FadeOut = true;
    };
    ShakeAction(Vector3Getter getter, Vector3Setter setter, const Settings& settings, std::mt19937& random);
    void Begin(bool relative) override;
    void Apply(float progress) override;

private:
    Vector3Getter _getter;
    Vector3Setter _setter;
    Settings _settings;
    std::mt19937& _random;
    glm::vec3 _start{0.0f};
    std::vector<glm::vec3> _offsets;
};

// Turns by the shortest way between two rotations.
class QuaternionAction : public ITweenAction {
public:
    QuaternionAction(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                     const glm::quat& end);
    void Begin(bool relative) override;
    void Apply(float progress) override;

private:
    std::function<glm::quat()> _getter;
    std::function<void(const glm::quat&)> _setter;
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end;
};

}  // namespace Engine
