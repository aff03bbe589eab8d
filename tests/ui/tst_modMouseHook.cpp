// Mouse-wheel support: the page arithmetic, and wheel events over a hooked
// window's grid, text box and button.
#include "platform/AppError.h"
#include "platform/FlexGrid.h"
#include "ui/MouseWheelWindow.h"
#include "ui/modMouseHook.h"
#include "support/FakeMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <set>

namespace {

// Test window that is both a widget and a `MouseWheelWindow`. It holds a two-column grid of 100
// rows, an enabled and a disabled text box, and a button. It records each `MouseWheel` call before
// passing it on.
class WheelWindow : public QWidget, public MouseWheelWindow {
public:
    WheelWindow()
    {
        grid = new FlexGrid(this);
        grid->setObjectName(QStringLiteral("fgrTest"));
        grid->setGeometry(10, 10, 300, 200);
        grid->setCols(2);
        // Redraw is off while the 100 rows are added and on again afterwards.
        grid->setRedraw(false);
        // Each item has the form "n\trij n", filling both columns; the tests expect rows numbered
        // from 1 to 100.
        for (int i = 1; i <= 100; ++i) grid->AddItem(QStringLiteral("%1\trij %1").arg(i));
        grid->setRedraw(true);
        txtZoek = new QLineEdit(this);
        txtZoek->setObjectName(QStringLiteral("txtZoek"));
        txtZoek->setGeometry(10, 220, 150, 24);
        txtDisabled = new QLineEdit(this);
        txtDisabled->setGeometry(170, 220, 100, 24);
        txtDisabled->setEnabled(false);
        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        cmdOK->setGeometry(10, 250, 80, 24);
        resize(330, 290);
    }

    // The hook calls this with the key state, the rotation and the global pointer position. After
    // recording them, `MouseWheelOverControls` acts on whichever control is under that point.
    void MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos) override
    {
        calls.push_back({MouseKeys, Rotation, Xpos, Ypos});
        modMouseHook::MouseWheelOverControls(this, MouseKeys, Rotation, Xpos, Ypos);
    }

    struct Call {
        qint32 keys, rotation, x, y;
    };
    std::vector<Call> calls;
    FlexGrid* grid;
    QLineEdit* txtZoek;
    QLineEdit* txtDisabled;
    QPushButton* cmdOK;
};

