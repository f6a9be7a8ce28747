/*
 * Turns the JSON description of an object tree into nodes once, then builds live objects from
 * those nodes as often as asked. Parse checks the structure and throws DataError naming the file
 * and the object path. Build works in two passes: BuildNode makes the objects and components and
 * lists the components in Built, then ReadFields fills them, when the whole tree exists. A node
 * that includes another template is filled by that template and then overridden. A field that
 * cannot be read destroys the new tree and gives null.
 */
#include "engine/assets/Template.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Templates.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RefJson.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

constexpr uint32_t LAYER_COUNT = 32;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& message) {
    throw DataError(file + ": " + path + ": " + message);
}

// The root's own name starts a message path, without a slash before it. Reference paths begin
// below the root instead, so "Tree/Body" in a message is "Body" in a reference.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Registered component types by full and by short name. Rebuilt whenever more types have registered.
struct TypeNames {
    size_t Count = 0;
    std::unordered_map<std::string, size_t> Full;
    // SIZE_MAX marks a short name that several types share.
    std::unordered_map<std::string, size_t> Short;
};

// The maps hold indexes into TypeRegistry::All(), and parsed components keep such an index until
// they are built, so registering more types must not move the existing entries.
const TypeNames& CurrentTypeNames() {
    static TypeNames names;
    const auto& all = TypeRegistry::All();
    if (names.Count != all.size()) {
        names = TypeNames{};
        names.Count = all.size();
        for (size_t i = 0; i < all.size(); ++i) {
            names.Full.emplace(all[i].Name, i);
            // The first type takes the short name; a second or later one turns the entry into
            // SIZE_MAX, so the result does not depend on registration order.
            const auto [it, added] = names.Short.emplace(ShortTypeNameOf(*all[i].Type), i);
            if (!added) {
                it->second = SIZE_MAX;
            }
        }
    }
    return names;
}

// A registered component type by its full name, or by its short name when only one type has it. Throws
// DataError when there is none.
size_t FindTypeIndex(std::string_view name) {
    const TypeNames& names = CurrentTypeNames();
    const std::string key(name);
    if (const auto full = names.Full.find(key); full != names.Full.end()) {
        return full->second;
    }
    const auto found = names.Short.find(key);
    if (found == names.Short.end()) {
        throw DataError("unknown component type \"" + key + "\"");
    }
    if (found->second == SIZE_MAX) {
        throw DataError("component type \"" + key + "\" is ambiguous, use its full name");
    }
    return found->second;
}

// Rejects a misspelt key, which would otherwise silently leave its default in place.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> known, const std::string& file,
               const std::string& path) {
    for (const auto& [key, value] : json.items()) {
        bool isKnown = false;
        for (std::string_view k : known) {
            isKnown = isKnown || k == key;
        }
        if (!isKnown) {
            Fail(file, path, "unknown key \"" + key + "\"");
        }
    }
}

// Reads an optional key into value; a wrong shape fails naming the key.
template <class T>
void ReadKey(const Json& json, std::string_view key, T& value, const std::string& file,
             const std::string& path) {
    const auto it = json.find(std::string(key));
    if (it == json.end()) {
        return;
    }
    try {
        FromJson(*it, value);
    } catch (const DataError& error) {
        Fail(file, path, std::string(key) + ": " + error.what());
    }
}

// Resolves reference paths of a template being built: "Body/Head" is the object at that path below the
// template's root ("" is the root itself); "Body/Head:TypeName" is that object's component of exactly the
// registered type (full or short name).
class PathContext : public ReferenceContext {
public:
    explicit PathContext(SceneObject& root) : _root(root) {}

    Json Write(Object& /*target*/) override { return Json(nullptr); }

