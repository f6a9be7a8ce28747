/*
 * Feeds pointer input to a small user interface and checks which objects receive which events, and
 * in what order. Test elements carry an image that the pointer can hit and a recorder that writes
 * the events to a journal shared by the whole test. Input calls take effect when frames run, so a
 * test alternates the two and then compares the journal. Later tests count calls of button and
 * trigger listeners instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Input;
using Engine::PointerEventData;
using Engine::SceneObject;

// Writes every pointer event it receives into a shared journal as "<name>:<event>".
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    // Points to a journal owned by the fixture. It has to be set before the first event arrives,
    // since Write uses it without a check.
    std::vector<std::string>* Journal = nullptr;
    // The handlers only write their entry and leave the event data untouched, so recording does
    // not change how the event is handled.
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

private:
    // The object's name comes first, so one journal shows the order of events across several
    // elements.
    void Write(const char* event) { Journal->push_back(Owner()->Name() + ":" + event); }
};

class EventSystemTest : public FrontierTest::RenderTest {
protected:
    // This override replaces the base one, so the base has to be called explicitly, and before the
    // canvas is made. The canvas is the parent that the elements need to be drawn and hit.
    void SetUp() override {
        RenderTest::SetUp();
        _canvas = UiObject("Canvas", nullptr);
        _canvas->AddComponent<Engine::Canvas>();
    }
    // A 100 x 100 element with its bottom-left corner at the given screen pixel.
    SceneObject* Element(const std::string& name, glm::vec2 corner, Engine::Transform* parent = nullptr) {
        // The position given is the centre, half the size away from the corner: corner (100, 100)
        // gives centre (150, 150) and covers 100 to 200 on both axes.
        SceneObject* object = UiObject(name, parent ? parent : _canvas->GetTransform(), {0, 0}, {0, 0},
                                       corner + glm::vec2(50.0f), {100, 100});
        if (parent != nullptr) {
            auto* rect = object->GetComponent<Engine::RectTransform>();
            rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
            rect->SetAnchoredPosition({0, 0});
        }
        object->AddComponent<Engine::UiImage>();
        // The journal is connected at once, before a frame can deliver an event.
        object->AddComponent<Recorder>()->Journal = &_journal;
        return object;
    }
    // Runs frames after the press and again after the release, so that the two are handled apart.
    // Both happen at the same point, so no drag begins.
    void Tap(glm::vec2 at) {
        Input::Current().PressPointer(at);
        Frames();
        Input::Current().ReleasePointer(at);
        Frames();
    }
    SceneObject* _canvas = nullptr;
    std::vector<std::string> _journal;
};

using Journal = std::vector<std::string>;

TEST_F(EventSystemTest, TapSendsEnterDownUpClickInOrder) {
    Element("Button", {100, 100});
    // Hovering first lets enter arrive before the press. Leaving the element at the end must then
    // add an exit.
    Input::Current().MovePointer({150, 150});
    Frames();
    Tap({150, 150});
    EXPECT_EQ(_journal, (Journal{"Button:enter", "Button:down", "Button:up", "Button:click"}));
    Input::Current().MovePointer({500, 500});
    Frames();
    EXPECT_EQ(_journal.back(), "Button:exit");
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedElementIsNoClick) {
    Element("Button", {100, 100});
    Input::Current().PressPointer({150, 150});
    Frames();
    // The pointer jumps from 150 to 400 with the release itself. That is far enough to count as a
    // drag, so begin-drag and drag are reported before up.
    Input::Current().ReleasePointer({400, 400});
    Frames();
    // The press is released over nothing: up and end of drag go to the pressed element, no click.
    EXPECT_EQ(_journal, (Journal{"Button:enter", "Button:down", "Button:begin-drag", "Button:drag",
                                 "Button:up", "Button:end-drag", "Button:exit"}));
}

TEST_F(EventSystemTest, TopmostElementTakesThePointer) {
    Element("Below", {100, 100});
    Element("Above", {150, 150});
    // The elements overlap from 150 to 200, so this point lies in both. The one added later is on
    // top and takes the pointer.
    Tap({175, 175});
    EXPECT_EQ(_journal.front(), "Above:enter");
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Below:click"), 0);
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Above:click"), 1);
}

TEST_F(EventSystemTest, EventsClimbToTheFirstParentThatHandlesThem) {
    SceneObject* panel = Element("Panel", {100, 100});
    SceneObject* icon =
        UiObject("Icon", panel->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {40, 40});
    // The icon has an image but no recorder. It covers 130 to 170, so the tap at 150 hits it
    // first, and the click must travel up to the panel.
    icon->AddComponent<Engine::UiImage>();
    Tap({150, 150});
    EXPECT_NE(std::find(_journal.begin(), _journal.end(), "Panel:click"), _journal.end());
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsThePointerThrough) {
    Element("Below", {100, 100});
    SceneObject* above = Element("Above", {100, 100});
    // Both elements cover the same square, so the upper one would take the tap if its group still
    // blocked the pointer.
    above->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_NE(std::find(_journal.begin(), _journal.end(), "Below:click"), _journal.end());
    EXPECT_EQ(std::find(_journal.begin(), _journal.end(), "Above:enter"), _journal.end());
}

TEST_F(EventSystemTest, ElementsThatAreNotRaycastTargetsAreIgnored) {
    SceneObject* element = Element("Button", {100, 100});
    element->GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
    Tap({150, 150});
    EXPECT_TRUE(_journal.empty());
    // The tap leaves the pointer above the image, but an image that is no raycast target does not
    // count as interface under the pointer.
    EXPECT_FALSE(Engine::EventSystem::Current().IsPointerOverUi());
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsOnRelease) {
    Element("Stick", {100, 100});
    Input::Current().PressPointer({150, 150});
    Frames();
    Input::Current().MovePointer({155, 150});
    Frames();
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Stick:begin-drag"), 0)
        << "5 px is under the threshold";
    // Now 20 px from the press, which passes the threshold. begin-drag and the first drag come
    // from this move, and the next move adds the second drag.
    Input::Current().MovePointer({170, 150});
    Frames();
    Input::Current().MovePointer({180, 160});
    Frames();
    Input::Current().ReleasePointer({180, 160});
    Frames();
    // The release is still over the pressed element, so a click is sent although a drag took
    // place. It comes between up and end-drag.
    EXPECT_EQ(_journal, (Journal{"Stick:enter", "Stick:down", "Stick:begin-drag", "Stick:drag", "Stick:drag",
                                 "Stick:up", "Stick:click", "Stick:end-drag"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    SceneObject* object = Element("Play", {100, 100});
    auto* button = object->AddComponent<Engine::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    // The button itself is switched on again, so the missing third click can only come from the
    // group on the canvas above it.
    button->SetInteractable(true);
    _canvas->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "a group above that is not interactable turns the button off";
}

TEST_F(EventSystemTest, RemoveAllListenersKeepsPersistentOnes) {
    auto* button = Element("Play", {100, 100})->AddComponent<Engine::Button>();
    std::vector<std::string> calls;
    button->OnClick().AddPersistentListener([&] { calls.push_back("scene"); });
    button->OnClick().AddListener([&] { calls.push_back("code"); });
    button->OnClick().RemoveAllListeners();
    // Press triggers the click without pointer input, so this test needs neither frames nor a
    // position.
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST_F(EventSystemTest, EventTriggerCallsEveryEntryOfTheEventType) {
    // Built without the Element helper, so there is no recorder and the trigger is the handler
    // under test.
    SceneObject* object = UiObject("Pad", _canvas->GetTransform(), {0, 0}, {0, 0}, {150, 150}, {100, 100});
    object->AddComponent<Engine::UiImage>();
    auto* trigger = object->AddComponent<Engine::EventTrigger>();
    int downs = 0;
    // The entry is added with an empty callback and the listeners are attached through back(), as
    // they must go to the stored entry and not to the temporary one.
    trigger->Triggers().push_back({Engine::EventTriggerType::PointerDown, {}});
    trigger->Triggers().back().Callback.AddListener([&](PointerEventData&) { ++downs; });
    trigger->Triggers().back().Callback.AddListener([&](PointerEventData&) { ++downs; });
    Tap({150, 150});
    // One entry with two listeners: a single press calls both. The release that follows adds
    // nothing, since the entry is for PointerDown.
    EXPECT_EQ(downs, 2);
}

}  // namespace
