/*
 * Loads a hub tree from a template resource, clones it twice and checks that the clones do not
 * share listeners. Types are registered in SetUp before the load, then events are raised on a
 * clone's root hub and the shared Journal is read to see who heard them and in what order.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/events/LESTestTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/events/LESAggregator.h"

namespace lestest {
namespace {

using ::testing::ElementsAre;

// Hub flags and listener containers authored as editor data, loaded and cloned from a template.
class LESTemplateTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quarn::RegisterToolkitTypes();
        RegisterTestTypes();
        // The journal is a static that outlives a test, so entries left by an earlier one must go.
        Journal().clear();
    }
    std::filesystem::path DataDir() const override {
        return std::filesystem::path(GORVANE_TEST_FIXTURES).parent_path() / "toolkit" / "data";
    }
};

TEST_F(LESTemplateTest, TemplateBuildsItsHubTreeWhenInstantiated) {
    auto prototype = engine::Resources::Load<engine::GameObject>("Events/HubTree");
    ASSERT_NE(prototype, nullptr);
    auto a = engine::Instantiate(prototype);
    auto b = engine::Instantiate(prototype);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);

    auto hub = a->GetComponent<Quarn::Events::LESAggregator>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->AggregatorsCount(), 2);
    auto shield = a->transform().Find("Shield")->gameObject().GetComponent<Quarn::Events::LESAggregator>();
    EXPECT_FALSE(shield->AllowReceiveParentEvents());
    EXPECT_EQ(shield->autoSubscribeRule, Quarn::Events::LESAggregator::SubscribeRule::EnableDisable);

    // OnSetJetpack and OnPlayerHealth are both 0. This event reaches two listeners and the one
    // below a single other, which shows that an enumeration's type counts as well as its number.
    hub->Invoke(JetpackEvents::OnSetJetpack);
    EXPECT_THAT(Journal(), ElementsAre("HubTree(Clone):root", "Arm:arm"));
    // Each clone binds its own listeners: raising on the second copy reaches only its members.
    Journal().clear();
    b->GetComponent<Quarn::Events::LESAggregator>()->Invoke(MainHeroEvents::OnPlayerHealth);
    EXPECT_EQ(Journal().size(), 1u);
}

}  // namespace
}  // namespace lestest