// Builds a wheel event at `local` with its global position and sends it synchronously, so its
// effect can be checked as soon as this returns.
void wheel(QWidget* over, QPoint delta, QPoint local = QPoint(5, 5), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(local, over->mapToGlobal(local), {}, delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

} // namespace

class tst_modMouseHook : public QObject {
    Q_OBJECT

private slots:
    void visiblePage_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("lastVisible"); // rows beyond it are not visible
        QTest::addColumn<int>("page");
        // The expected page is the last visible row minus the top row: 9 - 1 = 8, 10 - 1 = 9, 58 -
        // 50 = 8, 99 - 95 = 4.
        QTest::newRow("ten rows fit, top 1") << 3000 << 300 << 100 << 1 << 9 << 8;
        QTest::newRow("partly visible row counts") << 3100 << 300 << 100 << 1 << 10 << 9;
        QTest::newRow("further down") << 3000 << 300 << 100 << 50 << 58 << 8;
        QTest::newRow("near the end") << 3000 << 300 << 100 << 95 << 99 << 4;
        // Eight rows of 300 need 2400 of the 3000 height, so all rows fit and the result is -1.
        // Ten rows fill it exactly and still give 8.
        QTest::newRow("all rows fit") << 3000 << 300 << 8 << 1 << 7 << -1;
        QTest::newRow("exactly fits") << 3000 << 300 << 10 << 1 << 9 << 8;
        // With `lastVisible` 0 no row is visible, and zero height or zero row height also give 0.
        QTest::newRow("hidden grid") << 3000 << 300 << 100 << 1 << 0 << 0;
        QTest::newRow("zero height") << 0 << 300 << 100 << 1 << 0 << 0;
        QTest::newRow("zero row height") << 3000 << 0 << 100 << 1 << 0 << 0;
    }
    void visiblePage()
    {
        QFETCH(int, height);
        QFETCH(int, rowHeight);
        QFETCH(int, rows);
        QFETCH(int, top);
        QFETCH(int, lastVisible);
        QFETCH(int, page);
        // Visibility comes from the row's place in `top`..`lastVisible`, so a `lastVisible` of 0
        // makes every row invisible.
        const int result = modMouseHook::VisiblePage(height, rowHeight, rows, top, [&](int row) {
            return row >= top && row <= lastVisible;
        });
        QCOMPARE(result, page);
    }

    void scrolledTopRow_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("newTop");
        // A negative rotation moves down one page (1 + 8 = 9) and a positive one moves up (50 - 8
        // = 42). Each call moves one page, even for two notches.
        QTest::newRow("towards the user") << 1 << 8 << -120 << 100 << 9;
        QTest::newRow("two notches, one page") << 1 << 8 << -240 << 100 << 9;
        // 95 + 8 = 103 is limited to 99 and 5 - 8 is limited to 1; page 0 leaves the top row where
        // it is.
        QTest::newRow("never beyond the last row") << 95 << 8 << -120 << 100 << 99;
        QTest::newRow("away from the user") << 50 << 8 << 120 << 100 << 42;
        QTest::newRow("never above row 1") << 5 << 8 << 120 << 100 << 1;
        QTest::newRow("page 0 stays") << 5 << 0 << -120 << 100 << 5;
    }
    void scrolledTopRow()
    {
        QFETCH(int, top);
        QFETCH(int, page);
        QFETCH(int, rotation);
        QFETCH(int, rows);
        QFETCH(int, newTop);
        QCOMPARE(modMouseHook::ScrolledTopRow(top, page, rotation, rows), newTop);
    }

    void pointOverWithNegativeCoordinates()
    {
        QWidget w;
        // The window is placed left of the screen origin to test global coordinates below zero.
        w.setGeometry(-600, 100, 200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint tl = w.mapToGlobal(QPoint(0, 0));
        QVERIFY(tl.x() < 0);
        QVERIFY(modMouseHook::IsPointOver(&w, tl.x() + 10, tl.y() + 10));
        QVERIFY(modMouseHook::IsPointOver(&w, tl.x(), tl.y()));                       // edges count
        // Both edges count: the point at width 200 and height 100 from the corner is still over
        // the window.
        QVERIFY(modMouseHook::IsPointOver(&w, tl.x() + 200, tl.y() + 100));
        QVERIFY(!modMouseHook::IsPointOver(&w, tl.x() + 201, tl.y() + 10));
        // Masking to 16 bits turns the negative x into a large positive one, which must not count
        // as over the window.
        QVERIFY(!modMouseHook::IsPointOver(&w, (tl.x() + 10) & 0xFFFF, tl.y() + 10)); // the unsigned reading misses
    }

    void wheelOverHookedWindow()
    {
        FakeMessageService messages;
        WheelWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid& grid = *window.grid;
        // The page is worked out the same way as in the hook, from the grid's own values with the
        // top at row 1.
        const int page = modMouseHook::VisiblePage(grid.Height(), grid.RowHeight(0), grid.Rows(), 1,
                                                   [&](int r) { return grid.RowIsVisible(r); });
        QVERIFY(page > 1);

        // Not hooked: nothing.
        wheel(grid.viewport(), QPoint(0, -120));
        QCOMPARE(grid.TopRow(), 1);
        QVERIFY(window.calls.empty());

        modMouseHook::HookWindow(&window);
        // After two hook calls, one wheel event gives exactly one `MouseWheel` call.
        modMouseHook::HookWindow(&window); // twice is once
        wheel(grid.viewport(), QPoint(0, -120));
        QCOMPARE(window.calls.size(), std::size_t(1));
        QCOMPARE(window.calls[0].rotation, -120);
        const QPoint global = grid.viewport()->mapToGlobal(QPoint(5, 5));
        // The coordinates passed on are global screen positions, not positions in the viewport.
        QCOMPARE(window.calls[0].x, global.x());
        QCOMPARE(window.calls[0].y, global.y());
        QCOMPARE(grid.TopRow(), 1 + page);   // the last visible row is now the top row

        // With Control the keys value is 8. The +240 delta is two notches up, yet it moves one
        // page, from 1 + page back to 1.
        wheel(grid.viewport(), QPoint(0, 240), QPoint(5, 5), Qt::ControlModifier); // two notches: one page
        QCOMPARE(grid.TopRow(), 1);
        QCOMPARE(window.calls.back().keys, 8);

        // Fractions of a notch: one page per whole notch.
        for (int i = 0; i < 2; ++i) wheel(grid.viewport(), QPoint(0, -40));
        QCOMPARE(grid.TopRow(), 1);
        wheel(grid.viewport(), QPoint(0, -40));
        QCOMPARE(grid.TopRow(), 1 + page);

        // Sideways: nothing.
        const std::size_t before = window.calls.size();
        // A horizontal delta never reaches `MouseWheel`.
        wheel(grid.viewport(), QPoint(-120, 0));
        QCOMPARE(grid.TopRow(), 1 + page);
        QCOMPARE(window.calls.size(), before);

        // Over the text box: the focus; over a disabled one or a button: nothing.
        wheel(window.txtDisabled, QPoint(0, -120));
        QVERIFY(!window.txtDisabled->hasFocus());
        wheel(window.cmdOK, QPoint(0, -120));
        QCOMPARE(grid.TopRow(), 1 + page);
        QVERIFY(!window.txtZoek->hasFocus());
        // The window is made active first so the text box can take the focus; `QTRY` waits because
        // focus changes arrive later.
        window.activateWindow();
        wheel(window.txtZoek, QPoint(0, -120));
        QTRY_VERIFY(window.txtZoek->hasFocus());
        QCOMPARE(grid.TopRow(), 1 + page);

        // Many pages down: never beyond the last row.
        for (int i = 0; i < 30; ++i) wheel(grid.viewport(), QPoint(0, -120));
        QVERIFY(grid.RowIsVisible(100));
        QVERIFY(grid.TopRow() <= 100);

        modMouseHook::UnhookWindow(&window);
        // Unhooking a window that isn't hooked does nothing.
        modMouseHook::UnhookWindow(&window); // not hooked: nothing
        QVERIFY(!modMouseHook::IsHooked(&window));
        const int top = grid.TopRow();
        wheel(grid.viewport(), QPoint(0, 120));
        QCOMPARE(grid.TopRow(), top);
        QVERIFY(messages.calls.isEmpty());
    }

    void hookedWhileActive()
    {
        WheelWindow first, second;
        // The hook follows activation: activating the second window hooks it and unhooks the
        // first. `QTRY` is used because activation arrives later.
        modMouseHook::HookWhileActive(&first);
        modMouseHook::HookWhileActive(&second);
        first.show();
        second.show();
        first.activateWindow();
        QTRY_VERIFY(modMouseHook::IsHooked(&first));
        second.activateWindow();
        QTRY_VERIFY(modMouseHook::IsHooked(&second));
        QTRY_VERIFY(!modMouseHook::IsHooked(&first));
    }

    void errorInMouseWheelIsShown()
    {
        struct Throwing : WheelWindow {
            // An `AppError` thrown from `MouseWheel` must be caught by the hook and shown as
            // exactly one message.
            void MouseWheel(qint32, qint32, qint32, qint32) override { throw AppError(5, "test", "fout"); }
        } window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FakeMessageService messages;
        modMouseHook::HookWindow(&window);
        wheel(window.grid->viewport(), QPoint(0, -120));
        // Unhooked before the checks, so the window isn't hooked when it is destroyed.
        modMouseHook::UnhookWindow(&window);
        QCOMPARE(messages.calls.size(), 1);
    }
};

QTEST_MAIN(tst_modMouseHook)
#include "tst_modMouseHook.moc"
