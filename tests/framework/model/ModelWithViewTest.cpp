/*
 * Tests how a model and its view in the scene are tied together and separated again. SpawnView
 * pops a view from the pool, places it under a parent and links both sides; DestroyView undoes the
 * link and parks the view for reuse. The edge cases are an empty pool, a model without a view, a
 * view whose scene object was destroyed behind the model's back, a model of the wrong type and a
 * replaced view. Pool and scene are static, so the fixture resets the engine loop after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "framework/model/ModelWithView.h"
#include "framework/model/ViewWithModel.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"

namespace ModelWithViewTestTypes {

// The view's base names the model and the model's base names the view, so one of the two has to be
// declared ahead.
class CoinModel;

class CoinView : public GeneralTools::Model::ViewWithModel<CoinModel> {
public:
    std::vector<std::string> Calls;
    void Init() override { Calls.push_back("Init"); }
    void StartMe() override { Calls.push_back("StartMe"); }
    void Clear() override {
        Calls.push_back("Clear");
        // The base version lets go of the model; without this call a parked view would still refer
        // to it.
        ViewWithModel::Clear();
    }
};

// Makes ViewTransform public so that the tests can call it.
class CoinModel : public GeneralTools::Model::ModelWithView<CoinView> {
public:
    using ModelWithView::ViewTransform;
};

// A valid model, but not one a CoinView can be bound to.
class OtherModel : public GeneralTools::Model::BaseModel {};

}  // namespace ModelWithViewTestTypes

namespace {

using Engine::SceneObject;
using GeneralTools::Pooling::Pool;
using namespace ModelWithViewTestTypes;

class ModelWithViewTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // A view parked in the pool, so that SpawnView has one to take.
    static CoinView* ParkedView() {
        auto* view = SceneObject::Create("Coin")->AddComponent<CoinView>();
        // The view is now in the pool, and the returned pointer lets a test check that this very
        // object comes back.
        Pool::PushToPool(view);
        return view;
    }
};

TEST_F(ModelWithViewTest, SpawnViewTakesAPooledViewAndBindsBothWays) {
    Pool::Init();
    CoinView* parked = ParkedView();
    SceneObject* root = SceneObject::Create("Root");
    auto model = std::make_shared<CoinModel>();

    // Success returns the model itself, which allows chaining; with nothing to pop the result is
    // null, so a chained call depends on a filled pool.
    EXPECT_EQ(model->SpawnView(root->GetTransform()), model.get());
    ASSERT_EQ(model->View(), parked);
    EXPECT_EQ(model->ViewTransform(), parked->GetTransform());
    EXPECT_EQ(parked->Model(), model);
    EXPECT_EQ(parked->GetTransform()->Parent(), root->GetTransform());
    EXPECT_TRUE(parked->Owner()->ActiveSelf());

    model->Start();
    model->DestroyView();
    EXPECT_EQ(model->View(), nullptr);
    EXPECT_EQ(model->ViewTransform(), nullptr);
    EXPECT_EQ(parked->Model(), nullptr) << "Clear drops the model";
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), 1);
    // There is a single Clear, from DestroyView. Parking through PushToPool in ParkedView did not
    // add one.
    EXPECT_EQ(parked->Calls, (std::vector<std::string>{"Init", "StartMe", "Clear"}));
}

TEST_F(ModelWithViewTest, SpawnViewWithoutAnythingToPopLeavesTheModelAlone) {
    auto model = std::make_shared<CoinModel>();
    EXPECT_EQ(model->SpawnView(nullptr), nullptr);
    EXPECT_EQ(model->View(), nullptr);
}

TEST_F(ModelWithViewTest, DestroyViewWithoutAViewDoesNothing) {
    auto model = std::make_shared<CoinModel>();
    EXPECT_EQ(model->DestroyView(), model.get());
    // The pool count shows that no null entry was parked.
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), 0);
}

TEST_F(ModelWithViewTest, DestroyViewForgetsAViewWhoseObjectIsGone) {
    auto model = std::make_shared<CoinModel>();
    auto* view = SceneObject::Create("Coin")->AddComponent<CoinView>();
    model->SetView(view);
    // The model is not told of this, so it still holds its view when DestroyView is called.
    Engine::Scene::DestroyImmediate(view->Owner());
    EXPECT_EQ(model->DestroyView(), model.get());
    EXPECT_EQ(model->View(), nullptr);
    EXPECT_EQ(model->ViewTransform(), nullptr);
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), 0) << "a destroyed view is not parked";

    // A new view is taken normally afterwards.
    auto* next = SceneObject::Create("Next")->AddComponent<CoinView>();
    model->SetView(next);
    EXPECT_EQ(model->View(), next);
}

TEST_F(ModelWithViewTest, SetModelOfAnotherTypeLeavesTheViewWithoutModel) {
    auto* view = SceneObject::Create("Coin")->AddComponent<CoinView>();
    auto coin = std::make_shared<CoinModel>();
    // SetModel is called through the untyped interface, where the compiler cannot reject a model
    // of the wrong type.
    GeneralTools::Model::IWithModel& withModel = *view;
    withModel.SetModel(coin);
    EXPECT_EQ(view->Model(), coin);
    withModel.SetModel(std::make_shared<OtherModel>());
    // The mismatch also drops the coin model bound before, so the view does not keep a stale one.
    EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(ModelWithViewTest, SetViewForgetsThePreviousViewWithoutParkingIt) {
    auto model = std::make_shared<CoinModel>();
    auto* first = SceneObject::Create("First")->AddComponent<CoinView>();
    auto* second = SceneObject::Create("Second")->AddComponent<CoinView>();
    model->SetView(first);
    // Replacing a view is a plain change of reference. Whoever needs the old one cleared or parked
    // must call DestroyView first.
    model->SetView(second);
    EXPECT_EQ(model->View(), second);
    EXPECT_EQ(first->Model(), model) << "the old view is neither cleared nor parked";
    EXPECT_TRUE(first->Calls.empty());
    model->SetView(nullptr);
    EXPECT_EQ(model->ViewTransform(), nullptr);
}

}  // namespace
