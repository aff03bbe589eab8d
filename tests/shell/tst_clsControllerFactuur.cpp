// The main controller's hold on the area controllers, and its own operations.
#include "platform/AppError.h"
#include "shell/AreaControllerSlot.h"
#include "shell/clsControllerFactuur.h"
#include "shell/modGlobal.h"

#include <QPointer>
#include <QtTest>

namespace {
// Stands in for an area controller: reports its end by a signal.
class AreaController : public QObject {
    Q_OBJECT
public:
    static inline int made = 0;
    explicit AreaController(QObject* parent) : QObject(parent) { ++made; }
    int starts = 0;
    void Start() { ++starts; }
    void Close() { emit Sluit(true); }
signals:
    void Sluit(bool blnGeannuleerd);
};
// Stands in for the main controller: forgets the area when it ends.
class Owner : public QObject {
    Q_OBJECT
public:
    AreaControllerSlot<AreaController> slot;
    void onSluit(bool) { slot.release(); }
};
} // namespace

class tst_clsControllerFactuur : public QObject {
    Q_OBJECT
private slots:
    void oneControllerPerAreaUntilItEnds()
    {
        Owner owner;
        AreaControllerSlot<AreaController>& slot = owner.slot;
        int& made = AreaController::made;
        made = 0;
        bool aliveAfterEmit = false;
        auto obtain = [&]() -> AreaController& { return slot.obtain(&owner, &AreaController::Sluit, &Owner::onSluit); };

        // A second start while the area is open uses the same controller.
        obtain().Start();
        QPointer<AreaController> first = slot.get();
        obtain().Start();
        QCOMPARE(made, 1);
        QCOMPARE(first->starts, 2);
        QCOMPARE(first->parent(), static_cast<QObject*>(&owner));

        // Its end is reported from inside its own emit: it is forgotten at
        // once and released after the emit has returned.
        QObject::connect(first, &AreaController::Sluit, first, [&] { aliveAfterEmit = true; });
        first->Close();
        QVERIFY(aliveAfterEmit);
        QVERIFY(!slot.get());
        QVERIFY(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        // The next start builds a fresh one.
        obtain().Start();
        QCOMPARE(made, 2);
        QCOMPARE(slot.get()->starts, 1);
        slot.release();
        slot.release(); // nothing held: nothing happens
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owner.children().isEmpty());
    }

    void closingEventsWithoutAnAreaDoNothing()
    {
        clsControllerFactuur controller;
        controller.mobjArtikelEvent_SluitArtikel(true, 0.0, 0.0);
        controller.mobjKlantEvent_SluitKlant(false);
        controller.mobjFactuurEvent_SluitFactuur(true);
        controller.mobjInstellingenEvent_SluitInstellingen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(controller.children().isEmpty());
    }

    void afsluitenWithoutMainWindowIsError91()
    {
        QVERIFY(!gfrmHoofdvenster);
        clsControllerFactuur controller;
        try {
            controller.Afsluiten();
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.Number(), 91L);
        }
    }
};

QTEST_MAIN(tst_clsControllerFactuur)
#include "tst_clsControllerFactuur.moc"
