/*
 * Holds the report's sections and controls, builds them from table rows, and runs the paginator
 * over the data source. initialize() runs the onStart hook once before setDataSource, paginate or
 * Show does any work. run() passes a report error to onReportError and raises it again when the
 * hook returns false.
 */
#include "platform/ReportLayout.h"

#include "platform/CurrentPrinter.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPaginator.h"
#include "platform/ReportPreview.h"

#include <QPrinter>

ReportLayout::ReportLayout(QObject* parent)
    : QObject(parent)
{
}

ReportLayout::~ReportLayout() = default;

// The returned reference points into m_sections and may be invalidated by a later append.
ReportSection& ReportLayout::addSection(ReportSection::Kind kind, int height, const QString& name)
{
    ReportSection s;
    s.kind = kind;
    s.Height = height;
    s.Name = name;
    m_sections.append(s);
    return m_sections.last();
}

ReportSection* ReportLayout::section(ReportSection::Kind kind)
{
    for (auto& s : m_sections)
        if (s.kind == kind) return &s;
    return nullptr;
}

void ReportLayout::addSections(const QVector<ReportSectionRow>& rows)
{
    for (const ReportSectionRow& row : rows) {
        ReportSection& s = addSection(row.kind, row.height, row.name);
        s.DataMember = row.member;
        s.NewPagePerRecord = row.newPagePerRecord;
    }
}

void ReportLayout::addControls(const QVector<ReportControlRow>& rows)
{
    auto badRow = [](const QString& what) {
        return AppError(AppError::InvalidProcedureCall, QStringLiteral("ReportLayout.addControls"), what);
    };
    QVector<ReportSection*> targets;
    QStringList names;
    // The names of existing controls are collected first, so a row duplicating an existing control
    // or an earlier row is rejected.
    forEachControl([&](ReportControl& c) { names.append(c.Name); });
    for (const ReportControlRow& row : rows) {
        ReportSection* target = nullptr;
        for (auto& s : m_sections)
            if (!target && s.Name == row.section) target = &s;
        // Every row is checked before any control is added, so a bad row leaves the layout
        // unchanged.
        if (!target) throw badRow(QStringLiteral("Geen sectie '%1' voor '%2'").arg(row.section, row.name));
        if (names.contains(row.name)) throw badRow(QStringLiteral("Dubbele naam '%1'").arg(row.name));
        names.append(row.name);
        targets.append(target);
    }
    // The target pointers stay valid because adding controls never changes m_sections itself.
    for (qsizetype i = 0; i < rows.size(); ++i) targets.at(i)->add(rows.at(i).toControl());
}

ReportControl* ReportLayout::findControl(const QString& name)
{
    for (auto& s : m_sections)
        for (auto& c : s.Controls)
            if (c.Name == name) return &c;
    return nullptr;
}

void ReportLayout::forEachControl(const std::function<void(ReportControl&)>& visit)
{
    for (auto& s : m_sections)
        for (auto& c : s.Controls) visit(c);
}

void ReportLayout::initialize()
{
    // m_started ensures onStart runs only once, whichever entry point comes first.
    if (m_started) return;
    m_started = true;
    onStart();
}

void ReportLayout::setDataSource(const ReportRowSet& rows)
{
    initialize();
    m_dataSource = rows;
}

bool ReportLayout::run(const QSize& paper, const QMargins& border, ReportDocument& document)
{
    initialize();
    try {
        // document is assigned only on success; on a handled error it keeps what it held.
        document = ReportPaginator::paginate(*this, m_dataSource, paper, border);
        return true;
    } catch (const AppError& error) {
        if (onReportError(error)) return false;
        throw;
    }
}

ReportDocument ReportLayout::paginate(const QSize& paper, const QMargins& border)
{
    // The caption and paper are filled in first, so a handled error still returns them, with no
    // pages.
    ReportDocument document{m_caption, paper, {}};
    run(paper, border, document);
    return document;
}

ReportPreview* ReportLayout::Show()
{
    initialize();
    // The lock fails when no shared pointer owns this layout.
    std::shared_ptr<ReportLayout> self = weak_from_this().lock();
    if (!self) throw AppError::objectNotSet(QStringLiteral("ReportLayout.Show"));
    ReportDocument document;
    const QPrinter& printer = CurrentPrinter::printer();
    if (!run(ReportPainter::paperSize(printer), CurrentPrinter::unprintableMargins(printer), document)) return nullptr;
    // The preview takes the shared pointer, keeping the layout and its data alive while it is
    // open.
    auto* preview = new ReportPreview(self, std::move(document));
    preview->show();
    return preview;
}
