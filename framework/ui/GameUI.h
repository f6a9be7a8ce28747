#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/CustomGuiAnim.h"

namespace GeneralTools::UI {

// The window registry on the UI root: every screen UI is reached by its type through it. A UI missing from
// the scene is made from its template under the root on first request. All state is static; the
// component on the root fills it when it is created.
class GameUI : public Pooling::BaseBehaviour {
public:
    static Engine::Transform* Root() { return _root.Get(); }
    static bool IsInitialized() { return _isInitialized; }

    // Registers the windows and UIs below the root and the animation setups on the root, then hides the
    // windows.
    static void InspectChildren();
    // Initialises, once, every window of the scene that is not initialised yet.
    static void Init();

    // The UI of type T: the cached answer, else the first registered UI that is a T, else a new copy of T's
    // template (initialised). Null when there is none and no template.
    template <class T>
    static T* Get();
    // A window of type T for use before Init: the first registered window that is a T and neither cached
    // nor initialised, else a new copy of T's template registered as a window only.
    template <class T>
    static T* GetBeforeInit();
    // A new copy of T's template under parent, initialised, registered and cached as the answer for T.
    template <class T>
    static T* Load(Engine::Transform* parent);
    template <class T>
    static std::vector<T*> GetAll();
    // Closes, unregisters and destroys at once the first registered UI that is a T.
    template <class T>
    static void Destroy();
    template <class T>
    static T* GetCustomGuiAnimSetup();

    // The frame loop's calls, every frame after the models: the per-frame update and late update of the
    // opened UIs that asked for them.
    static void UpdateAll(float deltaTime);
    static void LateUpdateAll();
    void UpdateMe(float deltaTime) override { UpdateAll(deltaTime); }
    void LateUpdateMe() override { LateUpdateAll(); }
    static void RegisterUpdatableGUI(BaseUI* ui);
    static void UnregisterUpdatableGUI(BaseUI* ui);
    static void UpdateLocalization();
    void CloseAllWindows();

    static const std::vector<Engine::Ref<BaseUI>>& AllGuis() { return _allGuis; }
    static const std::vector<Engine::Ref<BaseWindow>>& AllWindows() { return _allWindows; }

    // Forgets every registered UI and the root; for tests.
    static void ResetStatics();

protected:
    void Awake() override;

private:
    static BaseUI* Cached(const std::type_info& type);
    static void Cache(const std::type_info& type, BaseUI* ui);
    static bool IsCached(const BaseUI* ui);
    static void Register(BaseUI* ui);
    static void RegisterWindow(BaseWindow* window);
    static void Unregister(BaseUI* ui);

    static inline Engine::Ref<Engine::Transform> _root;
    static inline bool _isInitialized = false;
    static inline std::vector<Engine::Ref<BaseUI>> _allGuis;
    static inline std::vector<Engine::Ref<BaseWindow>> _allWindows;
    static inline std::map<std::type_index, Engine::Ref<BaseUI>> _cachedGuis;
    static inline std::vector<Engine::Ref<BaseUI>> _updatableGuis;
    static inline std::vector<Engine::Ref<Plugins::GeneralTools::Scripts::UI::CustomGuiAnim>> _customGuiAnims;
};

template <class T>
T* GameUI::Get() {
    if (BaseUI* cached = Cached(typeid(T))) {
        return dynamic_cast<T*>(cached);
    }
    for (const auto& ui : _allGuis) {
        if (T* match = dynamic_cast<T*>(ui.Get())) {
            Cache(typeid(T), match);
            return match;
        }
    }
    T* copy = Pooling::TemplateRegistry::CopyTemplate<T>(Root(), "", true);
    if (copy == nullptr) {
        return nullptr;
    }
    // Registered and cached before its Init runs: a UI whose initialisation asks the registry for its own
    // type (the HUD overlay asks for itself) gets this copy instead of making copies without end.
    Register(copy);
    Cache(typeid(T), copy);
    copy->Init();
    return copy;
}

template <class T>
T* GameUI::GetBeforeInit() {
    for (const auto& window : _allWindows) {
        T* match = dynamic_cast<T*>(window.Get());
        if (match != nullptr && !IsCached(match) && match->IsNotInitialized()) {
            return match;
        }
    }
    T* copy = Pooling::TemplateRegistry::CopyTemplate<T>(Root(), "", true);
    if (copy != nullptr) {
        RegisterWindow(copy);
    }
    return copy;
}

template <class T>
T* GameUI::Load(Engine::Transform* parent) {
    T* copy = Pooling::TemplateRegistry::CopyTemplate<T>(parent, "", true);
    if (copy == nullptr) {
        return nullptr;
    }
    Register(copy);
    Cache(typeid(T), copy);
    copy->Init();
    return copy;
}

template <class T>
std::vector<T*> GameUI::GetAll() {
    std::vector<T*> result;
    for (const auto& ui : _allGuis) {
        if (T* match = dynamic_cast<T*>(ui.Get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
void GameUI::Destroy() {
    T* match = nullptr;
    for (const auto& entry : _allGuis) {
        if ((match = dynamic_cast<T*>(entry.Get())) != nullptr) {
            break;
        }
    }
    if (match == nullptr) {
        return;
    }
    if (match->IsOpened()) {
        match->Close();
    }
    Unregister(match);
    Engine::Scene::DestroyImmediate(match->Owner());
}

template <class T>
T* GameUI::GetCustomGuiAnimSetup() {
    for (const auto& anim : _customGuiAnims) {
        if (T* match = dynamic_cast<T*>(anim.Get())) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace GeneralTools::UI
