/*
 * Keeps at most one about window alive through a function-local QPointer that Toon fills and
 * closeEvent clears, while the dialog deletes itself when closed. The constructor builds a
 * fixed-size dialog with no parent: the icon spans three rows beside the title, version and
 * description, with two horizontal rules and a right-aligned default OK button below. OK and
 * Escape both go through close(), so closeEvent forgets the instance before the window is deleted.
 */
#include "shell/frmAbout.h"

#include "platform/FixedDialog.h"
#include "platform/Product.h"
#include "platform/WindowFit.h"
#include "ui/ProductPicture.h"
#include "ui/WindowStyle.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Shared by Toon, openWindow and closeEvent; being a QPointer, it also turns null by itself once
// the dialog is deleted.
QPointer<frmAbout>& instance()
{
    static QPointer<frmAbout> window;
    return window;
}
} // namespace

frmAbout::frmAbout()
    : QDialog(nullptr, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    WindowFit::fitOnScreenWhenShown(this);
    // Closing deletes the dialog, which is why the instance is held in a QPointer and Toon must
    // make a new one after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Over ") + Product::caption());

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(ProductPicture::icon(48));
    picIcon->setAlignment(Qt::AlignTop);

    lblTitle = new QLabel(Product::caption(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    // The title grows to 1.3 times the default size, for example 9 pt becomes 11.7 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);

    lblVersion = new QLabel(QStringLiteral("Versie ") + Product::version(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    lblDescription = new QLabel(
        QStringLiteral("Lorvantis Brantovel is een facturatie-programma voor de kleine zelfstandige en het MKB"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* grid = new QGridLayout(this);
    // The icon fills rows 0 to 2 of column 0, so the three text lines sit to its right; the rules
    // and button below span both columns.
    grid->addWidget(picIcon, 0, 0, 3, 1);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(WindowStyle::rule(this, QStringLiteral("linLijn1")), 3, 0, 1, 2);
    grid->addWidget(WindowStyle::rule(this, QStringLiteral("linLijn2")), 4, 0, 1, 2);
    grid->addWidget(cmdOK, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // Set before sizeHint is read, because setFixedSize freezes the dialog at that hint and a
    // word-wrapped label could otherwise be laid out narrow and tall.
    lblDescription->setMinimumWidth(320);
    setFixedSize(sizeHint());
}

frmAbout* frmAbout::Toon()
{
    QPointer<frmAbout>& window = instance();
    // A new dialog is made only when the pointer is null (never made, closed or deleted);
    // otherwise the existing one is shown, raised and activated.
    if (!window) window = new frmAbout();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmAbout* frmAbout::openWindow()
{
    // Null after a close, because closeEvent clears the pointer before deletion.
    return instance().data();
}

void frmAbout::cmdOK_Click()
{
    close();
}

// Escape presses OK.
void frmAbout::reject()
{
    // Goes through close() instead of QDialog's hiding, so closeEvent runs and the window is
    // forgotten and deleted.
    close();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // Forgotten at once, so a click while it waits for deletion makes a new one.
    if (instance() == this) instance().clear();
    event->accept();
}
