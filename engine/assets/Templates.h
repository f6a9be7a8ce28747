#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Template.h"

namespace Engine {

class SceneObject;
class Transform;

// Templates by asset name ("Views/CoinView" is "Views/CoinView.json" in the finished asset folder), and
// copies of live objects.
class Templates {
public:
    // The parsed template; kept after the first load. Null, with an error naming the file, when the asset
    // is missing or malformed.
    static std::shared_ptr<const Template> Find(std::string_view name);
    // The template that a node of another one includes ("template": name). Throws DataError when there is
    // no such template, when it does not load (Find has reported why) or when it is being read further up,
    // that is when a template would include itself.
    static std::shared_ptr<const Template> FindIncluded(std::string_view name);

    // A new copy of the template under parent (null: the top level of the scene), or null.
    static SceneObject* Instantiate(std::string_view name, Transform* parent);

    // The template as one live asset object (outside the scene, inactive, never woken), made on first
    // request and kept: what registries hold and copies are made from. Null when the template is missing.
    static SceneObject* LoadAsset(std::string_view name);

    // A copy of a live object and everything below it, under parent (null: the top level of the scene),
    // with the source's name, active flags, layer, tag, local placement and components. Component fields go
    // through their field descriptions; a reference to an object or component inside the source tree points
    // at its counterpart in the copy, one to anything outside keeps its target. Components of unregistered
    // types are not copied (an error names them). The copy's behaviours wake only once it is complete.
    // Null when the source does not exist.
    static SceneObject* Copy(const SceneObject& source, Transform* parent);

    // Forgets every loaded template and destroys the kept asset objects; for tests.
    static void Reset();
};

}  // namespace Engine
