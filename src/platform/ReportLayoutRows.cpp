/*
 * Turns one table row into a control using the factory for its kind, then applies the row's
 * alignment, grow flag and colour.
 */
#include "platform/ReportLayoutRows.h"

ReportControl ReportControlRow::toControl() const
{
    const QRect rect(left, top, width, height);
    ReportControl control;
    switch (kind) {
    case Label:
        control = ReportControl::label(name, rect, text, font);
        break;
    case TextBox:
        control = ReportControl::textBox(name, rect, text, font, format, member);
        break;
    case Sum:
        control = ReportControl::sum(name, rect, member, text, font, format);
        break;
    case Line:
        control = ReportControl::line(name, rect);
        break;
    case Rectangle:
        control = ReportControl::shape(name, rect, ReportControl::Rectangle, Qt::black);
        break;
    case RoundedRectangle:
        control = ReportControl::shape(name, rect, ReportControl::RoundedRectangle, Qt::black);
        break;
    case Image:
        control = ReportControl::image(name, rect);
        break;
    }
    control.Alignment = alignment;
    // Only controls with text can grow; a line, shape or image never grows even when the row asks.
    control.CanGrow = canGrow && control.hasText();
    if (colour.isValid()) {
        // A valid colour sets the text colour of a text control and the border colour of any other
        // control.
        if (control.hasText()) control.ForeColor = colour;
        else control.BorderColor = colour;
    }
    return control;
}
