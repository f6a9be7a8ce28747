#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

class SceneObject;
class Transform;

// One template: an object tree read from a JSON file (see docs/architecture.md, "Templates"). Parsing
// checks the tree's shape and its component types once; instantiating builds a fresh copy of the tree
// with the scene's lifecycle suspended, so every field and in-tree reference is in place before the first
// Awake.
class Template {
public:
    // Reads a tree. Throws DataError whose text names the file and the object path ("Coin/Body").
    static std::shared_ptr<const Template> Parse(const Json& json, std::string file);

    const std::string& File() const { return _file; }
    const std::string& RootName() const { return _root.Name; }
    // The number of objects in the tree.
    size_t ObjectCount() const;

    // Builds the tree under parent (null: the top level of the scene). Returns the root, or null when a
    // component's fields do not read; the error names the file, the object path and the component.
    SceneObject* Instantiate(Transform* parent) const;
    // Builds the tree as an asset outside the scene (SceneObject::CreateAsset): inactive, never woken, a
    // source for copies.
    SceneObject* InstantiateAsset() const;

private:
    struct ComponentEntry {
        size_t TypeIndex = 0;  // into TypeRegistry::All(); entries are never removed, so indices stay valid
        bool Enabled = true;
        Json Fields;
    };
    struct Node {
        std::string Name;
        std::string Path;  // for messages
        bool Active = true;
        uint32_t Layer = 0;
        std::string Tag;
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
        std::vector<ComponentEntry> Components;
        std::vector<Node> Children;
    };
    struct Built;

    static Node ParseNode(const Json& json, const std::string& path, const std::string& file);
    SceneObject* Build(Transform* parent, bool asAsset) const;
    void BuildNode(const Node& node, SceneObject& object, Built& built) const;
    bool ReadFields(SceneObject& root, const Built& built) const;

    std::string _file;
    Node _root;
};

}  // namespace Engine
