/*
 * Builds the shared fonts and the two-line rules. rule stacks two ruleLine frames in a layout with
 * no spacing, so the grey line lies directly above the white one.
 */
#include "ui/WindowStyle.h"

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>

namespace WindowStyle {

QFont listFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

QFont titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QFrame* ruleLine(QWidget* parent, const QString& name, Shade shade)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    // The frame has no frame shape, so the palette's Window colour that autoFillBackground paints
    // is the only thing the line shows.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, shade == Shade::Grey ? QColor(128, 128, 128) : QColor(255, 255, 255));
    line->setPalette(palette);
    line->setFixedHeight(1);
    return line;
}

QFrame* rule(QWidget* parent, const QString& name)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    auto* lines = new QVBoxLayout(rule);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(ruleLine(rule, name + QStringLiteral("Grey"), Shade::Grey));
    lines->addWidget(ruleLine(rule, name + QStringLiteral("White"), Shade::White));
    // Two 1-pixel lines with no margins make the rule exactly 2 pixels high.
    rule->setFixedHeight(2);
    return rule;
}

} // namespace WindowStyle
