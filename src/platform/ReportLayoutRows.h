#pragma once

#include "platform/ReportControl.h"
#include "platform/ReportFont.h"
#include "platform/ReportSection.h"

#include <QColor>
#include <QString>

// The rows of a layout table. A layout is written as two tables, one row per
// section and one row per control, read line by line against the layout's
// description; ReportLayout::addSections and ReportLayout::addControls build
// the layout from them.

// One section: its kind, its name, its height in twips, the member it
// repeats for (see ReportSection) and whether each of its records starts on
// a new page (a group header).
struct ReportSectionRow {
    ReportSection::Kind kind = ReportSection::Detail;
    QString name;
    int height = 0;
    QString member = {};
    bool newPagePerRecord = false;
};

// One control of a section (named in the first column). Positions and sizes
// are in twips from the section's top-left corner; a line runs from
// (left, top) to (left + width, top + height).
struct ReportControlRow {
    enum Kind {
        Label,            // text: the caption ("%p": the page number)
        TextBox,          // text: the field of the current record of member
        Sum,              // text: the field summed over the records of member
        Line,             // colour: the line's colour
        Rectangle,        // colour: the border's colour
        RoundedRectangle, // colour: the border's colour
        Image,            // the picture is set when the report runs
    };

    QString section;
    Kind kind = Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text = {};            // caption or field
    ReportFont font = {};         // of a label, text box or sum
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format = {};          // of a text box or sum, see ReportFormat
    QColor colour = {};           // invalid: black
    bool canGrow = false;         // a text grows downwards with its text
    QString member = {};          // of a text box (empty: the innermost current record) or a sum

    // The control this row describes.
    ReportControl toControl() const;
};
