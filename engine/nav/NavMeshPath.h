#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// A path calculated on the navigation mesh: its corners from start to end.
class NavMeshPath {
public:
    enum class Status { Complete, Partial, Invalid };

    Status PathStatus() const { return _status; }
    const std::vector<glm::vec3>& Corners() const { return _corners; }
    void Clear() {
        _status = Status::Invalid;
        _corners.clear();
    }

private:
    friend class NavWorld;
    Status _status = Status::Invalid;
    std::vector<glm::vec3> _corners;
};

}  // namespace Engine
