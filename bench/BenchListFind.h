#pragma once

#include "BenchTiming.h"
#include "platform/FlexGrid.h"
#include "ui/ListSearch.h"
#include "ui/ListWindow.h"

#include <QLineEdit>
#include <QTimer>

#include <cstdio>

// The best of five finds of the last row's text in column `column` of a list
// window, through its search timer's slot, each started afresh from the top.
inline qint64 findLastRow(ListWindow& window, FlexGrid& grid, int column)
{
    const QString last = grid.TextMatrix(grid.Rows() - 1, column);
    const qint64 ms = bestOf(5, [&] {
        window.search()->txtZoek()->setText(QStringLiteral("x")); // a new text starts from the top
        window.search()->tmrZoek()->timeout({});
        window.search()->txtZoek()->setText(last);
        window.search()->tmrZoek()->timeout({});
    });
    if (grid.Row() != grid.Rows() - 1) std::fprintf(stderr, "find missed the last row\n");
    return ms;
}
