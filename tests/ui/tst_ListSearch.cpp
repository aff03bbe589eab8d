// The search contract of the list windows: delay timer, next and previous
// buttons and the sort on a header mouse-up.
#include "platform/FlexGrid.h"
#include "ui/ListSearch.h"
#include "ui/clsFlexgrid.h"
#include "support/FakeMessageService.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class tst_ListSearch : public QObject {
    Q_OBJECT

    struct Window {
        // Builds a bare window holding the customer grid and a ListSearch, with the controls found
        // later by object name.
        Window()
        {
            grid = new FlexGrid(&widget);
            grid->setObjectName(QStringLiteral("fgrKlanten"));
            grid->setGeometry(0, 30, 400, 300);
            grid->setCols(2);
            grid->setTextMatrix(0, 0, QStringLiteral("Naam"));
            grid->setTextMatrix(0, 1, QStringLiteral("Plaats"));
            // The rows are 1 Jansen/Utrecht, 2 Bakker/Zwolle and 3 Visser/Utrecht, so "utre" hits
            // rows 1 and 3.
            for (const char* row : {"Jansen\tUtrecht", "Bakker\tZwolle", "Visser\tUtrecht"}) grid->AddItem(QString::fromUtf8(row));
            search = new ListSearch(&widget, grid);
            widget.resize(420, 340);
        }
        QWidget widget;
        FlexGrid* grid;
        ListSearch* search;
    };

    // Sends a press and then a release at the same spot straight to the target. The release
    // carries no buttons still held, as a real mouse-up does.
    static void release(QWidget* target, QPoint pos, Qt::MouseButton button)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, button, {});
        QApplication::sendEvent(target, &press);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, {}, {});
        QApplication::sendEvent(target, &up);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    void controls()
    {
        Window w;
        QCOMPARE(w.widget.findChild<QLineEdit*>(QStringLiteral("txtZoek"))->toolTip(), QStringLiteral("Geef zoekterm"));
        QCOMPARE(w.widget.findChild<QToolButton*>(QStringLiteral("cmdVerder"))->toolTip(), QStringLiteral("Volgende zoeken"));
        QCOMPARE(w.widget.findChild<QToolButton*>(QStringLiteral("cmdTerug"))->toolTip(), QStringLiteral("Vorige zoeken"));
        QVERIFY(w.widget.findChild<QLabel*>(QStringLiteral("imgZoek")));
        QCOMPARE(w.search->tmrZoek()->interval(), 350);
        QVERIFY(!w.search->tmrZoek()->isActive());
    }

    void keyReleaseDelaysOneSearch()
    {
        Window w;
        w.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QLineEdit* box = w.search->txtZoek();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("utr"));
        QVERIFY(w.search->tmrZoek()->isActive());
        QCOMPARE(w.grid->Row(), 0); // nothing searched yet
        // After 100 of the 350 ms, another key must restart the delay. More than 250 ms left
        // proves a restart, since a timer left running would have about 250 left.
        QTest::qWait(100);
        QTest::keyClick(box, Qt::Key_E); // starts the delay over
        QVERIFY(w.search->tmrZoek()->remainingTime() > 250);
        // When the delay ends, "utre" finds Jansen in row 1.
        QTRY_COMPARE(w.grid->Row(), 1);
        QVERIFY(!w.search->tmrZoek()->isActive()); // fires once

        // Next moves on to Visser in row 3, and back returns to row 1.
        QTest::mouseClick(w.search->cmdVerder(), Qt::LeftButton);
        QCOMPARE(w.grid->Row(), 3);
        QTest::mouseClick(w.search->cmdTerug(), Qt::LeftButton);
        QCOMPARE(w.grid->Row(), 1);
    }

    void headerMouseUpSorts()
    {
        FakeMessageService messages;
        Window w;
        w.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QHeaderView* header = w.grid->horizontalHeader();
        // A right-button mouse-up on the first section sorts by name ascending, putting Bakker
        // first and "> " before the caption.
        release(header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, 5), Qt::RightButton);
        QCOMPARE(w.grid->TextMatrix(0, 0), QStringLiteral("> Naam"));
        QCOMPARE(w.grid->TextMatrix(1, 0), QStringLiteral("Bakker"));
        // A mouse-up on a data row sorts nothing.
        release(w.grid->viewport(), w.grid->visualRect(w.grid->model()->index(0, 0)).center(), Qt::LeftButton);
        QCOMPARE(w.grid->TextMatrix(0, 0), QStringLiteral("> Naam"));
        // Right of the last column: no column, no sort, no error.
        release(header->viewport(), QPoint(header->length() + 20, 5), Qt::LeftButton);
        QCOMPARE(w.grid->TextMatrix(0, 0), QStringLiteral("> Naam"));
        QVERIFY(messages.calls.isEmpty());
        // The extra releases did not change the sort column from 0.
        QCOMPARE(w.search->Services().SortColumn(), 0);
    }
};

QTEST_MAIN(tst_ListSearch)
#include "tst_ListSearch.moc"
