/*
 * Opens and closes modal windows and decides which one receives input. Two static lists are kept:
 * _allOpened holds windows between Open and Close, and _windowsStack holds those that take part in
 * stacking, with _topWindow mirroring its last entry. Open pushes the window before the base class
 * opens it, and PushToStack blocks input on the window it covers; Close ends with PopFromStack,
 * which returns input to the one below. Pointer input is switched through the canvas group, while
 * hot keys in UpdateMe depend on IsTop.
 */
#include "framework/ui/BaseWindow.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/CloseWindowButton.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/HUDOverlayContainer.h"
#include "framework/ui/ScaleGuiAnim.h"
#include "framework/ui/WindowBack.h"

namespace GeneralTools::UI {

using Plugins::GeneralTools::Scripts::UI::GuiAnimType;
using Plugins::GeneralTools::Scripts::UI::ScaleGuiAnim;

namespace {

template <class T>
bool Contains(const std::vector<Engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.Get() == item; });
}

template <class T>
void Erase(std::vector<Engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const auto& entry) { return entry.Get() == item; });
}

}  // namespace

Event<>& BaseWindow::InterruptInputEvent() {
    static Event<> event;
    return event;
}

Event<BaseUI*>& BaseWindow::WindowOpenedEvent() {
    static Event<BaseUI*> event;
    return event;
}

Event<BaseUI*>& BaseWindow::WindowClosedEvent() {
    static Event<BaseUI*> event;
    return event;
}

HUDOverlayContainer* BaseWindow::HudOverlay() {
    return _hudOverlay.Get();
}

Engine::Transform* BaseWindow::HudOverlayTransform() {
    HUDOverlayContainer* overlay = HudOverlay();
    return overlay != nullptr ? overlay->GetTransform() : nullptr;
}

void BaseWindow::Init() {
    if (State() != GUIState::NotInitialized) {
        Engine::Log::Info("Calling Init() for already initialized ui ({0})",
                          Engine::ShortTypeNameOf(typeid(*this)));
        return;
    }
    _closeButton = GetComponentInChildren<CloseWindowButton>(true);
    _windowBack = GetComponentInChildren<WindowBack>(true);
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _hudOverlay = GameUI::Get<HUDOverlayContainer>();
    if (CloseWindowButton* closeButton = _closeButton.Get()) {
        Engine::Ref<BaseWindow> self(this);
        closeButton->SetCallback([self] {
            if (self) {
                self->OnPressedClose();
            }
        });
    }
    if (WindowBack* back = _windowBack.Get()) {
        back->Init(_closeButton.Get());
    }
    BaseUI::Init();
    if (CustomAnims().empty()) {
        AddDefaultAnimation();
    }
}

// Looks at direct children only and stops at the first one named INNER_WINDOW. If there is none,
// or it has no rect transform, no animation is added and the window shows and hides at once.
void BaseWindow::AddDefaultAnimation() {
    Engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->Name() != INNER_WINDOW) {
            continue;
        }
        auto* panel = child->GetComponent<Engine::RectTransform>();
        if (panel == nullptr) {
            return;
        }
        auto* pop = Owner()->AddComponent<ScaleGuiAnim>();
        if (const ScaleGuiAnim* setup = GameUI::GetCustomGuiAnimSetup<ScaleGuiAnim>()) {
            pop->CopyFrom(*setup);
        }
        // Set after CopyFrom, so the panel is the target whatever the shared setup holds.
        pop->SetTarget(panel);
        // Added by hand because CacheInfo gathers animations only once.
        CustomAnims().emplace_back(pop);
        return;
    }
}

// Opening an already open window warns but does not return early. Both lists check for duplicates,
// and a window already in the stack keeps its place instead of moving to the top.
BaseUI& BaseWindow::Open() {
    if (State() == GUIState::NotInitialized) {
        Engine::Log::Warning("Trying to open not initialized {0} ({1})", Owner()->Name(),
                             Engine::TypeNameOf(typeid(*this)));
        Init();
    }
    if (State() == GUIState::Opened) {
        WarnAlreadyOpened();
    }
    PushToStack();
    if (!Contains(_allOpened, this)) {
        _allOpened.emplace_back(this);
    }
    if (WindowBack* back = _windowBack.Get()) {
        back->Owner()->SetActive(true);
    }
    SetInputEnabled(true);
    return BaseUI::Open();
}

void BaseWindow::Close() {
    if (State() == GUIState::Closed) {
        return;
    }
    Engine::Ref<BaseWindow> self(this);
    Erase(_allOpened, this);
    InterruptInputEvent().Invoke();
    if (WindowBack* back = _windowBack.Get()) {
        back->Owner()->SetActive(false);
    }
    BaseUI::Close();
    // Handlers still find the window in the stack but no longer in AllOpened, since the pop comes
    // last.
    WindowClosedEvent().Invoke(this);
    // A handler may have destroyed the window; the stack must still forget it.
    PopFromStack();
}

