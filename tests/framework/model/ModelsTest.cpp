/*
 * Tests the static registry of models, which is filled through Add and driven as a whole by Start
 * and Update. Models are stored under their exact type and kept in registration order; Has and
 * Remove go by that key, while Get also accepts a base type. The helper models log their lifecycle
 * calls to a global list, and the fixture empties that list before a test and the registry after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/model/Models.h"

namespace ModelsTestTypes {

// Global because the registry constructs the models itself, which leaves no place to hand them a
// log.
std::vector<std::string> g_calls;

class LoaderModel : public GeneralTools::Model::BaseModel {
public:
    BaseModel* Init() override {
        g_calls.push_back("Loader.Init");
        // Init looks itself up. A null result shows that Add registers the model after Init, so
        // Init must not rely on finding its own type.
        foundSelfDuringInit = GeneralTools::Model::Models::Get<LoaderModel>() != nullptr;
        return this;
    }
    BaseModel* Start() override {
        g_calls.push_back("Loader.Start");
        return this;
    }
    void Update(float) override { g_calls.push_back("Loader.Update"); }
    BaseModel* End() override {
        g_calls.push_back("Loader.End");
        return this;
    }
    bool foundSelfDuringInit = false;
};

// Stands between BaseModel and GameModel and is not registered itself, so finding a model through
// it needs the search by base type.
class GameModelBase : public GeneralTools::Model::BaseModel {};
class GameModel : public GameModelBase {
public:
    BaseModel* Start() override {
        g_calls.push_back("Game.Start");
        return this;
    }
    void Update(float) override { g_calls.push_back("Game.Update"); }
};

}  // namespace ModelsTestTypes

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using GeneralTools::Model::BaseModel;
using GeneralTools::Model::Models;
using namespace ModelsTestTypes;

class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // A model left registered would make the next test's Add of the same type be refused.
    void TearDown() override { Models::Reset(); }
};

TEST_F(ModelsTest, GetFindsTheFirstModelThatIsOrDerivesFromTheType) {
    auto loader = Models::Add<LoaderModel>();
    auto game = Models::Add<GameModel>();
    EXPECT_EQ(Models::Get<GameModelBase>(), game);
    // Both models match BaseModel, so the result depends on which was added first.
    EXPECT_EQ(Models::Get<BaseModel>(), loader) << "the common base yields the first registered";
    EXPECT_FALSE(Models::Has<GameModelBase>()) << "Has tests the exact key";
    EXPECT_TRUE(Models::Has<GameModel>());
    // The type asked for need not be a model; without a match the result is simply null.
    EXPECT_EQ(Models::Get<std::string>(), nullptr);
}

TEST_F(ModelsTest, InitRunsBeforeRegistrationThenStartAndUpdateFollowRegistrationOrder) {
    auto loader = Models::Add<LoaderModel>();
    Models::Add<GameModel>();
    EXPECT_FALSE(loader->foundSelfDuringInit);
    Models::Start();
    Models::Update(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Loader.Init", "Loader.Start", "Game.Start", "Loader.Update",
                                                 "Game.Update"}));
}

TEST_F(ModelsTest, SecondRegistrationIsRefusedUnlessOverwriting) {
    auto first = Models::Add<LoaderModel>();
    LogCapture capture;
    // A refused Add returns null and not the existing model, so callers must check it or use
    // AddIfNotExists.
    EXPECT_EQ(Models::Add<LoaderModel>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Model of type ModelsTestTypes::LoaderModel is already added to Models"));
    EXPECT_EQ(Models::Get<LoaderModel>(), first);

    g_calls.clear();
    // The first argument allows overwriting and the second turns Init off, which is why the log
    // stays empty.
    auto second = Models::Add<LoaderModel>(true, false);
    EXPECT_EQ(Models::Get<LoaderModel>(), second);
    EXPECT_TRUE(g_calls.empty()) << "overwriting neither ends the old model nor, without init, inits the new";

    // The existing model is returned as it stands, so the caller cannot tell whether it was just
    // created.
    EXPECT_EQ(Models::AddIfNotExists<LoaderModel>(), second);
    EXPECT_NE(Models::AddIfNotExists<GameModel>(), nullptr);
}

TEST_F(ModelsTest, RemoveReturnsTheArgumentWhenTheKeyIsPresent) {
    Models::Add<GameModel>();
    // Not registered at all. It is passed to Remove to show that the type decides what goes, not
    // the object.
    auto other = std::make_shared<GameModel>();
    EXPECT_EQ(Models::Remove<GameModel>(other), other) << "whatever was registered under the key";
    EXPECT_FALSE(Models::Has<GameModel>());
    // With the key gone the result is null, even though the same argument is passed.
    EXPECT_EQ(Models::Remove<GameModel>(other), nullptr);
}

}  // namespace
