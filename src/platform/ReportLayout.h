#pragma once

#include "platform/AppError.h"
#include "platform/ReportFont.h"
#include "platform/ReportLayoutRows.h"
#include "platform/ReportPage.h"
#include "platform/ReportRowSet.h"
#include "platform/ReportSection.h"

#include <QMargins>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class ReportPreview;

// A report layout: caption, width, margins, default font and the sections
// with their controls, plus the data source it runs over. A layout object is
// made fresh for each showing and owned by a shared pointer; its preview
// keeps it (and so its data) alive.
//
// Two hooks for derived layouts: onStart() runs once, when the object is
// first used (before its data source is set); onReportError() sees an error
// raised while the report runs and returns true when the layout handled it
// itself (the report is then not shown).
class ReportLayout : public QObject, public std::enable_shared_from_this<ReportLayout> {
    Q_OBJECT
public:
    explicit ReportLayout(QObject* parent = nullptr);
    ~ReportLayout() override;

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    int ReportWidth() const { return m_reportWidth; }
    void setReportWidth(int twips) { m_reportWidth = twips; }
    int LeftMargin() const { return m_leftMargin; }
    void setLeftMargin(int twips) { m_leftMargin = twips; }
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips) { m_rightMargin = twips; }
    int TopMargin() const { return m_topMargin; }
    void setTopMargin(int twips) { m_topMargin = twips; }
    int BottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(int twips) { m_bottomMargin = twips; }
    void setMargins(int left, int right, int top, int bottom)
    {
        m_leftMargin = left;
        m_rightMargin = right;
        m_topMargin = top;
        m_bottomMargin = bottom;
    }
    const ReportFont& DefaultFont() const { return m_defaultFont; }
    void setDefaultFont(const ReportFont& font) { m_defaultFont = font; }
    // The member name of the data source itself (the top level).
    const QString& DataMember() const { return m_dataMember; }
    void setDataMember(const QString& member) { m_dataMember = member; }

    // Sections in their order.
    QVector<ReportSection>& Sections() { return m_sections; }
    const QVector<ReportSection>& Sections() const { return m_sections; }
    ReportSection& addSection(ReportSection::Kind kind, int height, const QString& name = QString());
    // The first section of a kind, or nullptr.
    ReportSection* section(ReportSection::Kind kind);

    // A layout written as tables (see ReportLayoutRows.h): the sections in
    // their order, then the controls, each added to the section its row
    // names. A row naming no section of the layout, or a control name the
    // layout already has, raises error 5 and adds nothing of the table.
    void addSections(const QVector<ReportSectionRow>& rows);
    void addControls(const QVector<ReportControlRow>& rows);

    // The first control with exactly this name, walking the sections and
    // their controls in order; nullptr when there is none.
    ReportControl* findControl(const QString& name);
    // Every control of every section, in order.
    void forEachControl(const std::function<void(ReportControl&)>& visit);

    // Runs the start hook once; every use below calls it first.
    void initialize();

    const ReportRowSet& DataSource() const { return m_dataSource; }
    void setDataSource(const ReportRowSet& rows);

    // The page model for a paper size (twips), kept off a printer's
    // unprintable border (twips from the paper's edges; see
    // ReportPaginator). Report errors go to the error hook first; unhandled
    // ones are raised.
    ReportDocument paginate(const QSize& paper, const QMargins& border = QMargins());

    // A modeless preview of the report, paginated for the paper and the
    // unprintable border of the current printer (CurrentPrinter), as it
    // prints there. The preview keeps this layout and its data. nullptr when the
    // error hook handled a report error. Raises error 91 when the layout is
    // not owned by a shared pointer.
    ReportPreview* Show();

protected:
    virtual void onStart() {}
    virtual bool onReportError(const AppError& error)
    {
        Q_UNUSED(error);
        return false;
    }

private:
    // Paginates into document; false when the error hook handled an error.
    bool run(const QSize& paper, const QMargins& border, ReportDocument& document);

    QString m_caption;
    int m_reportWidth = 0;
    int m_leftMargin = 1440;
    int m_rightMargin = 1440;
    int m_topMargin = 1440;
    int m_bottomMargin = 1440;
    ReportFont m_defaultFont;
    QString m_dataMember;
    QVector<ReportSection> m_sections;
    ReportRowSet m_dataSource;
    bool m_started = false;
};
