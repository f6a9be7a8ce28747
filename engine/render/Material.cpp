/*
 * Makes a separate material from an existing one, so recolouring the copy leaves the shared one
 * alone.
 */
#include "engine/render/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

}  // namespace Engine
