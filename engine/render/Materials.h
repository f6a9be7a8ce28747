#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace Engine {

// The shared materials by name. Their colours come from the finished asset "Materials" (an object of
// material name -> {"color": {r, g, b, a}, "unlit": bool, "renderQueue": int}); a name it does not list
// gets a new white material, so a template may name any material and tint it later.
class Materials {
public:
    static std::shared_ptr<Material> Get(std::string_view name);
    // Forgets every material; the asset is read again on next use. For tests.
    static void Reset();
};

}  // namespace Engine