    ReferenceTarget Resolve(const Json& json) override {
        if (!json.is_string()) {
            throw DataError("a reference is a path text, found " + std::string(json.type_name()));
        }
        const std::string& text = json.get_ref<const std::string&>();
        const size_t colon = text.find(':');
        // Without a colon, find gives npos and substr takes the whole text. The split is at the
        // first colon, so later ones belong to the type name. ParseNode and ParseIncluding refuse
        // object names with '/' or ':', which keeps the split unambiguous.
        const std::string_view objectPath = std::string_view(text).substr(0, colon);
        Transform* found = _root.GetTransform()->Find(objectPath);
        if (found == nullptr) {
            throw DataError("no object at \"" + std::string(objectPath) + "\"");
        }
        ReferenceTarget target{found->Owner(), nullptr};
        if (colon != std::string::npos) {
            const std::string_view typeName = std::string_view(text).substr(colon + 1);
            const auto& type = TypeRegistry::All()[FindTypeIndex(typeName)];
            target.NamedComponent = found->Owner()->GetComponentOfExactType(*type.Type);
            if (target.NamedComponent == nullptr) {
                throw DataError("no " + type.Name + " on \"" + std::string(objectPath) + "\"");
            }
        }
        return target;
    }

private:
    SceneObject& _root;
};

}  // namespace

// The components made while building, waiting for their fields.
struct Template::Built {
    // Entry, Owner and Source point into parsed templates, Made and Root into the new tree, so a
    // record is only good during one Build.
    struct Pending {
        Component* Made;
        const ComponentEntry* Entry;
        const Node* Owner;
        // The object that the root of the component's own template became: its references resolve there.
        SceneObject* Root;
        // The component's own template, for messages.
        const Template* Source;
    };
    std::vector<Pending> Components;
};

std::shared_ptr<const Template> Template::Parse(const Json& json, std::string file) {
    auto result = std::shared_ptr<Template>(new Template());
    result->_file = std::move(file);
    result->_root = ParseNode(json, "", result->_file);
    return result;
}

Template::Node Template::ParseNode(const Json& json, const std::string& parentPath, const std::string& file) {
    if (!json.is_object()) {
        Fail(file, JoinPath(parentPath, "?"),
             "an object must be a JSON object, found " + std::string(json.type_name()));
    }
    if (json.contains("template")) {
        return ParseIncluding(json, parentPath, file);
    }
    Node node;
    // The name is read before the other checks because their messages need the path; until it is
    // known, "?" stands in its place.
    ReadKey(json, "name", node.Name, file, JoinPath(parentPath, "?"));
    if (node.Name.empty()) {
        node.Name = "Object";
    }
    node.Path = JoinPath(parentPath, node.Name);
    if (node.Name.find_first_of("/:") != std::string::npos) {
        Fail(file, node.Path, "an object name may not contain '/' or ':'");
    }
    const std::string& path = node.Path;
    CheckKeys(json, {"name", "active", "layer", "tag", "transform", "components", "children"}, file, path);
    ReadKey(json, "active", node.Active, file, path);
    ReadKey(json, "layer", node.Layer, file, path);
    if (node.Layer >= LAYER_COUNT) {
        Fail(file, path, "layer must be 0 to 31, found " + std::to_string(node.Layer));
    }
    ReadKey(json, "tag", node.Tag, file, path);
    ParseTransform(json, node, file);
    if (const auto it = json.find("components"); it != json.end()) {
        if (!it->is_array()) {
            Fail(file, path, "components must be an array");
        }
        for (const auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Fail(file, path, "a component needs a \"type\" text");
            }
            const std::string type = entry["type"].get<std::string>();
            CheckKeys(entry, {"type", "enabled", "fields"}, file, path + " " + type);
            ComponentEntry component;
            try {
                component.TypeIndex = FindTypeIndex(type);
            } catch (const DataError& error) {
                Fail(file, path, error.what());
            }
            ReadKey(entry, "enabled", component.Enabled, file, path + " " + type);
            if (const auto fields = entry.find("fields"); fields != entry.end()) {
                if (!fields->is_object()) {
                    Fail(file, path, type + ": fields must be an object");
                }
                // Fields stay as JSON here and are converted at build time, so a wrong value in
                // them is reported by ReadFields, not by Parse. Without the key they stay null and
                // ReadFields skips them.
                component.Fields = *fields;
            }
            node.Components.push_back(std::move(component));
        }
    }
    if (const auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            Fail(file, path, "children must be an array");
        }
        for (const auto& child : *it) {
            node.Children.push_back(ParseNode(child, path, file));
        }
    }
    return node;
}