void BaseWindow::UpdateMe(float deltaTime) {
    // A window that was kept out of the stack is not _topWindow, so its buttons get no hot keys
    // here.
    if (!IsTop()) {
        return;
    }
    // Copy: a hot key may close this window or change its buttons.
    const auto buttons = AllButtons();
    for (const auto& button : buttons) {
        if (button) {
            button->UpdateMe(deltaTime);
        }
    }
}

void BaseWindow::PlayAnim(GuiAnimType type, Callback callback, float delay) {
    if (ForceWindowAnims && !DontSkipAnims()) {
        // The forced route ignores the delay and runs the callback before the state changes. For
        // an opening, OnOpened still follows, and with it WindowOpenedEvent.
        ForceAnim(type, std::move(callback));
        return;
    }
    BaseUI::PlayAnim(type, std::move(callback), delay);
}

void BaseWindow::OnAnimStarted() {
    SetInputEnabled(false);
}

void BaseWindow::OnOpened() {
    BaseUI::OnOpened();
    SetInputEnabled(true);
    WindowOpenedEvent().Invoke(this);
}

void BaseWindow::OnAboveWindowOpened(BaseWindow* window) {
    SetInputEnabled(false);
    AboveWindowOpened.Invoke(window);
}

void BaseWindow::OnAboveWindowClosed(BaseWindow* window) {
    SetInputEnabled(true);
    AboveWindowClosed.Invoke(window);
}

void BaseWindow::SetInputEnabled(bool enabled) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(enabled);
    }
}

// False also when the window has no canvas group, in which case SetInputEnabled has no effect
// either.
bool BaseWindow::TakesInput() const {
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr && group->BlocksRaycasts();
}

bool BaseWindow::IsTop() const {
    return _topWindow.Get() == this;
}

BaseWindow* BaseWindow::TopWindow() {
    return _topWindow.Get();
}

// With A on top, opening B first tells A, while A is still _topWindow, and then makes the stack
// [A, B] with B on top.
void BaseWindow::PushToStack() {
    if (!_addToOpenedStack || Contains(_windowsStack, this)) {
        return;
    }
    if (BaseWindow* top = _topWindow.Get()) {
        top->OnAboveWindowOpened(this);
    }
    _windowsStack.emplace_back(this);
    _topWindow = this;
}

// Windows may close in any order. With [A, B, C], closing C makes B the top and notifies it;
// closing B finds A below but C still on top, so only the entry goes.
void BaseWindow::PopFromStack() {
    const auto found = std::find_if(_windowsStack.begin(), _windowsStack.end(),
                                    [this](const auto& entry) { return entry.Get() == this; });
    if (found == _windowsStack.end()) {
        return;
    }
    // Copied before erase, which invalidates found.
    const Engine::Ref<BaseWindow> below =
        found == _windowsStack.begin() ? Engine::Ref<BaseWindow>() : *(found - 1);
    _windowsStack.erase(found);
    _topWindow = _windowsStack.empty() ? Engine::Ref<BaseWindow>() : _windowsStack.back();
    // Closing a window from the middle of the stack notifies nobody.
    if (below && below == _topWindow) {
        below->OnAboveWindowClosed(this);
    }
}

// Closes from the newest back. The list is read afresh on each pass because Close removes entries
// and its handlers may change the list too.
void BaseWindow::CloseAll() {
    while (!_allOpened.empty()) {
        const Engine::Ref<BaseWindow> last = _allOpened.back();
        if (!last) {
            _allOpened.pop_back();
            continue;
        }
        last->Close();
        // A window that stays listed after closing (a subclass that skips the base Close) is dropped, so
        // the loop always ends.
        if (!_allOpened.empty() && _allOpened.back() == last) {
            _allOpened.pop_back();
        }
    }
}

void BaseWindow::CloseAllInStack() {
    while (!_windowsStack.empty()) {
        const Engine::Ref<BaseWindow> top = _windowsStack.back();
        if (!top) {
            _windowsStack.pop_back();
            _topWindow = _windowsStack.empty() ? Engine::Ref<BaseWindow>() : _windowsStack.back();
            continue;
        }
        top->Close();
        if (!_windowsStack.empty() && _windowsStack.back() == top) {
            // PopFromStack instead of a plain pop_back, so _topWindow follows and the window below
            // gets its input back.
            top->PopFromStack();
        }
    }
}

// With [A, B, C], passing C closes B and passing null closes C.
void BaseWindow::CloseWindowBefore(const BaseWindow* except) {
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        if (BaseWindow* window = it->Get(); window != nullptr && window != except) {
            window->Close();
            // Close edits the stack and invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

// Clears the lists without calling Close, so no window hooks or events run. _topWindow must be
// reset together with the stack it mirrors.
void BaseWindow::ResetStatics() {
    _allOpened.clear();
    _windowsStack.clear();
    _topWindow.Reset();
    _hudOverlay.Reset();
    ForceWindowAnims = false;
    InterruptInputEvent().Clear();
    WindowOpenedEvent().Clear();
    WindowClosedEvent().Clear();
}

namespace {
// The open windows went with the scene; their events lose their listeners.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { BaseWindow::ResetStatics(); },
    Engine::EngineLoop::ResetOrder::VIEWS);
}  // namespace

}  // namespace GeneralTools::UI

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::BaseWindow)
