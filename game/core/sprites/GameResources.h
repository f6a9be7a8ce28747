#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/tools/SingletonDataAsset.h"
#include "game/core/sprites/TextureDataValues.h"

namespace Game::Scripts {

// The shared sprites by key (the finished asset "GameResources"): icons of resources and of the HUD's
// toggles. A key without an entry gives the placeholder sprite.
class GameResources : public GeneralTools::Tools::SingletonDataAsset<GameResources> {
public:
    // The sprite of the first entry whose key is exactly key; the placeholder when there is none.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view key) const;
    // The same keyed by the name of an enumeration value.
    template <class T>
    requires std::is_enum_v<T> std::shared_ptr<Engine::Sprite> GetSprite(T value)
    const { return GetSprite(Engine::EnumName(value)); }
    const std::string& GrayscaleSpriteMaterial() const { return _grayscaleSpriteMaterial; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_spritesData", &GameResources::_spritesData),
                          Engine::Field("_placeholder", &GameResources::_placeholder),
                          Engine::Field("GrayscaleSpriteMaterial", &GameResources::_grayscaleSpriteMaterial)};
    }

private:
    std::vector<TextureDataValues> _spritesData;
    std::string _placeholder;
    std::string _grayscaleSpriteMaterial;
};

}  // namespace Game::Scripts
