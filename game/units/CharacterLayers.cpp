/*
 * Loads the layer matrix asset and hands it to the physics engine in one step, reporting a missing
 * asset and a malformed one with separate messages.
 */
#include "game/units/CharacterLayers.h"

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics.h"

namespace Game::Scripts {

namespace {

constexpr const char* MATRIX_ASSET = "Physics/CharacterLayers";

}  // namespace

bool CharacterLayers::ApplyCollisionMatrix() {
    const auto json = Engine::Resources::LoadJson(MATRIX_ASSET);
    if (!json) {
        Engine::Log::Error("Layer matrix {0} not found", MATRIX_ASSET);
        return false;
    }
    // Filled as a local first, so a parse that fails halfway leaves the matrix in use untouched.
    Engine::LayerCollisionMatrix matrix;
    try {
        Engine::FromJson(*json, matrix);
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("{0}.json: {1}", MATRIX_ASSET, error.what());
        return false;
    }
    Engine::Physics::SetCollisionMatrix(matrix);
    return true;
}

}  // namespace Game::Scripts
