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
// Awake. A node may stand for another template ("template": "Objects/SmallWood"): that template's tree is
// built in its place.
class Template {
public:
    // Reads a tree; the templates that its nodes include are found through Templates (the asset folder).
    // Throws DataError whose text names the file and the object path ("Coin/Body").
    static std::shared_ptr<const Template> Parse(const Json& json, std::string file);

    const std::string& File() const { return _file; }
    const std::string& RootName() const { return _root.Name; }
    // The number of objects in the tree, those of included templates counted.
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
        // Set for a node that includes another template: that tree is built in the node's place, then the
        // node's own active flag and the placement keys it gives apply (the name always does).
        std::shared_ptr<const Template> Included;
        bool HasActive = false;
        bool HasPosition = false;
        bool HasRotation = false;
        bool HasScale = false;
    };
    struct Built;

    static Node ParseNode(const Json& json, const std::string& path, const std::string& file);
    static Node ParseIncluding(const Json& json, const std::string& parentPath, const std::string& file);
    static void ParseTransform(const Json& json, Node& node, const std::string& file);
    SceneObject* Build(Transform* parent, bool asAsset) const;
    // Builds node (of this template) into object; root is the object that this template's root became,
    // against which its references resolve.
    void BuildNode(const Node& node, SceneObject& object, SceneObject& root, Built& built) const;
    static void BuildIncluded(const Node& node, SceneObject& object, Built& built);
    static bool ReadFields(const Built& built);

    std::string _file;
    Node _root;
};

}  // namespace Engine