// {"template": "Objects/SmallWood", "name": ..., "active": ..., "transform": {...}}: the included tree in
// this node's place. Its name is the node's name when one is given, else the included root's.
Template::Node Template::ParseIncluding(const Json& json, const std::string& parentPath,
                                        const std::string& file) {
    Node node;
    const Json& included = json["template"];
    if (!included.is_string()) {
        Fail(file, JoinPath(parentPath, "?"), "template must be a template name text");
    }
    const std::string includedName = included.get<std::string>();
    ReadKey(json, "name", node.Name, file, JoinPath(parentPath, "?"));
    // Until the included root's name is known, the last part of the template's name stands for it.
    const std::string shownName =
        node.Name.empty() ? includedName.substr(includedName.find_last_of('/') + 1) : node.Name;
    // The path is provisional when no name was given: "Objects/SmallWood" shows as "SmallWood". A
    // template name without a slash is shown whole, as npos + 1 wraps to 0.
    node.Path = JoinPath(parentPath, shownName);
    if (node.Name.find_first_of("/:") != std::string::npos) {
        Fail(file, node.Path, "an object name may not contain '/' or ':'");
    }
    // Tested ahead of the general key check, so that the message says why. Layer and tag are
    // refused by that check, so both come from the included root.
    if (json.contains("components") || json.contains("children")) {
        Fail(file, node.Path, "an object that includes a template may not have components or children");
    }
    CheckKeys(json, {"template", "name", "active", "transform"}, file, node.Path);
    try {
        node.Included = Templates::FindIncluded(includedName);
    } catch (const DataError& error) {
        Fail(file, node.Path, error.what());
    }
    // The final path replaces the provisional one before the remaining keys are read, so their
    // messages show the real name.
    if (node.Name.empty()) {
        node.Name = node.Included->RootName();
        node.Path = JoinPath(parentPath, node.Name);
    }
    // Presence is noted apart from the value, since a default cannot be told from the same value
    // written out. BuildIncluded applies only what was written.
    node.HasActive = json.contains("active");
    ReadKey(json, "active", node.Active, file, node.Path);
    ParseTransform(json, node, file);
    return node;
}

void Template::ParseTransform(const Json& json, Node& node, const std::string& file) {
    const auto it = json.find("transform");
    if (it == json.end()) {
        return;
    }
    const std::string where = node.Path + " transform";
    if (!it->is_object()) {
        Fail(file, node.Path, "transform must be an object");
    }
    CheckKeys(*it, {"position", "rotation", "scale"}, file, where);
    glm::vec3 euler{0.0f};
    ReadKey(*it, "position", node.Position, file, where);
    ReadKey(*it, "rotation", euler, file, where);
    ReadKey(*it, "scale", node.Scale, file, where);
    node.Rotation = QuaternionFromEuler(euler);
    // These flags matter only to BuildIncluded; an ordinary node applies all three values,
    // defaults included.
    node.HasPosition = it->contains("position");
    node.HasRotation = it->contains("rotation");
    node.HasScale = it->contains("scale");
}

// An including node counts as the included tree alone, without adding one, because the included
// root takes its place. A root with one plain child and one child including a tree of 3 gives 1 +
// 1 + 3 = 5.
size_t Template::ObjectCount() const {
    auto count = [](auto& self, const Node& node) -> size_t {
        if (node.Included) {
            return node.Included->ObjectCount();
        }
        size_t total = 1;
        for (const auto& child : node.Children) {
            total += self(self, child);
        }
        return total;
    };
    return count(count, _root);
}

SceneObject* Template::Instantiate(Transform* parent) const {
    return Build(parent, false);
}

