/*
 * Shows the font sample. The constructor reads the typed size through sizeFor into giFontSize,
 * fills lstTekst with twenty lines in gTekstLettertype at that size, and ticks the size box that
 * matches it. A left click on a size box goes through eventFilter to KiesGrootte, which ticks only
 * that box, stores its size in giFontSize and rebuilds the list. giFontSize is static, so an
 * opening whose typed size cannot be used keeps the size of the one before.
 */
#include "invoicing/frmTekst.h"

#include "platform/EntryGuard.h"
#include "platform/Regional.h"
#include "platform/WindowFit.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

QString gTekstLettertype;
QString gTekstLettergrootte;
// 0 until the first opening; sizeFor turns 0 into 12.
qint16 frmTekst::giFontSize = 0;

namespace {
// Check1[i] stands for kSizes[i]: 10 for the first box, 12 for the second.
constexpr qint16 kSizes[2] = {10, 12};
// The largest size the sample takes from the size box; a larger or negative
// number keeps the size of the previous opening.
constexpr double kLargestSize = 999;
} // namespace

frmTekst::frmTekst(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTekst"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(QStringLiteral("Tekstvoorbeeld"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Grootte"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("10"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("12"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->installEventFilter(this);
    }
    lstTekst = new QListWidget(this);
    lstTekst->setObjectName(QStringLiteral("lstTekst"));
    lstTekst->setMinimumSize(520, 300);
    cmdClose = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(Label1);
    sizes->addSpacing(12);
    sizes->addWidget(Check1[0]);
    sizes->addWidget(Label2);
    sizes->addSpacing(12);
    sizes->addWidget(Check1[1]);
    sizes->addWidget(Label3);
    sizes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(WindowStyle::rule(this, QStringLiteral("Line1_0")));
    layout->addWidget(lstTekst);
    layout->addWidget(WindowStyle::rule(this, QStringLiteral("Line1_2")));
    layout->addLayout(buttons);

    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    // The load steps.
    giFontSize = sizeFor(gTekstLettergrootte, giFontSize);
    adjustSize();
    // The height from the first layout is kept, so each rebuild pins the list to it whatever the
    // font size.
    mListHeight = lstTekst->height();
    ToonVoorbeeld();
    // A size other than 10 or 12, such as a typed 14, leaves both boxes unticked while the sample
    // still shows 14 points.
    ZetGrootte(giFontSize);
}

frmTekst::~frmTekst() = default;

void frmTekst::Toon()
{
    frmTekst window;
    window.exec();
}

qint16 frmTekst::sizeFor(const QString& text, qint16 previous)
{
    qint16 size = previous;
    if (!text.isEmpty() && Regional::isBoxNumber(text)) {
        // With halves rounded to even, "10,5" becomes 10 and "11,5" becomes 12.
        const double value = Regional::roundHalfEven(Regional::boxNumber(text));
        // A value outside 0 to 999 keeps previous; a resulting 0 becomes 12 on the return.
        if (value >= 0 && value <= kLargestSize) size = static_cast<qint16>(value);
    }
    return size == 0 ? 12 : size;
}

void frmTekst::ToonVoorbeeld()
{
    QFont font(gTekstLettertype);
    font.setPointSize(giFontSize);
    lstTekst->setFont(font);
    const QString line = QStringLiteral("    The quick brown fox jumps over the lazy dog   ") + QChar(0x20AC);
    // Lines are only added here; KiesGrootte clears the list first, and the constructor starts
    // from an empty one.
    for (int i = 0; i < 20; ++i) lstTekst->addItem(line);
    if (mListHeight > 0) lstTekst->setFixedHeight(mListHeight);
}

void frmTekst::ZetGrootte(qint16 size)
{
    for (int i = 0; i < 2; ++i)
        if (size == kSizes[i]) KiesGrootte(i);
}

void frmTekst::KiesGrootte(int index)
{
    for (int i = 0; i < 2; ++i) Check1[i]->setChecked(i == index);
    giFontSize = kSizes[index];
    lstTekst->clear();
    ToonVoorbeeld();
}

bool frmTekst::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse click on a size box chooses its size; the space bar only
    // toggles the tick mark, as the box does by itself.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched != Check1[i]) continue;
            // A release of any other button is passed on unfiltered.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            // The filtered release never reaches the box, so its pressed look is cleared here.
            Check1[i]->setDown(false);
            // Returning true keeps the box from toggling itself, so clicking a box that is already
            // ticked leaves it ticked.
            catchAndShow([&] { KiesGrootte(i); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
