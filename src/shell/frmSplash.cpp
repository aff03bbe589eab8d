/*
 * Builds the start-up splash dialog at a fixed 480 by 300 pixels. A scaled picture label fills the
 * dialog and carries three child labels: the product caption, the product name and a boxed version
 * line. Showing the dialog centres it on the primary screen and starts a single-shot timer. The
 * timeout, a key that yields text, or a left-button release on the picture each call accept(), so
 * whichever comes first closes the dialog. The dialog filters the picture's events, which is how
 * clicks on it reach eventFilter.
 */
#include "shell/frmSplash.h"

#include "platform/FixedDialog.h"
#include "platform/Product.h"
#include "platform/WindowFit.h"
#include "ui/ProductPicture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {
// One size is shared by the dialog, the picture label and the requested splash image, so the image
// fills the dialog without distortion.
const QSize kSize(480, 300);
}

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmSplash"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(Product::caption());
    setModal(true);
    setFixedSize(kSize);

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    // rect() already has the fixed size here because setFixedSize ran just before, so the picture
    // covers the whole dialog.
    imgSplash->setGeometry(rect());
    imgSplash->setScaledContents(true);
    imgSplash->setPixmap(ProductPicture::splash(kSize));
    imgSplash->installEventFilter(this);

    // The labels are children of the picture, so they draw on top of it.
    lblProductName = new QLabel(Product::caption(), imgSplash);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont title = lblProductName->font();
    title.setPointSizeF(title.pointSizeF() * 2.2);
    title.setBold(true);
    lblProductName->setFont(title);
    lblProductName->setStyleSheet(QStringLiteral("color: white"));
    lblProductName->adjustSize();
    lblProductName->move(24, 36);

    lblCompanyName = new QLabel(Product::name(), imgSplash);
    lblCompanyName->setObjectName(QStringLiteral("lblCompanyName"));
    lblCompanyName->setStyleSheet(QStringLiteral("color: white"));
    lblCompanyName->adjustSize();
    // Anchored to the bottom edge: a label 16 pixels high lands at y = 300 - 16 - 20 = 264.
    lblCompanyName->move(24, kSize.height() - lblCompanyName->height() - 20);

    lblVersion = new QLabel(QStringLiteral("Versie ") + Product::version(), imgSplash);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblVersion->setFrameShape(QFrame::Box);
    lblVersion->setMargin(2);
    lblVersion->setStyleSheet(QStringLiteral("color: white; border: 1px solid white"));
    lblVersion->adjustSize();
    // The product-name label must already be sized by its adjustSize call, so its bottom edge is
    // final when the version line is placed 12 pixels below it.
    lblVersion->move(24, lblProductName->geometry().bottom() + 12);

    tmrUnload = new QTimer(this);
    tmrUnload->setObjectName(QStringLiteral("tmrUnload"));
    tmrUnload->setSingleShot(true);
    tmrUnload->setInterval(kUnloadMs);
    connect(tmrUnload, &QTimer::timeout, this, &frmSplash::tmrUnload_Timer);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WindowFit::centreOnScreen(this, QGuiApplication::primaryScreen());
    // The timer is single-shot and is restarted on every show, so each showing gets a full
    // countdown.
    tmrUnload->start();
}

void frmSplash::tmrUnload_Timer()
{
    accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Keys with no text, such as modifiers, arrows and function keys, fall through to the dialog's
    // default handling.
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgSplash && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release inside the picture counts, so pressing, dragging off the picture and
        // releasing closes nothing.
        if (mouse->button() == Qt::LeftButton && imgSplash->rect().contains(mouse->position().toPoint())) {
            accept();
            // Returning true consumes the release so the picture does not handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
