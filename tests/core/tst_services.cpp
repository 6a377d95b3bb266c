/*
 * Checks a registry that owns at most one instance per type and hands out plain pointers to it. An
 * instance arrives ready made, through a builder that waits for the first lookup, or through a
 * call that makes it on demand; whichever came first for a type stays. Small types that note their
 * own destruction show in which order clearing takes them down.
 */
#include "core/services.h"

#include <QTest>

namespace {
// The value tells which of several candidates was kept. The list, if given, receives it on
// destruction and must outlive the instance.
struct Counter {
    explicit Counter(int value, QList<int> *destroyed = nullptr) : value(value), destroyed(destroyed) {}
    ~Counter() {
        if (destroyed)
            destroyed->append(value);
    }
    int value;
    QList<int> *destroyed;
};
// A second type, since the registry tells its entries apart by type; it notes -1, which no Counter
// here uses.
struct Other {
    explicit Other(QList<int> *destroyed) : destroyed(destroyed) {}
    ~Other() {
        if (destroyed)
            destroyed->append(-1);
    }
    QList<int> *destroyed;
};
} // namespace

class TestServices : public QObject {
    Q_OBJECT

private slots:
    void putKeepsTheRegisteredInstance() {
        Services services;
        // The pointer returned is to the instance that is kept, so a caller can go on with it
        // whether or not its own was taken.
        Counter *first = services.put(std::make_unique<Counter>(1));
        Counter *second = services.put(std::make_unique<Counter>(2));
        QCOMPARE(second, first);
        QCOMPARE(services.find<Counter>()->value, 1);
    }

    void builderRunsOnceAtFirstLookup() {
        Services services;
        int built = 0;
        services.putBuilder<Counter>([&] {
            ++built;
            return std::make_unique<Counter>(7);
        });
        QCOMPARE(built, 0);
        // A type counts as registered while only its builder is known; asking does not run the
        // builder.
        QVERIFY(services.isRegistered<Counter>());
        QCOMPARE(services.find<Counter>()->value, 7);
        QCOMPARE(services.find<Counter>(), services.find<Counter>());
        QCOMPARE(built, 1);
        // A second builder or instance for the same type changes nothing.
        services.putBuilder<Counter>([] { return std::make_unique<Counter>(8); });
        // The 9 is discarded and the answer is the 7 built earlier.
        QCOMPARE(services.put(std::make_unique<Counter>(9))->value, 7);
    }

    void putAfterBuilderBuildsAndKeepsTheBuiltOne() {
        Services services;
        services.putBuilder<Counter>([] { return std::make_unique<Counter>(3); });
        // The builder has not run yet at this point. It still comes first, so put runs it and
        // returns the 3.
        QCOMPARE(services.put(std::make_unique<Counter>(4))->value, 3);
    }

    void obtainMakesOnceAndSetsUpAfterRegistering() {
        Services services;
        int made = 0;
        Counter *seenBySetUp = nullptr;
        const auto obtain = [&] {
            return services.obtain<Counter>(
                [&] {
                    ++made;
                    return std::make_unique<Counter>(11);
                },
                [&](Counter *counter) {
                    // The set-up finds the instance it sets up, not a second one.
                    seenBySetUp = services.obtain<Counter>([] { return std::make_unique<Counter>(12); });
                    QCOMPARE(seenBySetUp, counter);
                });
        };
        Counter *first = obtain();
        QCOMPARE(first->value, 11);
        QCOMPARE(seenBySetUp, first);
        // Cleared so that a second run of the set-up would show below.
        seenBySetUp = nullptr;
        QCOMPARE(obtain(), first);
        QCOMPARE(made, 1);
        QVERIFY(!seenBySetUp); // set up once only
    }

    void obtainTakesTheRegisteredBuilderOrInstance() {
        Services services;
        services.putBuilder<Counter>([] { return std::make_unique<Counter>(21); });
        // The registered builder supplies 21; the maker passed here is not used.
        QCOMPARE(services.obtain<Counter>([] { return std::make_unique<Counter>(22); })->value, 21);
        services.put(std::make_unique<Other>(nullptr));
        Other *registered = services.find<Other>();
        QCOMPARE(services.obtain<Other>([] { return std::make_unique<Other>(nullptr); }), registered);
    }

    void lookupOfUnknownTypeIsNull() {
        Services services;
        QVERIFY(!services.find<Counter>());
        QVERIFY(!services.isRegistered<Counter>());
    }

    void clearDestroysInReverseCreationOrder() {
        // Declared before the registry so that it still exists when the instances write to it.
        QList<int> destroyed;
        Services services;
        services.putBuilder<Counter>([&] { return std::make_unique<Counter>(5, &destroyed); });
        services.put(std::make_unique<Other>(&destroyed));
        QVERIFY(services.find<Counter>()); // built after Other
        services.clear();
        // The Counter's builder was registered first but ran last, so the Counter goes first:
        // creation counts, not registration.
        QCOMPARE(destroyed, (QList<int>{5, -1}));
        // Clearing drops the builders too, or this lookup would build a new Counter.
        QVERIFY(!services.find<Counter>());
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
