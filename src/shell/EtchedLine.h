#pragma once

#include <QString>

class QFrame;
class QWidget;

// A horizontal sunken rule (a dark and a light line) of a dialog, named.
QFrame* etchedLine(QWidget* parent, const QString& name);
