#include "invoicing/frmSelecteerDatum.h"

#include "platform/Clock.h"
#include "platform/EntryGuard.h"
#include "platform/FixedDialog.h"
#include "platform/WindowFit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmSelecteerDatum::frmSelecteerDatum(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmSelecteerDatum"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(QStringLiteral("Selecteer datum"));
    setModal(true);

    calCalender = new QCalendarWidget(this);
    calCalender->setObjectName(QStringLiteral("calCalender"));
    calCalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    for (QPushButton* button : {cmdAnnuleren, cmdOK}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calCalender);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(calCalender, cmdAnnuleren);
    setTabOrder(cmdAnnuleren, cmdOK);

    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    // Esc and the close box come through reject(): nothing is chosen.

    // Enter on the month's days takes the day shown, as "OK"; Enter in the
    // year box only ends the year's editing.
    if (auto* days = calCalender->findChild<QAbstractItemView*>()) days->installEventFilter(this);
    calCalender->installEventFilter(this);
    // The year box hides when its editing ends: the focus goes back to the
    // days, never on to a button (which would act).
    if (auto* year = calCalender->findChild<QAbstractSpinBox*>()) year->installEventFilter(this);

    SetDatum(currentDateTime().date());
    calCalender->setFocus();
}

frmSelecteerDatum::~frmSelecteerDatum() = default;

void frmSelecteerDatum::SetDatum(const QDate& datDatum)
{
    if (datDatum.isValid()) calCalender->setSelectedDate(datDatum);
}

QDate frmSelecteerDatum::ask(const QDate& date, QWidget* parent)
{
    frmSelecteerDatum dialog(parent);
    dialog.SetDatum(date);
    dialog.exec();
    return dialog.chosenDate();
}

bool frmSelecteerDatum::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && qobject_cast<QAbstractSpinBox*>(watched)
        && static_cast<QWidget*>(watched)->hasFocus()) {
        if (auto* days = calCalender->findChild<QAbstractItemView*>()) days->setFocus(Qt::OtherFocusReason);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == calCalender) return true; // from the year box: it has taken the year
            if (qobject_cast<QAbstractItemView*>(watched)) {
                catchAndShow([this] { cmdOK_Click(); });
                return true;
            }
        }
    }
    // A button that gets the focus acts at once, as if it were pressed.
    if (event->type() == QEvent::FocusIn && isVisible()) {
        if (watched == cmdOK)
            catchAndShow([this] { cmdOK_Click(); });
        else if (watched == cmdAnnuleren)
            catchAndShow([this] { cmdAnnuleren_Click(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelecteerDatum::cmdOK_Click()
{
    if (mKlaar) return;
    mKlaar = true;
    mGeselecteerdeDatum = calCalender->selectedDate();
    accept();
}

void frmSelecteerDatum::cmdAnnuleren_Click()
{
    if (mKlaar) return;
    mKlaar = true;
    reject();
}