SceneObject* Template::InstantiateAsset() const {
    return Build(nullptr, true);
}

SceneObject* Template::Build(Transform* parent, bool asAsset) const {
    Scene& scene = Scene::Active();
    // The lifecycle stays suspended from before the first object is made until the fields are
    // read. Both returns below resume it, and a new early return must do so too.
    scene.SuspendLifecycle();
    SceneObject* root =
        asAsset ? SceneObject::CreateAsset(_root.Name) : SceneObject::Create(_root.Name, parent);
    Built built;
    BuildNode(_root, *root, *root, built);
    if (!ReadFields(built)) {
        // The unfinished tree goes while the lifecycle is still suspended, and resuming gets null
        // because no root is left.
        Scene::DestroyImmediate(root);
        scene.ResumeLifecycle(nullptr);
        return nullptr;
    }
    scene.ResumeLifecycle(root);
    return root;
}

bool Template::ReadFields(const Built& built) {
    // Fields come last, so that references may point anywhere in the finished tree.
    const auto& types = TypeRegistry::All();
    // Components are read in the order they were made, parents before children. A reference may
    // therefore lead to a component whose own fields have not been read yet.
    for (const auto& pending : built.Components) {
        if (pending.Entry->Fields.is_null()) {
            continue;
        }
        // A context for each component, since paths in an included template start at the object
        // its root became, not at the top of the tree.
        PathContext context(*pending.Root);
        ReferenceScope scope(context);
        const auto& type = types[pending.Entry->TypeIndex];
        try {
            type.Read(pending.Entry->Fields, *pending.Made);
        } catch (const DataError& error) {
            Log::Error("{0}: {1}: {2}: {3}", pending.Source->_file, pending.Owner->Path, type.Name,
                       error.what());
            return false;
        }
    }
    return true;
}

// Fills an object that the caller has already created and named, then creates and fills its
// children. The root is passed down unchanged as the start of reference paths; only BuildIncluded
// switches to another.
void Template::BuildNode(const Node& node, SceneObject& object, SceneObject& root, Built& built) const {
    if (node.Included) {
        BuildIncluded(node, object, built);
        return;
    }
    object.SetActive(node.Active);
    object.SetLayer(node.Layer);
    object.SetTag(node.Tag);
    Transform* transform = object.GetTransform();
    transform->SetLocalPosition(node.Position);
    transform->SetLocalRotation(node.Rotation);
    transform->SetLocalScale(node.Scale);
    const auto& types = TypeRegistry::All();
    for (const auto& entry : node.Components) {
        Component* made = types[entry.TypeIndex].Add(object);
        if (!entry.Enabled) {
            // Only a Behaviour can be switched off here; for other components the flag is ignored.
            if (auto* behaviour = dynamic_cast<Behaviour*>(made)) {
                behaviour->SetEnabled(false);
            }
        }
        built.Components.push_back({made, &entry, &node, &root, this});
    }
    for (const auto& child : node.Children) {
        BuildNode(child, *SceneObject::Create(child.Name, transform), root, built);
    }
}

void Template::BuildIncluded(const Node& node, SceneObject& object, Built& built) {
    // The included tree is built first and the overrides follow; the other way round its own
    // values would replace them. Includes may nest: the innermost root is applied first and the
    // outermost written value wins. If the included root sits at (1, 0, 0) and this node gives
    // only a rotation, the position stays (1, 0, 0).
    const Template& included = *node.Included;
    // The included tree's own references resolve against the object its root became.
    included.BuildNode(included._root, object, object, built);
    if (node.HasActive) {
        object.SetActive(node.Active);
    }
    Transform* transform = object.GetTransform();
    if (node.HasPosition) {
        transform->SetLocalPosition(node.Position);
    }
    if (node.HasRotation) {
        transform->SetLocalRotation(node.Rotation);
    }
    if (node.HasScale) {
        transform->SetLocalScale(node.Scale);
    }
}

}  // namespace Engine
