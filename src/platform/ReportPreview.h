#pragma once

#include "platform/ReportPage.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class ReportLayout;
class ReportPreviewCanvas;

// The modeless preview window of one report, titled with the report's
// caption. It owns its layout, the layout's data and the page model, so
// several previews can be open at once, each with its own rows. The user
// prints from it through the print dialog, which starts from the current
// printer. Esc closes it (an open zoom list takes Esc itself). Deletes
// itself when closed.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(std::shared_ptr<ReportLayout> layout, ReportDocument document, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument& document() const { return m_document; }
    ReportLayout& layout() const { return *m_layout; }

    // Shown size: 1.0 is 15 twips to a pixel.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // Asks the print dialog and prints the report, paginated for the chosen
    // printer's paper. Errors are shown to the user.
    void printReport();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::shared_ptr<ReportLayout> m_layout;
    ReportDocument m_document;
    double m_zoom = 1.0;
    QPushButton* m_print = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QLabel* m_pages = nullptr;
    QScrollArea* m_scroll = nullptr;
    ReportPreviewCanvas* m_canvas = nullptr;
};
