/*
 * Checks how singletons are made, registered and given up, for plain classes, data assets and
 * scene components. Create asks a provider for the instance and registers it in the container,
 * from which Get reads it back. The container holds one instance for a type, while one instance
 * may stand under several types. Messages are compared word for word through logLines, so the type
 * names below are part of what is expected.
 */
#include "core/singleton/singletons.h"
#include "support/game_test.h"

namespace bauble::KR::Core::Singleton {
namespace {

using SingletonTest = GameTest;

// The counter shows how often the creation hook ran; it must stay at 1 however often the instance
// is asked for.
struct Service : GeneralDefaultSingleton<Service>, ISingletonCreateHandler {
    int created = 0;
    void OnSingletonCreated() override { ++created; }
};

struct Nothing {
    virtual ~Nothing() = default;
};
// Stands for a provider that fails: Create must then return null and log both type names.
struct EmptyProvider : ISingletonProvider<Nothing> {
    std::shared_ptr<Nothing> ProvideSingleton() override { return nullptr; }
};

struct Settings {
    virtual ~Settings() = default;
    int value = 0;
};

TEST_F(SingletonTest, APlainSingletonIsMadeOnceAndRegistered) {
    Service* first = Service::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(Service::Instance(), first);
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((SingletonUtil::Create<Service, GeneralSingletonProvider<Service>>()), first);
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(SingletonUtil::Get<Service>(), first);

    EXPECT_FALSE((SingletonUtil::Create<Nothing, EmptyProvider>()));
    EXPECT_THAT(logLines,
                testing::Contains(
                    "SingletonUtil->Create: can NOT create singleton [Nothing] by provider [EmptyProvider]"));
}

TEST_F(SingletonTest, AMissingDataAssetGivesAnEmptyOneAfterAWarning) {
    Settings* settings = SingletonUtil::Create<Settings, ScriptableResourceSingletonProvider<Settings>>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->value, 0);
    EXPECT_THAT(logLines,
                testing::Contains("ScriptableResourceSingletonProvider<Settings>->ProvideSingleton: can NOT "
                                  "load from resource path singleton/Settings, provide default."));
    expectedMissingAssets = 0;
}

struct Base {
    virtual ~Base() = default;
};
struct First : Base {};
struct Second : Base {};

TEST_F(SingletonTest, ATypeStaysWithItsFirstInstanceUnlessForced) {
    const auto a = std::make_shared<First>();
    const auto b = std::make_shared<Second>();
    InstanceContainer::Bind<Base>(a);
    InstanceContainer::Bind<Base>(b);
    EXPECT_EQ(InstanceContainer::Get<Base>(), a.get());
    EXPECT_THAT(logLines,
                testing::Contains("InstanceContainer->Bind: can NOT bind type [Base] to instance [Second], "
                                  "because type ALREADY bind to other instance [First]"));
    // The refused Bind leaves no trace: the second instance is not listed under the type it failed
    // to get.
    EXPECT_TRUE(InstanceContainer::TypesOf(b.get()).empty());

    // Rebind takes the type away from its old holder, so both directions of the lookup change.
    InstanceContainer::Rebind<Base>(b);
    EXPECT_EQ(InstanceContainer::Get<Base>(), b.get());
    EXPECT_TRUE(InstanceContainer::TypesOf(a.get()).empty());

    // Without a named type the instance goes under its own, First. The next call repeats First and
    // also asks for Base, which the other instance still holds, so one type remains.
    InstanceContainer::Bind(a);
    InstanceContainer::Bind<First, Base>(a);
    EXPECT_EQ(InstanceContainer::Get<First>(), a.get());
    EXPECT_EQ(InstanceContainer::TypesOf(a.get()).size(), 1);
    InstanceContainer::UnbindAll(b.get());
    EXPECT_FALSE(InstanceContainer::Get<Base>());
    InstanceContainer::Unbind(a.get());
    EXPECT_FALSE(InstanceContainer::Get<First>());
}

// The counters are static so that they can be read after the component is gone. They run over the
// whole process, so a Hub made in another test would shift the totals expected here.
struct Hub : MonoDefaultSingleton<Hub>, IMonoSingletonAwakeHandler, IMonoSingletonDestroyHandler {
    static inline int awakened = 0;
    static inline int destroyed = 0;
    void OnSingletonAwake() override { ++awakened; }
    void OnSingletonDestroy() override { ++destroyed; }
};
// Shares Hub's single place, so it counts as a duplicate of a plain Hub.
struct LocalHub : Hub {};

TEST_F(SingletonTest, AComponentSingletonDestroysItsDuplicatesAndStaysEmptyOnceGone) {
    const Ref<Hub> hub = Hub::Instance();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->node->name, "_Singleton_Hub");
    EXPECT_TRUE(Hub::IsCreatedByProvider());
    EXPECT_EQ(SingletonUtil::Get<Hub>(), hub.Get());

    const Ref<Node> second = Node::Create("Second");
    second->Add<Hub>();
    EXPECT_THAT(logLines, testing::Contains("Hub->DestroyDuplicate: destroy self [Second] because instance "
                                            "[_Singleton_Hub] ALREADY exists."));
    // A duplicate goes by its own type's name.
    const Ref<Node> third = Node::Create("Third");
    third->Add<LocalHub>();
    EXPECT_THAT(logLines,
                testing::Contains("LocalHub->DestroyDuplicate: destroy self [Third] because instance "
                                  "[_Singleton_Hub] ALREADY exists."));
    // The refusal is logged during Add, but the duplicates' nodes are checked for removal after
    // frames have run.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(Hub::Instance(), hub);
    // Three components were added, yet the hook ran for the first alone.
    EXPECT_EQ(Hub::awakened, 1);

    hub->node->Destroy();
    RunFrames();
    EXPECT_EQ(Hub::destroyed, 1);
    // Once destroyed, asking again gives an empty reference and makes no replacement.
    EXPECT_FALSE(Hub::Instance());
    EXPECT_FALSE(SingletonUtil::Get<Hub>());
}

}  // namespace
}  // namespace bauble::KR::Core::Singleton
