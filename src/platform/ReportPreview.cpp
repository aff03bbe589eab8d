/*
 * Shows a paginated report in its own window and prints it. ReportPreview keeps the layout and the
 * page model. Its canvas, inside a scroll area, sizes itself to all pages stacked at the current
 * zoom. It paints only the pages crossing the exposed area, reusing ReportPainter::paintPage under
 * a pixel scale. The zoom list drives setZoom, which refits the canvas. Printing does not reuse
 * the shown pages: it paginates again for the paper and border the dialog leaves on a copy of the
 * current printer.
 */
#include "platform/ReportPreview.h"

#include "platform/AppError.h"
#include "platform/CurrentPrinter.h"
#include "platform/EntryGuard.h"
#include "platform/MessageService.h"
#include "platform/PrintDialogService.h"
#include "platform/Product.h"
#include "platform/ProgramIcons.h"
#include "platform/Regional.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPainter.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int PageGap = 12;          // pixels around the pages
} // namespace

// The pages of a preview, one under the other; only pages in view are painted.
class ReportPreviewCanvas : public QWidget {
public:
    // refit reads the preview's document and zoom. Both are set in the preview's member
    // initialisers, before its constructor body builds the canvas.
    explicit ReportPreviewCanvas(const ReportPreview& preview)
        : m_preview(preview)
    {
        setObjectName(QStringLiteral("picPages"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Dark);
        refit();
    }

    void refit()
    {
        const QSize page = pagePixels();
        const int count = m_preview.document().pageCount();
        // Pages stack with a gap above each and one below the last. For example, 3 pages of 600 ×
        // 800 pixels give 624 × 2448.
        setFixedSize(page.width() + 2 * PageGap, count * (page.height() + PageGap) + PageGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QSize page = pagePixels();
        // This is the same pixels-per-twip factor pagePixels uses, so each painted page fills the
        // box sized for it.
        const double scale = m_preview.zoom() / Twips::PerPixel;
        const auto& pages = m_preview.document().pages;
        for (int i = 0; i < pages.size(); ++i) {
            const QRect box(PageGap, PageGap + i * (page.height() + PageGap), page.width(), page.height());
            // Pages outside the exposed rectangle are skipped, so a long report repaints only what
            // is in view.
            if (!box.intersects(event->rect())) continue;
            painter.fillRect(box, Qt::white);
            painter.setPen(Qt::black);
            painter.drawRect(box.adjusted(-1, -1, 0, 0));
            painter.save();
            // The painter is translated, then scaled, so the page's twip coordinates start at the
            // box's corner.
            painter.translate(box.topLeft());
            painter.scale(scale, scale);
            ReportPainter::paintPage(painter, pages.at(i));
            painter.restore();
        }
    }

private:
    QSize pagePixels() const
    {
        const QSize paper = m_preview.document().paper;
        const double scale = m_preview.zoom() / Twips::PerPixel;
        // Both refit and paintEvent size a page through this one rounding, so the boxes they
        // compute agree.
        return QSize(int(Regional::roundHalfEven(paper.width() * scale)), int(Regional::roundHalfEven(paper.height() * scale)));
    }

    const ReportPreview& m_preview;
};

ReportPreview::ReportPreview(std::shared_ptr<ReportLayout> layout, ReportDocument document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_layout(std::move(layout))
    , m_document(std::move(document))
{
    // The window deletes itself on close, which also frees the layout and page model it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmReportPreview"));
    WindowFit::fitOnScreenWhenShown(this);
    setWindowTitle(m_document.caption);

    m_print = new QPushButton(QStringLiteral("&Afdrukken"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setIcon(ProgramIcons::print());
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    // Each entry carries its factor as item data, and index 2 is 100%. It is selected before the
    // signal is connected, so the initial zoom of 1.0 stays as it is.
    for (int percent : {50, 75, 100, 150, 200}) m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    m_zoomBox->setCurrentIndex(2);
    m_pages = new QLabel(QStringLiteral("Pagina's: %1").arg(m_document.pageCount()), this);
    m_pages->setObjectName(QStringLiteral("lblPages"));

    m_canvas = new ReportPreviewCanvas(*this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_print);
    tools->addWidget(m_zoomBox);
    tools->addWidget(m_pages);
    tools->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(m_scroll);
    // The extra 60 pixels leave room for the scroll bar and layout margins beside the canvas.
    resize(m_canvas->width() + 60, 800);

    connect(m_print, &QPushButton::clicked, this, [this] { printReport(); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc closes the window; with modifiers the key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportPreview::setZoom(double zoom)
{
    // A zero or negative zoom would give empty or negative page sizes, so it is ignored.
    if (zoom <= 0) return;
    m_zoom = zoom;
    m_canvas->refit();
}

void ReportPreview::printReport()
{
    catchAndShow([&] {
        // The dialog starts from the current printer; what the user changes
        // in it applies to this print only.
        QPrinter printer(QPrinter::HighResolution);
        // The dialog works on a copy, so the current printer's settings stay as they were.
        CurrentPrinter::copySettings(CurrentPrinter::printer(), printer);
        printer.setDocName(m_document.caption);
        if (!PrintDialogService::instance().exec(printer, this, 0)) return;
        // The dialog may change the paper, orientation or printer, so the pages are laid out again
        // for them.
        ReportPainter::print(
            m_layout->paginate(ReportPainter::paperSize(printer), CurrentPrinter::unprintableMargins(printer)), printer);
    });
}
