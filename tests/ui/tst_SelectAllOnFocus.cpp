// When a box selects its whole text on getting the focus: by code and by a
// click always; coming back to the window or from a popup only for the boxes
// that select on every focus.
#include "ui/SelectAllOnFocus.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

class tst_SelectAllOnFocus : public QObject {
    Q_OBJECT

private slots:
    void selectsOnFocus_data()
    {
        QTest::addColumn<int>("occasion");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selected");
        const struct {
            const char* name;
            Qt::FocusReason reason;
            bool byUserOrCode;
        } reasons[] = {
            {"by code", Qt::OtherFocusReason, true},
            {"by a click", Qt::MouseFocusReason, true},
            {"window comes back", Qt::ActiveWindowFocusReason, false},
            {"popup closes", Qt::PopupFocusReason, false},
        };
        for (const auto& r : reasons) {
            QTest::addRow("by user or code, %s", r.name)
                << int(SelectAllOnFocus::ByUserOrCode) << int(r.reason) << r.byUserOrCode;
            QTest::addRow("every focus, %s", r.name) << int(SelectAllOnFocus::EveryFocus) << int(r.reason) << true;
        }
    }

    void selectsOnFocus()
    {
        QFETCH(int, occasion);
        QFETCH(int, reason);
        QFETCH(bool, selected);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* line = new QLineEdit(QStringLiteral("12,50"), &window);
        auto* text = new QPlainTextEdit(QStringLiteral("Betaling binnen dertig dagen"), &window);
        for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(line), static_cast<QWidget*>(text)})
            layout->addWidget(w);
        new SelectAllOnFocus(line, SelectAllOnFocus::Occasion(occasion));
        new SelectAllOnFocus(text, SelectAllOnFocus::Occasion(occasion));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        other->setFocus();
        line->setFocus(Qt::FocusReason(reason));
        QCoreApplication::processEvents(); // the selection follows the focus event
        QCOMPARE(line->selectedText(), selected ? line->text() : QString());

        other->setFocus();
        text->setFocus(Qt::FocusReason(reason));
        QCoreApplication::processEvents();
        QCOMPARE(text->textCursor().selectedText(), selected ? text->toPlainText() : QString());
    }

    // A box that lost the focus before the selection was due stays as it
    // was when it selects by user or code.
    void focusGoneOnBeforeSelecting()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* line = new QLineEdit(QStringLiteral("12,50"), &window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(line);
        layout->addWidget(other);
        new SelectAllOnFocus(line);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        line->setFocus(Qt::OtherFocusReason);
        other->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(line->selectedText(), QString());
    }
};

QTEST_MAIN(tst_SelectAllOnFocus)
#include "tst_SelectAllOnFocus.moc"
