#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QWidget;

// The look the program's windows share: the fonts the lists and dialogs are
// measured for, and the rules under a title and above the buttons (a grey
// and a white line, 15 twips apart).
namespace WindowStyle {

// Arial 8.25 point: the list windows' sizes are measured for it.
QFont listFont();
// Arial 9.75 point bold: the title beside a window's picture.
QFont titleFont();

enum class Shade { Grey, White };
// One line of a rule, 1 pixel high, named; a window that places its controls
// in twips sets its geometry.
QFrame* ruleLine(QWidget* parent, const QString& name, Shade shade);
// A whole rule for a dialog laid out with Qt layouts: the grey line with the
// white one under it, named.
QFrame* rule(QWidget* parent, const QString& name);

} // namespace WindowStyle
