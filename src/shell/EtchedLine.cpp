/*
 * Makes a named horizontal sunken QFrame, a child of the parent that owns it.
 */
#include "shell/EtchedLine.h"

#include <QFrame>

QFrame* etchedLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
