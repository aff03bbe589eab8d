#pragma once

#include "platform/ReportFont.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// One control of a report section. Positions and sizes are in twips,
// relative to the section's top-left corner.
struct ReportControl {
    enum Kind { Label, TextBox, Function, Line, Shape, Image };
    enum ShapeKind { Rectangle, RoundedRectangle };
    enum PictureSizeMode { Clip, Stretch, Zoom };

    QString Name;
    Kind kind = Label;
    QRect rect; // for a line: from the top-left to the bottom-right corner

    // Label: its text; "%p" in it is the current page number.
    QString Caption;
    // Text box: the field of the current record of the member (empty member:
    // the innermost current record). Function: the sum of the field over the
    // records of the member within the current group.
    QString DataMember;
    QString DataField;
    QString Format; // see ReportFormat
    bool CanGrow = false;

    ReportFont Font;
    QColor ForeColor = Qt::black;
    QColor BackColor; // invalid: transparent
    Qt::Alignment Alignment = Qt::AlignLeft;

    // Line and shape.
    ShapeKind ShapeStyle = Rectangle;
    QColor BorderColor = Qt::black;
    int BorderWidth = 15; // twips

    // Image.
    QImage Picture;
    PictureSizeMode SizeMode = Clip;

    bool hasText() const { return kind == Label || kind == TextBox || kind == Function; }

    static ReportControl make(const QString& name, Kind kind, const QRect& rect)
    {
        ReportControl c;
        c.Name = name;
        c.kind = kind;
        c.rect = rect;
        return c;
    }
    static ReportControl label(const QString& name, const QRect& rect, const QString& caption, const ReportFont& font)
    {
        ReportControl c = make(name, Label, rect);
        c.Caption = caption;
        c.Font = font;
        return c;
    }
    static ReportControl textBox(const QString& name, const QRect& rect, const QString& field, const ReportFont& font,
                                 const QString& format = QString(), const QString& member = QString())
    {
        ReportControl c = make(name, TextBox, rect);
        c.DataField = field;
        c.DataMember = member;
        c.Format = format;
        c.Font = font;
        return c;
    }
    static ReportControl sum(const QString& name, const QRect& rect, const QString& member, const QString& field,
                             const ReportFont& font, const QString& format = QString())
    {
        ReportControl c = textBox(name, rect, field, font, format, member);
        c.kind = Function;
        return c;
    }
    static ReportControl line(const QString& name, const QRect& rect, const QColor& color = Qt::black)
    {
        ReportControl c = make(name, Line, rect);
        c.BorderColor = color;
        return c;
    }
    static ReportControl shape(const QString& name, const QRect& rect, ShapeKind shape, const QColor& border)
    {
        ReportControl c = make(name, Shape, rect);
        c.ShapeStyle = shape;
        c.BorderColor = border;
        return c;
    }
    static ReportControl image(const QString& name, const QRect& rect) { return make(name, Image, rect); }
};
